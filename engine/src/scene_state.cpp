/*
 * Holds the one SceneState that the setters below write and the projection queries read through
 * Scene(). The setters for field of view, far plane, light direction and omni slots ignore values
 * they cannot use and keep the earlier ones. QX_SetCamera switches tracking off, so a track point
 * has to be set after it.
 */
#include "scene_state.h"

#include <algorithm>
#include <cmath>

#include "qx/qx.h"

namespace kelvo::qx {

// Built on the first call, so code that runs during static initialisation can use it too.
SceneState& Scene() {
    static SceneState scene;
    return scene;
}

void ResetScene() {
    Scene() = SceneState{};
}

}  // namespace kelvo::qx

using namespace kelvo::qx;

extern "C" {

QX_EXPORT void QX_SetCamera(float x, float y, float z, float pitch, float heading) {
    Camera& camera = Scene().camera;
    camera.x = x;
    camera.y = y;
    camera.z = z;
    camera.pitch = pitch;
    camera.heading = heading;
    camera.tracking = false;
}

QX_EXPORT void QX_SetCameraTrack(float x, float y, float z) {
    Camera& camera = Scene().camera;
    camera.tracking = true;
    camera.trackX = x;
    camera.trackY = y;
    camera.trackZ = z;
}

// The projection divides by the tangent of half this angle. NaN fails the test below and is
// ignored as well.
QX_EXPORT void QX_SetFOV(float radians) {
    // A field of view outside (0, pi) has no perspective projection.
    if (!(radians > 0.01f && radians < 3.1f)) return;
    Scene().camera.fieldOfView = radians;
}

QX_EXPORT void QX_SetFarPlaneEx(float fogStart, float fogEnd, float depth) {
    SceneState& scene = Scene();
    scene.fogStart = fogStart;
    scene.fogEnd = fogEnd;
    // A depth of 0.5 or less changes the fog alone.
    scene.farPlane = depth > kNearPlane ? depth : scene.farPlane;
}

QX_EXPORT void QX_SetFogColor(float r, float g, float b) {
    SceneState& scene = Scene();
    scene.fogRed = r;
    scene.fogGreen = g;
    scene.fogBlue = b;
}

QX_EXPORT void QX_SetAmbientLight(float ambient) {
    Scene().ambient = std::max(ambient, 0.0f);
}

QX_EXPORT void QX_SetLightVector(float x, float y, float z) {
    const float length = std::sqrt(x * x + y * y + z * z);
    if (!(length > 0.0f)) return;  // a null direction lights nothing; keep the last one
    SceneState& scene = Scene();
    // Stored at unit length: (0, 3, 4) becomes (0, 0.6, 0.8).
    scene.lightX = x / length;
    scene.lightY = y / length;
    scene.lightZ = z / length;
}

QX_EXPORT void QX_SetLightColor(float r, float g, float b) {
    SceneState& scene = Scene();
    scene.lightRed = r;
    scene.lightGreen = g;
    scene.lightBlue = b;
}

QX_EXPORT void QX_EnableOmni(int slot, float x, float y, float z, float r, float g, float b, float range) {
    if (slot < 0 || slot >= kOmniLightCount) return;
    // Replaces the whole slot, so nothing of an earlier light remains.
    Scene().omni[static_cast<size_t>(slot)] = OmniLight{true, x, y, z, r, g, b, range};
}

QX_EXPORT void QX_DisableOmni(int slot) {
    if (slot < 0 || slot >= kOmniLightCount) return;
    Scene().omni[static_cast<size_t>(slot)].on = false;
}

}  // extern "C"
