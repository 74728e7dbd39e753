// Floor, height and segment queries against an object's surfaces. The last
// surface met is kept for QX_GetLastMatNum, QX_GetLastVector and
// QX_GetLastPlane; a query that meets nothing leaves it as it was, because the
// program reads it only after a hit.
#include "collision_mesh.h"
#include "engine_parts.h"
#include "object_table.h"
#include "qx/qx.h"

namespace kelvo::qx {
namespace {

// Before any hit the last surface is a level floor without a material.
const SurfacePoint kNoSurface{{0.0f, 0.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, 0.0f, 0};

SurfacePoint g_last = kNoSurface;

const CollisionMesh* SurfacesOf(int slot) {
    const ObjectSlot* object = FindObject(slot);
    return object && !object->collision.Empty() ? &object->collision : nullptr;
}

float Remember(const std::optional<SurfacePoint>& hit) {
    if (!hit) return QX_NO_FLOOR;
    g_last = *hit;
    return hit->point.y;
}

}  // namespace

void ForgetLastSurface() {
    g_last = kNoSurface;
}

}  // namespace kelvo::qx

using namespace kelvo::qx;

extern "C" {

QX_EXPORT float QX_GetFloor(int slot, float x, float y, float z) {
    const CollisionMesh* surfaces = SurfacesOf(slot);
    return surfaces ? Remember(surfaces->FloorBelow(x, y, z)) : QX_NO_FLOOR;
}

QX_EXPORT float QX_GetYfromXZ(int slot, float x, float z) {
    const CollisionMesh* surfaces = SurfacesOf(slot);
    return surfaces ? Remember(surfaces->TopSurface(x, z)) : QX_NO_FLOOR;
}

QX_EXPORT int QX_SurfaceHit(int slot, float x1, float y1, float z1, float x2, float y2, float z2) {
    const CollisionMesh* surfaces = SurfacesOf(slot);
    if (!surfaces) return 0;
    const std::optional<SurfacePoint> hit = surfaces->FirstHit({x1, y1, z1}, {x2, y2, z2});
    Remember(hit);
    return hit ? 1 : 0;
}

QX_EXPORT int QX_GetLastMatNum(void) {
    return g_last.material;
}

QX_EXPORT void QX_GetLastVector(float* nx, float* ny, float* nz) {
    if (nx) *nx = g_last.normal.x;
    if (ny) *ny = g_last.normal.y;
    if (nz) *nz = g_last.normal.z;
}

QX_EXPORT void QX_GetLastPlane(float* nx, float* ny, float* nz, float* d) {
    QX_GetLastVector(nx, ny, nz);
    if (d) *d = g_last.d;
}

}  // extern "C"
