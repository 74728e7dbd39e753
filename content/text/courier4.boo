The Courier
.color yellow
New Solar Co-op
.color white
Islanders have joined a solar
co-op: the sunny islands share
their power with the cloudy
ones, and the cloudy ones
share their rain.

Drones will clean the panels
every week.
.pb
.color yellow
Also This Week
.color white
A QT7 drone asked the co-op
for a seat on the council. The
council is still thinking it
over.

.color purple
Small Ad
.color white
Panel polish, drone-approved.
Smells of lemons.
