/*
 * Walks the free camera over the floor, sliding it along walls and up or down steps.
 * EnterFreeCamera chooses the start position; from then on FreeCameraMove turns the camera each
 * frame and asks TryFreeCameraStep whether a step is allowed. FreeCamera and FreeCameraFloor are
 * the shared state and belong together, since the eye height is worked out from the floor on each
 * move. Heights grow downwards: subtracting from one goes up.
 */
#include "session/free_camera.h"

#include <cmath>

#include "camera/camera_aim.h"
#include "camera/character_cameras.h"
#include "core/environment.h"
#include "core/input_state.h"
#include "core/run_state.h"
#include "platform/engine_binding.h"
#include "session/camera_control.h"
#include "session/camera_keys.h"
#include "world/world_records.h"

namespace kelvo {

namespace {

// The height that stands for "no floor found"; it is compared exactly, so it must equal what
// QX_GetFloor returns.
constexpr float kNoFloor = 10000.0f;
constexpr float kPitchUpLimit = 5.8904862f;    // 2π − π/8
constexpr float kPitchDownLimit = 0.3926991f;  // π/8

// Refers to the engine's most recent query, so call it directly after the floor or hit test it is
// meant for.
int LastSurfaceId() {
    return QX_GetMatID(QX_GetLastMatNum());
}

float Constant(int which) {
    return FreeCameraConstant[which];
}

// Floor under (x, z) no more than the largest step above `floor`; sets id1
// when the surface found may not be stood on.
float FloorNear(float x, float z, float floor, bool& id1) {
    const float h = QX_GetFloor(0, x, floor - Constant(FC_MAX_FLOOR_STEP), z);
    id1 = h != kNoFloor && LastSurfaceId() == 1;
    return h;
}

// A segment from the camera's feet (at the largest step's height, so that
// stairs do not count) towards a point; true on a surface of id 1, with the
// wall's plane normal in (nx, nz).
bool WallTowards(float x, float z, float y, float px, float pz, float& nx, float& nz, float& d) {
    if (!QX_SurfaceHit(0, x, y, z, px, y, pz)) return false;
    if (LastSurfaceId() != 1) return false;
    float ny = 0.0f;
    QX_GetLastPlane(&nx, &ny, &nz, &d);
    return true;
}

}  // namespace

void SetFollowedFarPlane() {
    // The actor number is used as an index; one outside ViewSetup leaves the far plane as it is.
    if (FollowActor < 0 || FollowActor >= static_cast<int>(ViewSetup.size())) return;
    const CameraSetup& view = ViewSetup[static_cast<size_t>(FollowActor)];
    QX_SetFarPlaneEx(view.FarA, view.FarB, ProjectionDepth);
}

// The result starts as "not moved" at the old place, and each refusal returns it unchanged. Up to
// two probes bend the step along walls, then the floor at its end and the path to it are checked.
FreeStep TryFreeCameraStep(float x, float z, float floor, float dx, float dz) {
    FreeStep result{false, x, z, floor};
    float len = std::sqrt(dx * dx + dz * dz);
    if (len == 0.0f) return result;
    const float probeY = floor - Constant(FC_MAX_FLOOR_STEP);
    const float reach = Constant(FC_PROBE_DISTANCE);

    int walls = 0;
    float lastNx = 0.0f, lastNz = 0.0f, lastD = 0.0f;
    // The first probe looks along the wanted step, the second along the step already bent. Meeting
    // a second, different wall means a corner, and the step is refused below.
    for (int probe = 0; probe < 2; ++probe) {
        const float ux = dx / len, uz = dz / len;
        float nx = 0.0f, nz = 0.0f, d = 0.0f;
        if (!WallTowards(x, z, probeY, x + ux * reach, z + uz * reach, nx, nz, d)) break;
        if (walls > 0 && nx == lastNx && nz == lastNz && d == lastD) break;  // the same wall again
        ++walls;
        lastNx = nx, lastNz = nz, lastD = d;
        // Slide along the wall: the part of the step that runs along its plane.
        const float nlen = std::sqrt(nx * nx + nz * nz);
        // A normal without a horizontal part gives no direction to slide in, and the division
        // below would be by zero.
        if (nlen == 0.0f) return result;
        const float wx = nx / nlen, wz = nz / nlen;
        // Removes the part of the direction that points into the wall. For a step (3, 4) and a
        // normal (1, 0) the direction is (0.6, 0.8), along is 0.6, and (0, 0.8) remains. It is
        // then stretched to the old length, giving (0, 5), so sliding is as fast as walking.
        const float along = ux * wx + uz * wz;
        float tx = ux - along * wx, tz = uz - along * wz;
        const float tlen = std::sqrt(tx * tx + tz * tz);
        if (tlen < 1e-4f) return result;  // straight into the wall
        dx = tx / tlen * len;
        dz = tz / tlen * len;
    }
    if (walls >= 2) return result;

    bool id1 = false;
    const float nxp = x + dx, nzp = z + dz;
    const float h = FloorNear(nxp, nzp, floor, id1);
    // Refuses a step that ends over no floor, on a surface of id 1, or at a height difference
    // above the largest step, up or down.
    if (h == kNoFloor || id1 || std::fabs(h - floor) > Constant(FC_MAX_FLOOR_STEP)) return result;
    // The slid step must not cross a wall either.
    float nx = 0.0f, nz = 0.0f, d = 0.0f;
    if (WallTowards(x, z, probeY, nxp, nzp, nx, nz, d)) return result;
    return FreeStep{true, nxp, nzp, h};
}

void EnterFreeCamera() {
    const int f = FollowActor;
    // Actor 0 has no free camera here, and the number must fit both the setups and the actors in
    // use.
    if (f < 1 || f >= static_cast<int>(ViewSetup.size()) || f > ActorMax) return;
    CameraSetup& view = ViewSetup[static_cast<size_t>(f)];
    LiveCamera = ShownSetup[static_cast<size_t>(f)];

    float x = view.CamX, y = view.CamY, z = view.CamZ;
    if (view.UseFreeStart) {
        x = view.FreeStartX, y = view.FreeStartY - 10.0f, z = view.FreeStartZ;
        view.CamX = x, view.CamY = y, view.CamZ = z;
    }
    float floor = QX_GetFloor(0, x, y, z);
    const bool id1 = floor != kNoFloor && LastSurfaceId() == 1;
    // Without a prepared start the setup's own position serves only if it has a usable floor
    // within 50 units of the last free camera floor. Otherwise the camera starts at the actor, 10
    // units up, and that height stands in for the floor.
    if (!view.UseFreeStart && (floor == kNoFloor || std::fabs(floor - FreeCameraFloor) > 50.0f || id1)) {
        const ActorRecord& a = Actor[static_cast<size_t>(f)];
        x = a.X, y = a.Y - 10.0f, z = a.Z;
        view.CamX = x, view.CamY = y, view.CamZ = z;
        floor = y;
    }
    FreeCamera = view;
    FreeCamera.CamX = x, FreeCamera.CamY = y, FreeCamera.CamZ = z;
    FreeCameraFloor = floor;

    // The heading range is cleared in all four copies. LiveCamera and FreeCamera were copied
    // earlier, so clearing the setups alone would leave the old range in them.
    view.HeadingMin = view.HeadingMax = 0.0f;
    ShownSetup[static_cast<size_t>(f)].HeadingMin = ShownSetup[static_cast<size_t>(f)].HeadingMax = 0.0f;
    LiveCamera.HeadingMin = LiveCamera.HeadingMax = 0.0f;
    FreeCamera.HeadingMin = FreeCamera.HeadingMax = 0.0f;
}

void FreeCameraMove() {
    if (BookIsOpen() || MenuMode != 0) return;
    CameraSetup& cam = FreeCamera;
    // Shift speeds up both turning and walking: at a frame factor of 1 a half turn takes 35 frames
    // instead of 70.
    const bool fast = CamMod == CAMMOD_SHIFT;
    // π / (divisor / FrameFactor), written so that a zero frame factor turns nothing.
    const float turn = kAnglePi * FrameFactor / (fast ? 35.0f : 70.0f);

    // The pointer's distance from the middle picks the turn: between 160 and 480 across and 120
    // and 360 down nothing moves. Pitch changes at half the speed of heading.
    if (MouseLook) {
        if (MouseY < 120) {
            cam.CamPitch = WrapAngle(cam.CamPitch - turn / 2.0f);
            // Upward pitches lie just below a full turn, downward ones just above 0. The
            // comparison with π tells them apart: a pitch of 0.2 is also below the upper limit but
            // must not jump to it.
            if (cam.CamPitch < kPitchUpLimit && cam.CamPitch > kAnglePi) cam.CamPitch = kPitchUpLimit;
        } else if (MouseY > 360) {
            cam.CamPitch = WrapAngle(cam.CamPitch + turn / 2.0f);
            if (cam.CamPitch > kPitchDownLimit && cam.CamPitch < kAnglePi) cam.CamPitch = kPitchDownLimit;
        }
        if (MouseX < 160) cam.CamHeading = WrapAngle(cam.CamHeading - turn);
        if (MouseX > 480) cam.CamHeading = WrapAngle(cam.CamHeading + turn);
    }

    const bool strafe = CamMod == CAMMOD_CONTROL;
    float along = 0.0f;  // +1 forward, -1 backward
    float side = 0.0f;   // +1 strafe left, -1 strafe right
    if (IsLeftDir(CamDir)) {
        if (strafe)
            side = 1.0f;
        else
            cam.CamHeading = WrapAngle(cam.CamHeading - turn);
    }
    if (IsRightDir(CamDir)) {
        if (strafe)
            side = -1.0f;
        else
            cam.CamHeading = WrapAngle(cam.CamHeading + turn);
    }
    // Walking cancels strafing, so Control with a diagonal goes straight ahead or back. Without
    // Control a diagonal turns and walks in the same frame.
    if (IsUpDir(CamDir)) along = 1.0f, side = 0.0f;
    if (IsDownDir(CamDir)) along = -1.0f, side = 0.0f;

    const float step = Constant(fast ? FC_FAST_STEP : FC_WALK_STEP) * FrameFactor;
    float dx = 0.0f, dz = 0.0f;
    if (along != 0.0f) {
        dx = along * step * std::sin(cam.CamHeading);
        dz = along * step * std::cos(cam.CamHeading);
    } else if (side != 0.0f) {
        // A quarter turn to the left of the view: at heading 0, facing +z, strafing left gives dx
        // = -step and dz = 0, apart from rounding.
        const float h = cam.CamHeading - kAnglePi / 2.0f;
        dx = side * step * std::sin(h);
        dz = side * step * std::cos(h);
    }
    if (dx != 0.0f || dz != 0.0f) {
        const FreeStep s = TryFreeCameraStep(cam.CamX, cam.CamZ, FreeCameraFloor, dx, dz);
        if (s.moved) {
            cam.CamX = s.x, cam.CamZ = s.z;
            FreeCameraFloor = s.floor;
        }
    }
    // Done even when no step was made, so the eye height also comes right on the first frame after
    // entry.
    cam.CamY = FreeCameraFloor - Constant(FC_EYE_OFFSET);

    // Looking where the floor goes while walking.
    if (CamDir != CAMDIR_NONE) {
        const float eye = Constant(FC_EYE_OFFSET);
        // With an eye offset of 130 this is 117. The aim point lies 130 units in front and 117
        // above the floor there, so on level ground the view tips slightly down.
        const float ahead = 0.9f * eye;
        const float px = cam.CamX + eye * std::sin(cam.CamHeading);
        const float pz = cam.CamZ + eye * std::cos(cam.CamHeading);
        float f = QX_GetFloor(0, px, FreeCameraFloor - ahead, pz);
        const bool id1 = f != kNoFloor && LastSurfaceId() == 1;
        // With no floor ahead, or one more than 117 units higher or lower, the camera's own floor
        // is used and the view stays level at an edge. A surface of id 1 leaves the aim unchanged.
        if (f == kNoFloor || std::fabs(f - FreeCameraFloor) > ahead) f = FreeCameraFloor;
        if (!id1) AimCamera(cam, px, f - ahead, pz);
    }
}

void ClearFreeCameraRequest() {
    FreeCameraRequest = false;
}

}  // namespace kelvo
