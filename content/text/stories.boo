Grampa's Stories
.color green
Told on the porch bench,
written down by _NAME,
not quite as Grampa tells them.
.color white

1. The Great Storm
2. The Plodderhorn Who Swam
3. How the Island Got Its
   Crystals
.pb
.color yellow
The Great Storm
.color white
Before _NAME was born, a storm
came in from the dark sea. The
wind took the shed roof, three
chickens and my best hat.

I tied the boat to the jetty
with my own suspenders. In the
morning the boat was there, the
jetty was there, and my
trousers were on the roof of
the house. Nobody knows how.
.pb
.color yellow
The Plodderhorn Who Swam
.color white
Plodderhorns hate water. Every
child on _PLANET knows it.

But one hot summer a young one
walked into the bay, sat down
in the shallows and would not
come out for three days. It
just sat there, smiling.

The fish got used to it. So
did we. Some things want only
to cool their feet.
.pb
.color yellow
How the Island Got Its
Crystals
.color white
Long ago a falling star broke
into a thousand pieces over
the bay. Most fell in the sea.
A few landed here and glow
still when someone looks for
them.

.color purple
Look through the telescope on
the meadow, and see who finds
them first: you or _NAME.
