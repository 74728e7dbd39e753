/*
 * Prepares lens, light and overlay materials at start-up and turns the camera keys of each frame
 * into camera changes. CameraInput keeps the previous codes beside the new ones, so a click acts
 * once, when its code first appears.
 */
#include "session/camera_control.h"

#include "core/run_state.h"
#include "platform/engine_binding.h"
#include "session/camera_keys.h"
#include "session/free_camera.h"
#include "session/icon_bar.h"
#include "session/pointer_actions.h"
#include "world/room_lists.h"
#include "world/world_records.h"

namespace kelvo {

namespace {

void SetMaterial(const char* name, const char* p1, const char* p2, const char* p3 = nullptr) {
    const int mat = QX_GetMatNum(name);
    // A number of zero or below counts as "no such material", and its properties are left alone.
    if (mat <= 0) return;
    QX_SetMatProperty(mat, p1);
    QX_SetMatProperty(mat, p2);
    if (p3) QX_SetMatProperty(mat, p3);
}

}  // namespace

void Initialize3D() {
    // The factor is 1/772, so a projection depth of 772 gives a scale of 1.
    OverlayScale = ProjectionDepth * 0.0012953368f;
    QX_SetFOV(0.7853982f);
    QX_SetLightVector(CurrentLight.DirX, CurrentLight.DirY, CurrentLight.DirZ);
    QX_SetAmbientLight(CurrentLight.Ambient);

    static const char* const kIcons[][2] = {{"cam_01", "cam_01b"},    {"cameo_1a", "cameo_1b"},
                                            {"cameo_3a", "cameo_3b"}, {"cameo_4a", "cameo_4b"},
                                            {"cameo_2a", "cameo_2b"}, {"cameo_5a", "cameo_5b"}};
    for (const auto& icon : kIcons) {
        SetMaterial(icon[0], "blend 1", "noclip 1");
        SetMaterial(icon[1], "blend 2", "noclip 1");
    }
    SetMaterial("mouse_01", "blend 2", "noclip 1");
    SetMaterial("mouse_02", "blend 1", "noclip 1", "color 1 1 0");
    IconBar = IconBarState{};
}

void ClearCameraKeys() {
    CamDir = PrevCamDir = CamMod = PrevCamMod = 0;
    MouseLook = false;
}

void CameraInput() {
    PrevCamDir = CamDir;
    PrevCamMod = CamMod;
    const CameraKeys keys = ReadCameraKeys();
    CamDir = keys.dir;
    CamMod = keys.mod;
    PointerActions();
    // Runs only on the change into mode 1; repeating it while walking would put the camera back at
    // its start position.
    if (CamDir != CAMDIR_NONE && CamMode != 1) {
        SetFollowedFarPlane();
        CamMode = 1;
        EnterFreeCamera();
    }
    // ReadCameraKeys returns neither click code, so these two tests must stay below
    // PointerActions.
    if (CamMod == CAMMOD_WORLD_CLICK && PrevCamMod != CAMMOD_WORLD_CLICK) ActOnPicked();
    if (CamMod == CAMMOD_CAMERA_CLICK && PrevCamMod != CAMMOD_CAMERA_CLICK) ToggleCamera();
}

}  // namespace kelvo
