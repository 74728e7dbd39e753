// How a room load and the background sprite animation reach the renderer:
// its entries of RoomHooks get their routines here, once at start-up, before
// the first room is loaded (the program's drawing installs them).
#pragma once

namespace kelvo {

// Background sprite entry k as a kind-3 sprite in frame sprite slot k, with
// the material of its current frame and its owner's shadow flag.
void SubmitBkgSprite(int k);

// Fills the RoomHooks entries of the renderer: the background sprites and
// the room's materials (the sprites' effects are the effects service's).
void InstallRoomHooks();

}  // namespace kelvo
