/*
 * Finds where two floor segments cross by solving a1 + t * a = b1 + u * b, and exports the test as
 * a C call that leaves its outputs untouched when there is no crossing.
 */
#include "segment_crossing.h"

#include <cmath>

#include "qx/qx.h"

namespace kelvo::qx {

bool SegmentsCross(FloorPoint a1, FloorPoint a2, FloorPoint b1, FloorPoint b2, FloorPoint& at) {
    // Doubles: the program feeds world coordinates in the thousands, where the
    // products below lose too much in single precision.
    const double ax = double(a2.x) - a1.x, az = double(a2.z) - a1.z;
    const double bx = double(b2.x) - b1.x, bz = double(b2.z) - b1.z;
    const double denominator = ax * bz - az * bx;
    const double scale = std::hypot(ax, az) * std::hypot(bx, bz);
    // The denominator over scale is the sine of the angle between the segments, so this limit does
    // not depend on their lengths.
    if (scale == 0.0 || std::fabs(denominator) <= 1e-12 * scale) return false;
    const double cx = double(b1.x) - a1.x, cz = double(b1.z) - a1.z;
    // For (0, 0)-(4, 0) and (1, -1)-(1, 3) the denominator is 16, and t and u are both 4 / 16 =
    // 0.25, giving (1, 0).
    const double t = (cx * bz - cz * bx) / denominator;  // along a
    const double u = (cx * az - cz * ax) / denominator;  // along b
    if (t < 0.0 || t > 1.0 || u < 0.0 || u > 1.0) return false;
    at.x = static_cast<float>(a1.x + t * ax);
    at.z = static_cast<float>(a1.z + t * az);
    return true;
}

}  // namespace kelvo::qx

extern "C" QX_EXPORT int QX_LineIntersect(float a1x, float a1z, float a2x, float a2z, float b1x, float b1z, float b2x,
                                          float b2z, float* outX, float* outZ) {
    kelvo::qx::FloorPoint at;
    if (!kelvo::qx::SegmentsCross({a1x, a1z}, {a2x, a2z}, {b1x, b1z}, {b2x, b2z}, at)) return 0;
    if (outX) *outX = at.x;
    if (outZ) *outZ = at.z;
    return 1;
}
