// Camera, light and fog settings as the program last gave them. The drawing
// reads them at QX_DrawObjects; the projection queries read the camera at once.
#pragma once
#include <array>

namespace kelvo::qx {

// Horizontal field of view the program starts with: a quarter turn's half.
inline constexpr float kDefaultFieldOfView = 0.7853982f;
// Points nearer to the eye than this along the view direction are not projected.
inline constexpr float kNearPlane = 0.5f;
inline constexpr int kOmniLightCount = 9;

struct Camera {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float pitch = 0.0f;                       // radians, positive looks down
    float heading = 0.0f;                     // radians, 0 looks towards -z, pi/2 towards +x
    float fieldOfView = kDefaultFieldOfView;  // horizontal, radians
    bool tracking = false;                    // QX_SetCameraTrack: look at the track point instead
    float trackX = 0.0f, trackY = 0.0f, trackZ = 0.0f;
};

struct OmniLight {
    bool on = false;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float red = 0.0f, green = 0.0f, blue = 0.0f;
    float range = 0.0f;
};

struct SceneState {
    Camera camera;
    float fogStart = 1000.0f, fogEnd = 2000.0f, farPlane = 2000.0f;
    float fogRed = 0.0f, fogGreen = 0.0f, fogBlue = 0.0f;
    float ambient = 0.3f;                               // 0..1
    float lightX = 0.0f, lightY = 1.0f, lightZ = 0.0f;  // direction the light travels (down by default)
    float lightRed = 1.0f, lightGreen = 1.0f, lightBlue = 1.0f;
    std::array<OmniLight, kOmniLightCount> omni{};
};

SceneState& Scene();

// Back to the start values (QX_Exit).
void ResetScene();

}  // namespace kelvo::qx
