The Courier: Record Bean Harvest
.color yellow
Today on _PLANET
.color white
Growers around _TOWN report the
best bean harvest in years.
Experts credit the warm rains
and very attentive drones.
