// Camera keys, the free camera and pointer actions as the main loop sees them.
#pragma once

namespace kelvo {

// Walk step, fast walk step, wall probe distance, eye offset, largest floor
// step (indexed by FreeCameraConstants in session/free_camera.h).
inline float FreeCameraConstant[5] = {15.0f, 30.0f, 80.0f, 130.0f, 50.0f};
// Overlay sprites are sized for a 772-unit projection depth.
inline float OverlayScale = 1.0f;

void Initialize3D();
void ClearCameraKeys();
void CameraInput();
// Every frame while the free camera is active.
void FreeCameraMove();

}  // namespace kelvo
