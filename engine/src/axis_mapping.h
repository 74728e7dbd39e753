// glTF files are y up and right-handed; the engine is y down. Turning the file
// half a turn about x maps one onto the other without mirroring anything, so
// windings, and with them the surfaces' front sides, stay as modelled.
#pragma once
#include "collision_mesh.h"

namespace kelvo::qx {

inline Vec3 FromGltf(float x, float y, float z) {
    return {x, -y, -z};
}

}  // namespace kelvo::qx
