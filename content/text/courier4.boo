The Courier: New Solar Co-op
.color yellow
Today on _PLANET
.color white
The new solar co-op opens its
doors on the harbour front.
Island households may join for
free this season.
