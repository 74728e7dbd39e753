// The per-character cameras and the live camera that glides between them.
#pragma once

namespace kelvo {

void StartCameras();
void InitCameras();
void UpdateCharacterCameras();
void SmoothCamera();
// The followed character's shown set-up and the free camera become copies of
// its view set-up, and the far plane follows it.
void CutToFollowedCamera();
void UpdateWalkAreas();
void UpdateOmniTriggers();

}  // namespace kelvo
