// The heads-up icons: the view icon at the top right (the followed character,
// or the camera while the free camera is on) and the character icon bar that
// slides down from the top edge.
#pragma once

#include "core/render_state.h"

namespace kelvo {

// The icon bar (`IconBar`, core/render_state.h) is moved by the pointer
// handling (IconBarStep) and drawn here at its position.

// Icon materials of a character: layer 'a' is the picture, layer 'b' its
// darkening outline; 0 for a character without an icon.
int ActorIconMaterial(int actindex, char layer);

// Layout x of the centre of icon k (1-based) of n on the bar.
int IconBarX(int k, int n);

void DrawHudIcons();

}  // namespace kelvo
