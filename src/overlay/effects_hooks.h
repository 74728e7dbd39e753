// What the frame draws for the effects of other subsystems, at its places in
// RenderScene: particles, rain, prints and water effects come from the effects
// service (core/environment.h). The room's omni lights are the renderer's own;
// the book, the computer screen and the crystals are drawn by render_book.h,
// render_computer.h and render_hunt.h from the activities' state.
#pragma once

#include "core/environment.h"

namespace kelvo {

// The glow of the room's omni lights (render_omni_lights.cpp).
void DrawOmniLights();

}  // namespace kelvo
