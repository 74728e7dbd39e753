/*
 * Probes the floor for its normal and converts that normal into two tilt angles.
 */
#include "overlay/render_floor.h"

#include <cmath>

#include "core/render_state.h"
#include "platform/engine_binding.h"

namespace kelvo {

FloorNormal ProbeFloorNormal(float x, float y, float z, float probeUp) {
    FloorNormal n;
    if (QX_GetFloor(0, x, y - probeUp, z) != kNoFloor) QX_GetLastVector(&n.x, &n.y, &n.z);
    return n;
}

ShadowTilt ShadowTiltOf(const FloorNormal& n) {
    // For (0, -1, 0), atan2(0, -1) is pi and atan2(-1, 0) is -pi/2, so both offsets cancel to 0.
    return {std::atan2(n.z, n.y) - kPi, std::atan2(n.y, n.x) + kHalfPi};
}

}  // namespace kelvo
