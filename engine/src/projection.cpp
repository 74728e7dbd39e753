#include "projection.h"

#include <cmath>

#include "display_state.h"
#include "qx/qx.h"

namespace kelvo::qx {

bool ProjectToScreen(const Camera& camera, int width, int height, float x, float y, float z, ViewPoint& out) {
    const float sh = std::sin(camera.heading), ch = std::cos(camera.heading);
    const float sp = std::sin(camera.pitch), cp = std::cos(camera.pitch);
    // The eye's axes: right, down and forward form a right-handed set.
    const float forward[3] = {sh * cp, sp, -ch * cp};
    const float down[3] = {-sh * sp, cp, ch * sp};
    const float right[3] = {-ch, 0.0f, -sh};

    const float d[3] = {x - camera.x, y - camera.y, z - camera.z};
    auto dot = [&d](const float* axis) { return d[0] * axis[0] + d[1] * axis[1] + d[2] * axis[2]; };
    const float depth = dot(forward);
    if (!(depth >= kNearPlane)) return false;

    const float focal = 0.5f * static_cast<float>(width) / std::tan(0.5f * camera.fieldOfView);
    out.x = 0.5f * static_cast<float>(width) + focal * dot(right) / depth;
    out.y = 0.5f * static_cast<float>(height) + focal * dot(down) / depth;
    out.depth = depth;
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
