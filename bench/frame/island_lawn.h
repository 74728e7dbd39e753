// The demo island with every character together on the front lawn, loaded
// from the built bank for the frame benchmarks, and its busiest camera.
#pragma once
#include <functional>
#include <string>

namespace kelvo::bench {

inline constexpr int kIsland = 2;

// Loads the island into a fresh temporary working folder (bank entries are
// extracted there) at the given day phase. `extras` runs once the records,
// areas, actors and room hooks are set up and before the room loads: the
// benchmark's own meshes and hooks. False, with `why`, without a demo island.
bool LoadIslandLawn(int dayPhase, const std::function<void()>& extras, std::string& why);

// Makes the island camera set-up whose view draws the most characters (the
// first of equals) the live camera, with its far plane.
void ChooseBusiestCamera();

}  // namespace kelvo::bench
