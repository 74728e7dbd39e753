#include "runtime/camera_control.h"

// The free camera and pointer actions arrive with the interaction work.
namespace kelvo {

void Initialize3D() {}
void ClearCameraKeys() {}
void CameraInput() {}
void MoveFreeCamera() {}

}  // namespace kelvo
