The Courier: Sky-Rays Over the Flats
.color yellow
Today on _PLANET
.color white
A flock of sky-rays was seen
gliding over _TOWN at dawn.
Pilots are asked to keep a
respectful distance.
