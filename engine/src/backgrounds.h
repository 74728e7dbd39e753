// Full-screen pictures (".jpg", ".bmp", ".png"), drawn behind everything in
// the 640 x 480 layout. Pictures are decoded when loaded, headless too, so a
// missing or broken file fails at QX_LoadBkg in either mode.
#pragma once

namespace kelvo::qx {

// The program keeps its pictures in slots 0 and 100..102.
inline constexpr int kBackgroundSlots = 256;

// Size of the picture in a slot; false when the slot is empty.
bool BackgroundSize(int slot, int& width, int& height);

}  // namespace kelvo::qx
