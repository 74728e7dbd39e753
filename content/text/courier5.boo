The Courier
.color yellow
Hover Race Results
.color white
The harbour hover race was won
by a pilot who did not wish to
be named, but whose craft is
silver and orange and whose
friend lives on an island.

Second place: a seagull.
.pb
.color yellow
Also This Week
.color white
The seagull has asked for a
rematch.

.color yellow
Tides
.color white
High water at sunrise and at
sunset. Low water in between,
as usual.

.color purple
Small Ad
.color white
Fishing boots. Slightly used.
One of them found on a hook.
