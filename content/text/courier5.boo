The Courier: Hover Race Results
.color yellow
Today on _PLANET
.color white
The coastal hover race was won
by a narrow margin. Local pilot
_PILOTNAME came in a proud third
and blames a crosswind.
