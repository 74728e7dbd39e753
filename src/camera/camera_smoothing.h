// The glide of the live camera towards the camera it should show.
#pragma once
#include "world/world_records.h"

namespace kelvo {

// One glide step of an angle in 0..2π towards a target angle: a tenth of the
// way, turning through 2π when that is the short way round (the value then
// snaps to 0, or to 2π, when it crosses).
float GlideAngle(float current, float target);

// One glide step of a position value: a tenth of the way.
float GlideValue(float current, float target);

// One glide step of a set-up's position, heading and pitch; its other fields
// stay as they are.
void GlideCamera(CameraSetup& camera, const CameraSetup& target);

}  // namespace kelvo
