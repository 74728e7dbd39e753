The Courier
.color yellow
Lantern Night Plans
.color white
The _TOWN council met to
plan this year's Lantern
Night. Every porch on the
coast will glow from dusk till
midnight, and the harbour band
promises only two new songs.
.color green
Bring your own lantern.
.pb
.color yellow
Also This Week
.color white
The ferry runs late on Lantern
Night. The ferry also runs late
on every other night, but this
time it is on purpose.

.color purple
Small Ad
.color white
Lanterns mended, wicks trimmed.
Ask at the mill. No dragons.
