// What the left and right mouse buttons do: character icons, the camera
// button, the book and computer buttons, and the object under the pointer.
#pragma once

namespace kelvo {

// A screen area in the 640 x 480 layout; a point on the edge is inside.
struct ScreenArea {
    int left, right, top, bottom;
    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

inline constexpr ScreenArea kCameraButton{578, 640, 0, 48};
inline constexpr ScreenArea kBookButtons[3] = {{135, 235, 40, 120}, {328, 396, 353, 414}, {408, 474, 352, 418}};
inline constexpr ScreenArea kComputerButtons[8] = {{560, 640, 434, 480}, {0, 63, 0, 64},      {64, 118, 0, 64},
                                                   {134, 191, 0, 64},    {0, 117, 434, 480},  {118, 220, 434, 480},
                                                   {221, 321, 434, 480}, {322, 432, 434, 480}};

// The button (1-based) of a table under a point, 0 when none.
int ButtonAt(const ScreenArea* areas, int count, int x, int y);

// The pointer actions of one frame (nothing while a line is typed or the hunt runs).
void PointerActions();
// Sends the followed character to the object under the pointer to use it.
void ActOnPicked();
// Character camera <-> free camera (ignored while a book is open).
void ToggleCamera();
// Makes another character the followed one.
void SwitchToCharacter(int actindex);

}  // namespace kelvo
