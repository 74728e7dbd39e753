#include "runtime/character_cameras.h"

// Camera set-ups and triggers arrive with the camera work.
namespace kelvo {

void StartCameras() {}
void InitCameras() {}
void UpdateCharacterCameras() {}
void SmoothCamera() {}
void CutToFollowedCamera() {}
void UpdateWalkAreas() {}
void UpdateOmniTriggers() {}

}  // namespace kelvo
