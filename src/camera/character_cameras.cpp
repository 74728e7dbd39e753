/*
 * Copies whole camera set-ups between the trigger records, the per-character tables, the free
 * camera and the live one at the moments when a view starts over or cuts. StartCameras runs before
 * InitCameras, which replaces the same set-ups except LiveCamera, so the live camera is left to
 * glide to the new target. The functions here that write the per-character tables grow them to
 * ActorMax first.
 */
#include "camera/character_cameras.h"

#include "core/run_state.h"
#include "platform/engine_binding.h"

namespace kelvo {

namespace {

// The camera that every character starts with after the loading screen.
constexpr int kInitialCameraRecord = 10;

bool ValidTrigger(int t) {
    // Record 0 means none, and the index must lie within both CamTriggerMax and the real size of
    // the table.
    return t >= 1 && t <= CamTriggerMax && t < static_cast<int>(CamTrigger.size());
}

template <typename T>
void GrowTo(std::vector<T>& table, size_t size) {
    if (table.size() < size) table.resize(size);
}

}  // namespace

void SizeCharacterCameras() {
    // One slot more than ActorMax because slot 0 is kept; a negative ActorMax counts as 0, so slot
    // 0 exists.
    const size_t size = static_cast<size_t>(ActorMax > 0 ? ActorMax : 0) + 1;
    GrowTo(ViewSetup, size);
    GrowTo(ShownSetup, size);
    GrowTo(CurrentTrigger, size);
    GrowTo(RevertPending, size);
    GrowTo(SavedSetup, size);
    GrowTo(SavedTrigger, size);
    GrowTo(WalkArea, size);
}

void StartCameras() {
    SizeCharacterCameras();
    const CameraSetup start = ValidTrigger(StartCamera) ? CameraSetup(CamTrigger[StartCamera]) : CameraSetup{};
    FreeCamera = start;
    LiveCamera = start;
    FreeCameraFloor = QX_GetFloor(0, start.CamX, start.CamY, start.CamZ);
    for (size_t a = 1; a < ViewSetup.size(); ++a) {
        ViewSetup[a] = start;
        ShownSetup[a] = start;
        RevertPending[a] = 0;
        CurrentTrigger[a] = 0;
        SavedTrigger[a] = 0;
        WalkArea[a] = 0;
    }
    BkgMode = 0;
}

void InitCameras() {
    SizeCharacterCameras();
    // Without a tenth record the start camera copies stay.
    if (!ValidTrigger(kInitialCameraRecord)) return;
    const CameraSetup initial = CamTrigger[kInitialCameraRecord];
    FreeCamera = initial;
    for (size_t a = 1; a < ViewSetup.size(); ++a) {
        ViewSetup[a] = initial;
        ShownSetup[a] = initial;
    }
}

void CutToFollowedCamera() {
    SizeCharacterCameras();
    if (FollowActor < 1 || FollowActor >= static_cast<int>(ViewSetup.size())) return;
    const CameraSetup& view = ViewSetup[FollowActor];
    ShownSetup[FollowActor] = view;
    FreeCamera = view;
    FreeCameraFloor = QX_GetFloor(0, view.CamX, view.CamY - 10.0f, view.CamZ);
    QX_SetFarPlaneEx(view.FarA, view.FarB, ProjectionDepth);
}

void CamerasAfterRoomLoad(bool follows) {
    // Must come first: the fog and far plane below are read from the view set-up that this call
    // refreshes.
    ResetCharacterCameras();
    if (follows && FollowActor < static_cast<int>(ViewSetup.size())) {
        const CameraSetup& view = ViewSetup[FollowActor];
        QX_SetFogColor(view.FogR, view.FogG, view.FogB);
        QX_SetFarPlaneEx(view.FarA, view.FarB, ProjectionDepth);
    }
    UpdateOmniTriggers();
}

}  // namespace kelvo
