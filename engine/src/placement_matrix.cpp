#include "placement_matrix.h"

#include <cmath>

#include "qx/qx.h"

namespace kelvo::qx {
namespace {

Rotation g_placement = IdentityRotation();

}  // namespace

Rotation IdentityRotation() {
    return {1, 0, 0, 0, 1, 0, 0, 0, 1};
}

Rotation Multiply(const Rotation& a, const Rotation& b) {
    Rotation out{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            out[r * 3 + c] = a[r * 3] * b[c] + a[r * 3 + 1] * b[3 + c] + a[r * 3 + 2] * b[6 + c];
    return out;
}

Rotation AxisRotation(float angle, float x, float y, float z) {
    const float length = std::sqrt(x * x + y * y + z * z);
    if (!(length > 0.0f)) return IdentityRotation();
    x /= length, y /= length, z /= length;
    const float c = std::cos(angle), s = std::sin(angle), t = 1.0f - c;
    return {t * x * x + c,     t * x * y - s * z, t * x * z + s * y,  //
            t * x * y + s * z, t * y * y + c,     t * y * z - s * x,  //
            t * x * z - s * y, t * y * z + s * x, t * z * z + c};
}

Rotation AnglesRotation(float rx, float ry, float rz) {
    // ry is an object's heading: it turns the model's front (-z) towards
    // (sin ry, -cos ry), heading pi/2 facing +x; that is a right-handed turn
    // about the up direction (-y).
    return Multiply(AxisRotation(-ry, 0, 1, 0), Multiply(AxisRotation(rx, 1, 0, 0), AxisRotation(rz, 0, 0, 1)));
}

const Rotation& CurrentPlacement() {
    return g_placement;
}

void ResetPlacement() {
    g_placement = IdentityRotation();
}

}  // namespace kelvo::qx

using namespace kelvo::qx;

extern "C" {

QX_EXPORT void QX_MatriceClear(void) {
    ResetPlacement();
}

// Each turn applies after the ones before it in the object's own frame, as a
// chain of glRotate calls would: M = M * R.
QX_EXPORT void QX_MatriceRotate(float angle, float x, float y, float z) {
    g_placement = Multiply(g_placement, AxisRotation(angle, x, y, z));
}

}  // extern "C"
