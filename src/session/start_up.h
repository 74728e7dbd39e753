// The program's ordered start-up: the banks or the loose-file folder, the
// loading screen, the world, the first room, the cameras, the music and the
// dialogue file. The windowed program (runtime/program.h) and kelvo-sim both
// start the world through it.
#pragma once

namespace kelvo {

// Fatal start-up failures end the process with this status, so scripts and
// service managers can tell them from an orderly end.
inline constexpr int kExitStartFailed = 1;

// The banks (or the folder "data"), the world, then the music and the
// dialogue file. A missing "kelvo.bnk" or "kelvo.dog" ends the process.
void Initialize();
// The world: the game data, the hooks of every layer, the actors, the clock,
// the saved state, the first room and the cameras.
void InitializeHabi();

}  // namespace kelvo
