/*
 * Eases LiveCamera a tenth of the way per pass towards its target and hands it to the engine. In
 * mode 1 the target is FreeCamera; otherwise it is the followed actor's ViewSetup, with the state
 * of the glide kept in ShownSetup. With neither, LiveCamera is applied unchanged.
 */
#include "camera/camera_smoothing.h"

#include <cmath>

#include "camera/camera_aim.h"
#include "camera/character_cameras.h"
#include "core/run_state.h"
#include "platform/engine_binding.h"

namespace kelvo {

namespace {

constexpr float kGlideShare = 10.0f;

bool ValidActor(int actindex) {
    return actindex >= 1 && actindex <= ActorMax && actindex < static_cast<int>(ViewSetup.size());
}

}  // namespace

float GlideAngle(float current, float target) {
    if (std::fabs(target - current) <= kAnglePi) return current + (target - current) / kGlideShare;
    // From 6.0 to 0.2 the short way is 0.283 + 0.2, so one step gives about 6.048; from 6.28 the
    // step passes 2π and the result is 0.
    if (target <= kAnglePi) {
        // Upwards through 2π.
        current += ((kAngleTwoPi - current) + target) / kGlideShare;
        return current > kAngleTwoPi ? 0.0f : current;
    }
    // Downwards through 0.
    current -= ((kAngleTwoPi - target) + current) / kGlideShare;
    return current < 0.0f ? kAngleTwoPi : current;
}

float GlideValue(float current, float target) {
    // A gap of 100 shrinks to 90, then 81, so the glide slows as it nears the target.
    return current + (target - current) / kGlideShare;
}

void GlideCamera(CameraSetup& camera, const CameraSetup& target) {
    camera.CamHeading = GlideAngle(camera.CamHeading, target.CamHeading);
    camera.CamPitch = GlideAngle(camera.CamPitch, target.CamPitch);
    camera.CamX = GlideValue(camera.CamX, target.CamX);
    camera.CamY = GlideValue(camera.CamY, target.CamY);
    camera.CamZ = GlideValue(camera.CamZ, target.CamZ);
}

void SmoothCamera() {
    SizeCharacterCameras();
    const bool followed = CamMode != 1 && ValidActor(FollowActor);
    if (CamMode == 1) {
        GlideCamera(LiveCamera, FreeCamera);
    } else if (followed) {
        // The shown set-up carries the glide from pass to pass, so a cut made
        // by the trigger logic (or a two-shot) shows at once.
        LiveCamera = ShownSetup[FollowActor];
        GlideCamera(LiveCamera, ViewSetup[FollowActor]);
        // Stored back, or the next pass would start again from the same place.
        ShownSetup[FollowActor] = LiveCamera;
    }
    ApplyLiveCamera();
}

void ApplyLiveCamera() {
    if (!Engine.QX_SetCamera) return;
    QX_SetCamera(LiveCamera.CamX, LiveCamera.CamY, LiveCamera.CamZ, LiveCamera.CamPitch, LiveCamera.CamHeading);
}

}  // namespace kelvo
