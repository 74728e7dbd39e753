// Start-up wiring of the calls that lower layers make upwards: each lower
// layer owns a small table of entries (RoomHooks, BehaviourHooks), and this
// fills them with the routines of the layers above.
#pragma once

namespace kelvo {

// Fills every upward entry: the movement's, the scheduler's, the effects',
// the free camera's, the cameras', the main loop's, the conversation's, the
// sound's and the activities', then asks the installed drawing (session/frame_drawing.h) for
// its own. Called once by `Initialize` before the first room is loaded; tests
// that run the program's own wiring call it too, after installing the
// program's drawing when they check what the drawing fills.
void InstallLayerHooks();

}  // namespace kelvo
