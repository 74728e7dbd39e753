// The current placement matrix of QX_MatriceClear / QX_MatriceRotate. With
// feature 3 on, QX_AddObject turns the object by it instead of by its angles
// (the program builds it for shadows laid on slopes and for heads).
#pragma once
#include <array>

namespace kelvo::qx {

// Row-major 3 x 3 rotation: world = M * object.
using Rotation = std::array<float, 9>;

Rotation IdentityRotation();
Rotation Multiply(const Rotation& a, const Rotation& b);
// Turns angle radians about the axis (x, y, z), right-handed in engine axes.
Rotation AxisRotation(float angle, float x, float y, float z);
// The rotation of QX_AddObject's angles: about z (roll) first, then x, then y.
Rotation AnglesRotation(float rx, float ry, float rz);

const Rotation& CurrentPlacement();
void ResetPlacement();

}  // namespace kelvo::qx
