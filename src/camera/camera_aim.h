// Turning a camera set-up to look at a point, within its heading limits.
#pragma once
#include "world/world_records.h"

namespace kelvo {

inline constexpr float kAngleTwoPi = 6.2831855f;
inline constexpr float kAnglePi = 3.1415927f;

// Brings an angle that lies at most one turn outside 0..2π back into it
// (2π itself stays).
float WrapAngle(float angle);

// Keeps a heading within HeadingMin..HeadingMax. Equal limits mean no limit; a
// minimum above the maximum allows the range that runs through 0, and a heading
// outside it goes to the nearer limit (the maximum on a tie).
float LimitHeading(float heading, float headingMin, float headingMax);

// Points the set-up's camera from its position at (tx, ty, tz): heading and
// pitch in 0..2π, pitch positive looking down, heading limits applied.
void AimCamera(CameraSetup& setup, float tx, float ty, float tz);

}  // namespace kelvo
