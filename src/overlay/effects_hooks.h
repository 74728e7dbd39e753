// What the frame draws for the effects and activities of other subsystems, at
// its places in RenderScene: particles, rain, prints and water effects come
// from the effects service, the crystals, the computer screen and the book's
// screen text from the activities (core/environment.h). The room's omni
// lights are the renderer's own.
#pragma once

#include "core/environment.h"

namespace kelvo {

// The glow of the room's omni lights (render_omni_lights.cpp).
void DrawOmniLights();

}  // namespace kelvo
