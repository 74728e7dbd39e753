Grampa's Recipes
.color green
Garden Bean Stew
.color white
Two hands of garden beans
One onion, one sun-tomato
A pinch of sea salt
Stir until Grampa stops telling
the storm story. Serve hot.
.pb
.color green
Jetty Fish on the Fire
.color white
One fish (not a boot)
Wrap in palm leaves
Lay by the fire for as long as
it takes to argue about the wind
with Dalmo.
