#include "sound_position.h"

#include <algorithm>
#include <cmath>

#include "projection.h"

namespace kelvo::qx {

StereoGain PlaceSound(const Camera& listener, float x, float y, float z) {
    const float d[3] = {x - listener.x, y - listener.y, z - listener.z};
    const float distance = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    const EyeAxes axes = AxesOf(listener);
    // The eye's right axis lies in the floor plane: how far to the side the
    // sound is, as the sine of its angle from straight ahead (or behind).
    const float across = d[0] * axes.right[0] + d[1] * axes.right[1] + d[2] * axes.right[2];
    const float side = distance > 1.0f ? std::clamp(across / distance, -1.0f, 1.0f) : 0.0f;
    const float fade = distance > kFullVolumeDistance ? kFullVolumeDistance / distance : 1.0f;
    return {fade * std::min(1.0f, 1.0f - kPanWidth * side), fade * std::min(1.0f, 1.0f + kPanWidth * side)};
}

}  // namespace kelvo::qx
