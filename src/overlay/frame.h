// Drawing of each frame and picking of the object under the pointer, as the
// main loop calls them.
#pragma once
#include "overlay/picking.h"

namespace kelvo {

// Font material numbers for text drawing, remembered at start-up.
inline int FontMaterial[4] = {};

// Start-up: the engine's fonts 0, 1 and 3 and their materials (FontMaterial).
void CreateFonts();

// What the screen shows this frame: a scene's full-screen picture, a menu,
// the computer, or the room.
void DrawFrame();

// Main loop: the pointer label in white (interactive mode, outside the hunt).
void DrawPointerLabel();
// Frame update: a click on the picked object. The click itself is dispatched
// by the camera controls (they read PickedObject); nothing is left to do here.
void HandlePickedClick();
// End of every main-loop pass: the frame sprite list is empty again.
void ResetShadowSpriteCount();

}  // namespace kelvo
