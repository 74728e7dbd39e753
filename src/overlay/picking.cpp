/*
 * Finds the object under the mouse pointer by testing a screen circle for each candidate in the
 * room's box list. UpdatePickedObject runs the search and publishes the result in PickedObject and
 * PickedCopy, which other code reads. PickObject filters by flags and camera distance first and
 * projects only what is left. The first hit wins, not the nearest, so the list's order settles
 * overlaps.
 */
#include "overlay/picking.h"

#include <cmath>

#include "camera/character_cameras.h"
#include "core/environment.h"
#include "core/input_state.h"
#include "core/run_state.h"
#include "platform/engine_binding.h"
#include "world/room_lists.h"

namespace kelvo {

namespace {

constexpr int kLayoutWidth = 640;
constexpr int kLayoutHeight = 480;

// Object numbers start at 1, so the 0 that PickObject returns for no hit fails this test too.
bool ValidObject(int objnr) {
    return objnr >= 1 && objnr <= ObjectMax && objnr < static_cast<int>(Object.size());
}

// The camera chosen here serves the range test only; the projection calls are given no camera.
const CameraSetup& PickCamera() {
    if (CamMode == 1) return FreeCamera;
    if (FollowActor >= 1 && FollowActor < static_cast<int>(ViewSetup.size())) return ViewSetup[FollowActor];
    return LiveCamera;
}

float DistanceBetween(float ax, float ay, float az, float bx, float by, float bz) {
    const float dx = ax - bx, dy = ay - by, dz = az - bz;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Whether layout point (x, y) falls on the sphere's circle on the screen.
bool PointOnSphere(int x, int y, const PickSphere& s) {
    const int width = ScreenW > 0 ? ScreenW : kLayoutWidth;
    const int height = ScreenH > 0 ? ScreenH : kLayoutHeight;
    float sx = 0.0f, sy = 0.0f;
    if (!QX_ScreenPoint(s.x, s.y, s.z, &sx, &sy)) return false;
    // Screen pixels are brought back to layout units to compare with the pointer: on an 800 pixel
    // wide screen, 400 becomes 320.
    const int px = static_cast<int>(sx * kLayoutWidth / static_cast<float>(width));
    const int py = static_cast<int>(sy * kLayoutHeight / static_cast<float>(height));
    float depth = 0.0f;
    // A depth of zero or less is refused before it is used as a divisor.
    if (!QX_ScreenPoint3D(s.x, s.y, s.z, &sx, &sy, &depth) || depth <= 0.0f) return false;
    const float r = static_cast<float>(width) * s.radius / depth;
    const float dx = static_cast<float>(x - px), dy = static_cast<float>(y - py);
    return dx * dx + dy * dy <= r * r;
}

}  // namespace

PickSphere PickSphereOf(int objnr, const float* quad) {
    // The index is not checked here; callers must pass a valid object number.
    const ObjectRecord& object = Object[objnr];
    const int a = object.Actor;
    if (a >= 1 && a <= ActorMax && a < static_cast<int>(Actor.size())) {
        const ActorRecord& actor = Actor[a];
        // y points down, so subtracting half the height moves up from the feet. A height of 180
        // gives a centre 90 above them and a radius of 90.
        return {actor.X, actor.Y - actor.Height * 0.5f, actor.Z, actor.Height * 0.5f};
    }
    return {quad[0], object.WalkY, quad[1], std::fabs(quad[0] - quad[6])};
}

int PickObject(int x, int y) {
    const CameraSetup& camera = PickCamera();
    for (int k = 1; k <= ObjectBoxMax && k <= C_SCRBOXMAX; ++k) {
        const int objnr = ObjectBox[k].objnr;
        // An unusable entry is skipped, not taken as the end of the list.
        if (!ValidObject(objnr)) continue;
        const ObjectRecord& object = Object[objnr];
        if (!object.Pickable || !object.Active) continue;
        const PickSphere sphere = PickSphereOf(objnr, ObjectBox[k].Quad.data());
        if (DistanceBetween(sphere.x, sphere.y, sphere.z, camera.CamX, camera.CamY, camera.CamZ) >= kPickRange)
            continue;
        if (PointOnSphere(x, y, sphere)) return objnr;
    }
    return 0;
}

void UpdatePickedObject() {
    // Returning here leaves the last picked object, its copy and the pointer colour as they were.
    if (BookIsOpen() || ComputerIsOpen()) return;
    PickedObject = PickObject(MouseX, MouseY);
    // With nothing picked, the copy becomes a blank record so that no earlier object's data
    // lingers.
    PickedCopy = ValidObject(PickedObject) ? Object[PickedObject] : ObjectRecord{};
    QX_SetMatProperty(QX_GetMatNum("mouse_02"), PickedObject ? "color 0 1 0" : "color 1 1 0");
}

}  // namespace kelvo
