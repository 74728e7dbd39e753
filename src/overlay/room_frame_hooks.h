// How a room load and the background sprite animation reach the renderer and
// the other subsystems above the world: each entry of RoomHooks gets its
// owner's routine here, once at start-up, before the first room is loaded.
#pragma once

namespace kelvo {

// Background sprite entry k as a kind-3 sprite in frame sprite slot k, with
// the material of its current frame and its owner's shadow flag.
void SubmitBkgSprite(int k);
// One particle effect of background sprite entry k, at the sprite's place.
void DrawBkgSpriteEffect(int k);

// Fills the RoomHooks entries of the renderer, the room materials, the
// movement (the followed actor's own box) and the refresh.
void InstallRoomHooks();

}  // namespace kelvo
