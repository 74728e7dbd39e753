// Playing scenes to their end inside the calling step, without drawing: the
// scenes of run-time events and the queued quit scenes of the refresh.
#pragma once
#include <span>

namespace kelvo {

// Steps that synchronous play runs at most (the same bound as the quit scenes
// at the session end) before it leaves the scenes to the frame loop.
inline constexpr int kSynchronousSceneStepLimit = 20000;

// Runs TickSceneScripts until none of the scene slots (0 = none) still holds a
// scene. Each step counts as one logic tick, so that scene waits end even when
// the calling frame had none. A scene that waits on something only the frame
// loop advances (speech, walks, animations) keeps its slot when the step limit
// is reached; `who` names the caller in the debug line written then. Returns
// the number of steps run.
int PlayScenesToEnd(std::span<const int> slots, const char* who);

}  // namespace kelvo
