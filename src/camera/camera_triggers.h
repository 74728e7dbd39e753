// Choosing and applying the camera trigger a character stands in.
#pragma once

namespace kelvo {

// Height test shared by the trigger areas: true when h is 10000.0 (any height)
// or y lies within r of h.
bool HeightOK(float y, float r, float h);

// The first camera trigger of the room's list (highest priority first) that
// may take over the camera of `actindex` where it stands, or 0.
int FindCameraTrigger(int actindex);

}  // namespace kelvo
