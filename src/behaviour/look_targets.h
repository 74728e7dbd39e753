// Where each character's head turns this frame: another character close by, a
// point named by a look-to box of the room, the free camera, or the camera
// when the main character talks to the user. The drawing turns the head.
#pragma once

namespace kelvo {

// UpdateLookTargets (behaviour.h) runs once per frame among the trigger checks.

// Game variable that makes actor 1 face its camera while it is not 0.
inline constexpr int kFaceCameraVar = 7;

// Whether the actor stands inside look-to record n (its quad, or for a circle
// entry within the x distance of its first and fourth corners of the first).
bool InsideLookTo(int lookTo, float x, float z);

}  // namespace kelvo
