#include "world/day_fog.h"

#include <cstddef>

namespace kelvo {

std::array<float, 3> DayFogColour(float r, float g, float b, int phase, bool raining) {
    static constexpr std::array<std::array<float, 3>, 5> kTint = {{
        {1.0f, 1.0f, 1.0f},    // no phase yet
        {1.0f, 0.85f, 0.75f},  // sunrise
        {1.0f, 1.0f, 1.0f},    // day
        {1.0f, 0.7f, 0.55f},   // sunset
        {0.25f, 0.3f, 0.45f},  // night
    }};
    const auto& t = kTint[phase >= 1 && phase <= 4 ? static_cast<std::size_t>(phase) : 0];
    std::array<float, 3> c = {r * t[0], g * t[1], b * t[2]};
    if (raining) {
        // Half way to a grey of the colour's own brightness.
        const float grey = (c[0] + c[1] + c[2]) / 3.0f;
        for (float& v : c) v = (v + grey) * 0.5f;
    }
    return c;
}

}  // namespace kelvo
