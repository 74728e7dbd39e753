// The crystal hunt on screen: the spinning crystals of the spots in play, red
// for the hero and blue for the user, and the two scores at the top left
// (activities/crystal_hunt.h).
#pragma once

namespace kelvo {

// Engine slot of the crystal mesh.
inline constexpr int kCrystalSlot = 8;
// The crystals' turn about the vertical; it advances 2 pi / 70 on every
// frame with a logic tick.
inline float CrystalSpin = 0.0f;

// The crystals in play in the current room (part of the frame's list).
void DrawCrystals();
// "Pelto Hunt!", the user's score and the hero's.
void DrawHuntScore();

}  // namespace kelvo
