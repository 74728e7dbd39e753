// The program's sound: effects through the engine's sound slots, footsteps,
// and the music. InstallSound puts it into the environment (core/environment.h)
// and has room loads set up the room's sounds.
#pragma once

namespace kelvo {

void InstallSound();

}  // namespace kelvo
