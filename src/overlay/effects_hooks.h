// What the frame draws of the island's effects, at their places in
// RenderScene: particles, rain, footprints, wet prints, each character's
// water, and the omni lights (the room's lamps, the carried light). The
// effects' tables and rules are the behaviour layer's
// (behaviour/effect_state.h); the book, the computer screen and the crystals
// are drawn by render_book.h, render_computer.h and render_hunt.h.
#pragma once

#include "behaviour/effect_state.h"

namespace kelvo {

// The room's omni lights in slots 1..7, the carried light in slot 0
// (render_omni_lights.cpp).
void DrawOmniLights();

// Every live particle as a sprite; fireflies only at sunset and night.
void DrawEffectParticles();
// The rain drops round the viewer, falling or splashing; each moves on.
void DrawRain();
// A drop starts again above the viewer; ResetRain does so for all of them
// (before the first frame).
void ResetRainDrop(RainDrop& drop);
void ResetRain();
// The prints of the room on screen; a wet print fades by a tick a frame.
void DrawFootprints();
void DrawWetPrints();
// Character a's splash mesh, ripples and splashes, which then move on.
void DrawWaterEffects(int a);

}  // namespace kelvo
