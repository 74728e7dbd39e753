/*
 * Turns world points into screen pixels and builds the GL matrix that matches them. AxesOf derives
 * the eye's axes from heading and pitch, and ProjectToScreen, ViewProjection and SphereInView each
 * measure along those axes, so a change there shifts the three together. The exported queries use
 * the shared scene camera and the display size as they stand at the time of the call.
 */
#include "projection.h"

#include <algorithm>
#include <cmath>

#include "display_state.h"
#include "qx/qx.h"

namespace kelvo::qx {

EyeAxes AxesOf(const Camera& camera) {
    const float sh = std::sin(camera.heading), ch = std::cos(camera.heading);
    const float sp = std::sin(camera.pitch), cp = std::cos(camera.pitch);
    // Heading 0 looks along +z and pi/2 along +x (the convention the program's
    // camera aiming uses). The eye's axes: right, down and forward form a
    // right-handed set.
    return EyeAxes{{ch, 0.0f, -sh}, {-sh * sp, cp, -ch * sp}, {sh * cp, sp, ch * cp}};
}

bool ProjectToScreen(const Camera& camera, int width, int height, float x, float y, float z, ViewPoint& out) {
    const EyeAxes axes = AxesOf(camera);
    const float d[3] = {x - camera.x, y - camera.y, z - camera.z};
    auto dot = [&d](const float* axis) { return d[0] * axis[0] + d[1] * axis[1] + d[2] * axis[2]; };
    const float depth = dot(axes.forward);
    // Written as a negated >= so that a NaN depth is refused too; passing it also keeps the
    // divisions by depth away from zero.
    if (!(depth >= kNearPlane)) return false;

    // Pixels per unit of sideways offset at depth 1: for 640 pixels and pi/4 it is 320 / 0.4142,
    // about 772.5. The vertical uses the same value, so pixels stay square.
    const float focal = 0.5f * static_cast<float>(width) / std::tan(0.5f * camera.fieldOfView);
    out.x = 0.5f * static_cast<float>(width) + focal * dot(axes.right) / depth;
    out.y = 0.5f * static_cast<float>(height) + focal * dot(axes.down) / depth;
    out.depth = depth;
    return true;
}

void ViewProjection(const Camera& camera, int width, int height, float farPlane, float out[16]) {
    const EyeAxes a = AxesOf(camera);
    const float sx = 1.0f / std::tan(0.5f * camera.fieldOfView);
    const float sy = sx * static_cast<float>(width) / static_cast<float>(height);
    // Keeping f at twice n or more stops f - n from reaching zero in the divisions below.
    const float n = kNearPlane, f = std::max(farPlane, n * 2.0f);
    // Rows of clip = (sx * right, -sy * down (GL's y is up), depth terms, depth) applied to (p - eye).
    const float eye[3] = {camera.x, camera.y, camera.z};
    float rows[4][4];
    // Depth n comes out as -n and depth f as f; dividing by w, which is the depth itself, gives -1
    // and 1.
    const float zScale = (f + n) / (f - n), zOffset = -2.0f * f * n / (f - n);
    for (int i = 0; i < 3; ++i) {
        rows[0][i] = sx * a.right[i];
        rows[1][i] = -sy * a.down[i];
        rows[2][i] = zScale * a.forward[i];
        rows[3][i] = a.forward[i];
    }
    // Makes the rows relative to the eye. This overwrites the fourth column, so zOffset has to be
    // added after the loop.
    for (auto& row : rows) row[3] = -(row[0] * eye[0] + row[1] * eye[1] + row[2] * eye[2]);
    rows[2][3] += zOffset;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out[c * 4 + r] = rows[r][c];
}

bool SphereInView(const Camera& camera, int width, int height, float farPlane, float x, float y, float z,
                  float radius) {
    const EyeAxes a = AxesOf(camera);
    const float d[3] = {x - camera.x, y - camera.y, z - camera.z};
    auto dot = [&d](const float* axis) { return d[0] * axis[0] + d[1] * axis[1] + d[2] * axis[2]; };
    const float depth = dot(a.forward), across = dot(a.right), vertical = dot(a.down);
    if (depth + radius < kNearPlane || depth - radius > farPlane) return false;
    // Side planes through the eye: a point is inside when |across| cos h - depth sin h <= 0.
    const float halfWide = 0.5f * camera.fieldOfView;
    const float halfHigh = std::atan(std::tan(halfWide) * static_cast<float>(height) / static_cast<float>(width));
    // The absolute value folds left and right into one test. Each plane is tested alone, so a
    // sphere just past a corner of the view can still pass.
    if (std::fabs(across) * std::cos(halfWide) - depth * std::sin(halfWide) > radius) return false;
    if (std::fabs(vertical) * std::cos(halfHigh) - depth * std::sin(halfHigh) > radius) return false;
    return true;
}

}  // namespace kelvo::qx

using namespace kelvo::qx;

extern "C" {

QX_EXPORT int QX_ScreenPoint(float x, float y, float z, float* sx, float* sy) {
    ViewPoint point;
    const Display& display = CurrentDisplay();
    if (!ProjectToScreen(Scene().camera, display.width, display.height, x, y, z, point)) return 0;
    if (point.x < 0.0f || point.y < 0.0f || point.x >= static_cast<float>(display.width) ||
        point.y >= static_cast<float>(display.height)) {
        return 0;
    }
    if (sx) *sx = point.x;
    if (sy) *sy = point.y;
    return 1;
}

// Has no screen bounds test, unlike QX_ScreenPoint, so the pixel may be negative or past the
// edges. On 0 the outputs are left untouched.
QX_EXPORT int QX_ScreenPoint3D(float x, float y, float z, float* sx, float* sy, float* depth) {
    ViewPoint point;
    const Display& display = CurrentDisplay();
    if (!ProjectToScreen(Scene().camera, display.width, display.height, x, y, z, point)) return 0;
    if (sx) *sx = point.x;
    if (sy) *sy = point.y;
    if (depth) *depth = point.depth;
    return 1;
}

}  // extern "C"
