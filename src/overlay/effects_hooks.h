// What the frame draws for the effects and activities of other subsystems, at
// its places in RenderScene. Until those subsystems draw something, these are
// empty; each takes over its routine here when it arrives.
#pragma once

namespace kelvo {

// Effect particles, rain, omni light glows, footprints, wet prints and the
// water effects of one character.
void DrawEffectParticles();
void DrawRain();
void DrawOmniLights();
void DrawFootprints();
void DrawWetPrints();
void DrawWaterEffects(int actindex);

// The crystals of the hunt, the computer screen, the book as screen text and
// the hunt's score lines.
void DrawCrystals();
void DrawComputer();
void DrawBookSubtitles();
void DrawHuntScore();

}  // namespace kelvo
