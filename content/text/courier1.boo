The Courier: Lantern Night Plans
.color yellow
Today on _PLANET
.color white
The town council of _TOWN met
to plan this year's Lantern Night.
Every porch on the coast will
glow from dusk till midnight.
