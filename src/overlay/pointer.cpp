/*
 * Queues the mouse pointer as two sprites sharing one position and roll, with the overlay feature
 * on just for them.
 */
#include "overlay/pointer.h"

#include <cmath>

#include "core/input_state.h"
#include "overlay/render_floor.h"
#include "platform/engine_binding.h"
#include "world/world_records.h"

namespace kelvo {

namespace {

constexpr int kFeatureOverlaySprites = 2;
constexpr float kPointerSize = 40.0f;
constexpr float kPointerRadius = 1.0f;
constexpr float kPointerAmbience = 5.0f;

}  // namespace

float PointerRoll(int x, int y) {
    // Straight above the centre, atan2(0, -240) is pi and the roll 0; at the right edge,
    // atan2(320, 0) is pi/2 and the roll pi/2; straight below, it is pi.
    return kPi - std::atan2(static_cast<float>(x - 320), static_cast<float>(y - 240));
}

void DrawPointer() {
    if (InputLen != 0) return;
    const float x = static_cast<float>(MouseX), y = static_cast<float>(MouseY);
    const float roll = PointerRoll(MouseX, MouseY);
    QX_Enable(kFeatureOverlaySprites);
    for (const char* layer : {"mouse_01", "mouse_02"})
        QX_AddSprite(QX_GetMatNum(layer), 0, x, y, ProjectionDepth, roll, kPointerSize, kPointerSize, kPointerRadius,
                     kPointerAmbience);
    QX_Disable(kFeatureOverlaySprites);
}

}  // namespace kelvo
