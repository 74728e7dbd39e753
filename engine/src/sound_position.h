// Where a positioned sound is heard from: the camera the program last set is
// the listener. A sound to the listener's right is louder on the right and
// softer on the left (never silent there), and a sound farther away than a
// few metres fades with its distance.
#pragma once
#include "scene_state.h"

namespace kelvo::qx {

// Full volume up to this distance (engine units, about six metres); beyond
// it the gain falls as this distance over the sound's distance.
inline constexpr float kFullVolumeDistance = 400.0f;
// How far a sound at the very side moves towards that side: the far channel
// keeps 1 - kPanWidth of the volume.
inline constexpr float kPanWidth = 0.7f;

struct StereoGain {
    float left = 1.0f, right = 1.0f;
};

StereoGain PlaceSound(const Camera& listener, float x, float y, float z);

}  // namespace kelvo::qx
