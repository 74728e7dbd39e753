// The program's sound: effects through the engine's sound slots, footsteps,
// and the music. InstallSound puts it into the environment (core/environment.h)
// and has room loads set up the room's sounds.
#pragma once

namespace kelvo {

void InstallSound();

// Start-up, after the first room is loaded, music on: full volume on both
// channels, and the start record plays, unless a scene of the room load
// already chose a track (an evening start keeps the evening's tune).
void StartMusicAtStartUp(int startRecord);

}  // namespace kelvo
