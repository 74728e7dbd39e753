Field Guide to the Island
.color green
The creatures of our island,
as noted by _NAME _LASTNAME
(with corrections by Grampa).
.color white

Turn the page to meet them:
the skiv, the plodderhorn,
the shore crabs, the shore
birds and the sand turtles.

.color yellow
Be kind. Look, don't grab.
.pb
.color green
The Skiv
.color white
Small, orange and quick, with
a tail longer than the rest
of it. Ours is called _PETNAME.
Habitat: baskets, food bowls,
the beach at first light.
Call: "Gruff!" (happy) and
"Mowk!" (also happy).
.color yellow
Feeding: anything you drop.
.color white
Rarely catches a crab. Never
stops trying.
.pb
.color green
The Plodderhorn
.color white
A big, slow, shaggy grazer
with two curved horns.
Eats the meadow from one end
to the other, then starts
again. Lies down when the
stars come out.
.color red
Gentle but heavy: never stand
behind one that is backing up.
.color white
Grampa says they can smell
rain a day before it comes.
.pb
.color green
Shore Crabs
.color white
Little red crabs that walk
sideways over the warm sand
and vanish into their holes
when a shadow passes.
Best seen near the jetty in
the morning.

.color green
Shore Birds
.color white
White with grey wings and an
orange bill. They stand on one
leg in the shallows and call
the island awake.
.pb
.color green
Sand Turtles
.color white
Mottled green shells, stumpy
legs and all the time in the
world. They doze at the west
end of the beach.

.color purple
Not in this guide:
.color white
Rollo and Brun are robots, not
creatures, whatever Pibbs
thinks of the vacuum brush.
