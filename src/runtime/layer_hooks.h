// Start-up wiring of the calls that lower layers make upwards: each lower
// layer owns a small table of entries (RoomHooks, BehaviourHooks), and this
// fills them with the routines of the layers above.
#pragma once

namespace kelvo {

// Fills every upward entry: the renderer's room hooks, the free camera's, the
// cameras' and the main loop's. Called once by `Initialize` before the first
// room is loaded; tests that run the program's own wiring call it too.
void InstallLayerHooks();

}  // namespace kelvo
