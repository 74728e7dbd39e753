// The mouse pointer, drawn as two overlay sprites (outline and arrow) whose
// arrow points away from the screen centre.
#pragma once

namespace kelvo {

// Roll of the arrow at a layout point.
float PointerRoll(int x, int y);

// Draws the pointer at (MouseX, MouseY) unless text is being typed.
void DrawPointer();

}  // namespace kelvo
