// The floor under a point as the renderer uses it: its surface normal, and the
// tilt that lays a shadow (or a floor-aligned character) flat on it.
#pragma once

namespace kelvo {

inline constexpr float kPi = 3.14159265f;
inline constexpr float kTwoPi = 6.28318531f;
inline constexpr float kHalfPi = 1.57079633f;

// How far above the base the floor is looked for under a model or a character.
inline constexpr float kShadowProbeUp = 50.0f;
// Shadows float this far above their base so they do not fight the floor for depth.
inline constexpr float kShadowLift = 0.3f;

struct FloorNormal {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

// The normal of the floor found at or below (x, y - probeUp, z); (0, 0, 0)
// when there is no floor there.
FloorNormal ProbeFloorNormal(float x, float y, float z, float probeUp = kShadowProbeUp);

// Rotations about x and z of the shadow mesh (engine slot 1) on a floor with
// this normal. A level floor, normal (0, -1, 0), gives no tilt; a missing
// floor's zero normal gives -pi and pi/2.
struct ShadowTilt {
    float aboutX = 0.0f;
    float aboutZ = 0.0f;
};
ShadowTilt ShadowTiltOf(const FloorNormal& n);

}  // namespace kelvo
