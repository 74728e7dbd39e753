// The per-character cameras and the live camera that glides between them.
//
// Every character carries a camera set-up that the camera triggers of the room
// steer (`ViewSetup`) and the set-up shown while the user follows it
// (`ShownSetup`), which glides towards the first. The frame is drawn from
// `LiveCamera`. The per-character tables are indexed by actor slot 1..ActorMax;
// slot 0 exists and stays unused, so `ViewSetup[FollowActor]` is always a valid
// read even before a character is followed.
#pragma once
#include <cstdint>
#include <vector>

#include "world/world_records.h"

namespace kelvo {

// Grows (never shrinks) the per-character tables to hold slots 0..ActorMax.
void SizeCharacterCameras();

// Start-up, before the first frame: every set-up, the free camera and the live
// camera become record `StartCamera`; the trigger state is cleared.
void StartCameras();
// Start-up, after the colour catch-up: the free camera and every character's
// set-ups become `CamTrigger` record 10 (left as they are when there is none).
void InitCameras();

// Every main-loop pass: the camera of every present character follows its
// triggers (nothing while a scene overrides the camera).
void UpdateCharacterCameras();
// One character's camera: its type step, then the trigger it stands in.
void UpdateCharacterCamera(int actindex);
// At a room change, after the room's lists are built: every character takes the
// set-up of the trigger it stands in, and its shown camera cuts to it.
void ResetCharacterCameras();

// Every main-loop pass: the live camera glides a tenth of the way towards the
// followed character's set-up (or the free camera) and goes to the engine.
void SmoothCamera();
// Hands `LiveCamera` to the engine.
void ApplyLiveCamera();

// The followed character's shown set-up and the free camera become copies of
// its view set-up, and the far plane follows it.
void CutToFollowedCamera();

// After a room load: the cameras start over, and when the followed actor was
// the one that changed rooms, the fog and far plane follow its view at once.
void CamerasAfterRoomLoad(bool follows);

// Every frame: the walk-effect box of every character, and the inside state of
// the room's triggered omni lights against the followed character.
void UpdateWalkAreas();
void UpdateOmniTriggers();

// ---------------------------------------------------------------- as one value
// The camera values above as one value; starting over is assigning a fresh
// CameraState{}.
struct CameraState {
    // The camera the frame is drawn from; `SmoothCamera` hands it to the engine
    // with QX_SetCamera(CamX, CamY, CamZ, CamPitch, CamHeading).
    CameraSetup LiveCamera;
    // The free camera (position, CamPitch, CamHeading) and the floor height under it.
    CameraSetup FreeCamera;
    float FreeCameraFloor = 0.0f;
    // Copied from the last camera trigger applied: 0 draw the room's background
    // picture behind the scene, 1 clear the screen to a colour.
    int BkgMode = 0;
    // Set by a scene's camera instruction: the trigger logic stands still for every
    // character while the scene steers the followed character's set-up.
    bool CameraOverride = false;
    // Per character (actor slot 1..ActorMax; slot 0 exists and stays unused).
    std::vector<CameraSetup> ViewSetup = std::vector<CameraSetup>(1);  // what the triggers compute (the target)
    std::vector<CameraSetup> ShownSetup =
        std::vector<CameraSetup>(1);  // what is shown while followed; glides towards ViewSetup
    // `CamTrigger` record last applied; 0 = none, which counts as a trigger
    // without group and without cut.
    std::vector<int> CurrentTrigger = std::vector<int>(1);
    // The set-up and trigger in force when a trigger with `Revert` was entered.
    std::vector<uint8_t> RevertPending = std::vector<uint8_t>(1);
    std::vector<CameraSetup> SavedSetup = std::vector<CameraSetup>(1);
    std::vector<int> SavedTrigger = std::vector<int>(1);
    // `WalkEffect` record the character stands in, 0 = none.
    std::vector<int> WalkArea = std::vector<int>(1);
};

inline CameraState TheCameras;

// The fields under the names the code uses.
inline auto& LiveCamera = TheCameras.LiveCamera;
inline auto& FreeCamera = TheCameras.FreeCamera;
inline auto& FreeCameraFloor = TheCameras.FreeCameraFloor;
inline auto& BkgMode = TheCameras.BkgMode;
inline auto& CameraOverride = TheCameras.CameraOverride;
inline auto& ViewSetup = TheCameras.ViewSetup;
inline auto& ShownSetup = TheCameras.ShownSetup;
inline auto& CurrentTrigger = TheCameras.CurrentTrigger;
inline auto& RevertPending = TheCameras.RevertPending;
inline auto& SavedSetup = TheCameras.SavedSetup;
inline auto& SavedTrigger = TheCameras.SavedTrigger;
inline auto& WalkArea = TheCameras.WalkArea;

}  // namespace kelvo
