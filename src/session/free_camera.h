// The free camera: an invisible visitor walking over the floors.
#pragma once

namespace kelvo {

// Walk step, fast walk step, wall probe distance, eye offset, largest floor step.
enum FreeCameraConstants : int {
    FC_WALK_STEP = 0,
    FC_FAST_STEP = 1,
    FC_PROBE_DISTANCE = 2,
    FC_EYE_OFFSET = 3,
    FC_MAX_FLOOR_STEP = 4,
};

// Set by the pointer actions on frames where the right button is held.
inline bool MouseLook = false;

// A switch to the free camera asked for but not yet carried out. It belongs to
// the room it was asked in, so a room load drops it.
inline bool FreeCameraRequest = false;
void ClearFreeCameraRequest();

// The far plane of the followed character's view set-up goes to the engine.
void SetFollowedFarPlane();
// Starts the free camera at the followed character's view (or its free start
// point, or the character itself when that view has no usable floor).
void EnterFreeCamera();
// One frame of free-camera movement from the camera keys and mouse look.
void FreeCameraMove();

struct FreeStep {
    bool moved = false;
    float x = 0.0f;
    float z = 0.0f;
    float floor = 0.0f;
};
// Where a step from (x, z) on floor height `floor` by (dx, dz) ends: walls met
// by the probes turn the step along them, and the step is refused on two
// walls, on a missing floor, a floor of id 1, or a floor more than the largest
// step higher or lower.
FreeStep TryFreeCameraStep(float x, float z, float floor, float dx, float dz);

}  // namespace kelvo
