// World point -> screen pixel, with the engine's axes: x and z span the floor,
// y points down (smaller y is higher). A camera with heading h and pitch p
// looks along (sin h cos p, sin p, -cos h cos p); the heading that faces a
// point from another is atan2(dz, dx) + pi/2. Screen x grows to the right,
// screen y downwards, and the horizontal field of view spans the screen width.
#pragma once
#include "scene_state.h"

namespace kelvo::qx {

struct ViewPoint {
    float x = 0.0f, y = 0.0f;  // pixels from the top-left corner
    float depth = 0.0f;        // distance along the view direction
};

// Projects onto a screen of width x height pixels. False when the point lies
// nearer than the near plane (behind the eye included); the result is unset then.
bool ProjectToScreen(const Camera& camera, int width, int height, float x, float y, float z, ViewPoint& out);

}  // namespace kelvo::qx

namespace kelvo::qx {

// The eye's unit axes for a camera (see ProjectToScreen).
struct EyeAxes {
    float right[3], down[3], forward[3];
};
EyeAxes AxesOf(const Camera& camera);

// The GL matrix (column-major) taking world points to clip space so that what
// is drawn lands exactly where ProjectToScreen says; depth runs from the near
// plane to farPlane.
void ViewProjection(const Camera& camera, int width, int height, float farPlane, float out[16]);

// True when a sphere overlaps the view between the near plane and farPlane.
bool SphereInView(const Camera& camera, int width, int height, float farPlane, float x, float y, float z, float radius);

}  // namespace kelvo::qx
