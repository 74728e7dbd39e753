// The heads-up icons: the view icon at the top right (the followed character,
// or the camera while the free camera is on) and the character icon bar that
// slides down from the top edge.
#pragma once

namespace kelvo {

// The icon bar as the camera controls run it: shown while the pointer is near
// the top edge, sliding between Position -40 (closed) and 0 (open), with the
// icon under the pointer highlighted.
struct IconBarState {
    bool Shown = false;
    bool Opening = false;
    int Position = -40;
    float Speed = 0.0f;
    float Acceleration = 0.0f;
    int Highlighted = 0;  // actor whose icon is under the pointer; 0 = none
};
inline IconBarState IconBar;

// Icon materials of a character: layer 'a' is the picture, layer 'b' its
// darkening outline; 0 for a character without an icon.
int ActorIconMaterial(int actindex, char layer);

// Layout x of the centre of icon k (1-based) of n on the bar.
int IconBarX(int k, int n);

void DrawHudIcons();

}  // namespace kelvo
