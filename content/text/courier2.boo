The Courier
.color yellow
Record Bean Harvest
.color white
Growers near _TOWN report
the best bean harvest in
years. Experts credit the warm
rains and very attentive
drones.

One grower on the islands
counted every bean twice.
.pb
.color yellow
Also This Week
.color white
Bean soup is on the menu of
every kitchen in _TOWN.
The council asks everyone to
keep the windows open.

.color purple
Small Ad
.color white
Wanted: jars. Many jars.
Any size. Ask for Grampa.
