Our Island
.color green
A Short Guide for Visitors
.color white

This little island lies a
short hop from _TOWN,
on the planet _PLANET.

It is home to _NAME _LASTNAME,
his Grampa, a _PETSPECIES called
_PETNAME, the drone _DRONENAME
and a very patient plodderhorn.
.pb
.color yellow
The House
.color white
Cream walls, a terracotta roof
and a porch with the best bench
for watching the sunset.

Inside: a living room with a
fireplace, a kitchen that smells
of beans, two bedrooms and a
corner where the robots sleep.
.pb
.color yellow
Around the Island
.color white
North of the house: the garden
and the vegetable patch.
West: the solar array and the
workshop shed.
South: the meadow, the beach and
the jetty, where the fish are
smarter than they look.
.pb
.color purple
Crystals
.color white
Grampa says glowing crystals lie
hidden all over the island.
Look through the telescope on
the porch, and see who finds
them first!
