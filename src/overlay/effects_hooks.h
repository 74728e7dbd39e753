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

// One particle effect of a background sprite (kind not 0) at its place, with
// the sprite's effect parameter, flag and three further parameters.
void DrawSpriteEffect(int kind, float x, float y, float z, int param, bool flag, int a, int b, int c);
// A room change ends the screen effects still running in the old room.
void ClearScreenEffects();

// The crystals of the hunt, the computer screen, the book as screen text and
// the hunt's score lines.
void DrawCrystals();
void DrawComputer();
void DrawBookSubtitles();
void DrawHuntScore();

}  // namespace kelvo
