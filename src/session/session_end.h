// The orderly end of a session.
#pragma once

#include "behaviour/synchronous_scenes.h"

namespace kelvo {

// Most scene-script steps the quit scenes may take before they are given up,
// so a quit scene that waits for something only the frame update advances
// cannot keep the program from ending. Each step counts as one logic tick.
inline constexpr int kQuitSceneStepLimit = kSynchronousSceneStepLimit;

// Plays the quit scenes, saves, writes the closing lines, releases sound,
// removes the temporary bank files, shuts the engine down and ends the process
// with exit code 0. A second call returns at once (it cannot happen twice;
// `TheSession.Run.Ending` records that the end has begun).
void Quit();

// Everything Quit does before the engine shutdown and the process end; false
// when the session already ended. Kept apart so the steps can be tested.
bool EndSession();

// Plays the queued quit scenes to their end; returns the steps taken.
int PlayQuitScenes();

}  // namespace kelvo
