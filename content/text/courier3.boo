The Courier
.color yellow
Sky-Rays Over the Flats
.color white
A flock of sky-rays was seen
over _TOWN at dawn.
Pilots are asked to keep a
respectful distance, and not
to race them. Sky-rays always
win.
.pb
.color yellow
Also This Week
.color white
A hover craft pilot from the
islands was seen racing a
sky-ray. See above.

.color purple
Small Ad
.color white
Goggles polished while you
wait. Feathers removed free.
