_NAME's Diary
.color purple
Private! (Well, mostly.)
.color white

Someone is watching the island
through a little window in the
sky. Grampa says it is a
visitor. I say hello, _YOURNAME!

If you are reading this, you
found my diary on the bed.
Please don't tell Dalmo.
.pb
.color yellow
Monday
.color white
Beans are up! Three rows along
the garden path. Rollo counted
them twice and said the number
was 'statistically pleasing'.

.color yellow
Tuesday
.color white
Pibbs chased a crab all the way
to the jetty. The crab won.
.pb
.color yellow
Wednesday
.color white
Fished from the jetty for three
hours. Caught: one boot, one
very surprised fish (let go).

.color yellow
Thursday
.color white
Grampa told the storm story
again. This time the waves were
as tall as the house. Last
time they were as tall as the
shed. I think it grows.
.pb
.color yellow
Friday
.color white
Dalmo landed the hover craft
and news from _TOWN:
Lantern Night is coming.

Note to self: polish the porch
lights, hide the last jar of
jam from Grampa.

.color green
Found a glowing crystal by the
telescope. Grampa says there
are more. Race you, _YOURNAME!
