// Camera keys, the free camera and pointer actions.
#pragma once

namespace kelvo {

inline float FreeCameraConstant[5] = {};

void Initialize3D();
void ClearCameraKeys();
void CameraInput();
void MoveFreeCamera();

}  // namespace kelvo
