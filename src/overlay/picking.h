// Pointer picking: which object lies under the mouse pointer.
#pragma once
#include "behaviour/picked_object.h"
#include "world/world_records.h"

namespace kelvo {

// Objects this far from the camera or farther are never picked.
inline constexpr float kPickRange = 800.0f;

// The object under layout point (x, y): the first entry of the room's object
// box list (characters come first) that is Pickable and Active, lies within
// kPickRange of the camera and whose pick circle on the screen holds the
// point; 0 when there is none.
int PickObject(int x, int y);

// Every frame, unless the book or the computer is open: the picked object,
// its copy, and the pointer's colour (green over an object, yellow elsewhere).
void UpdatePickedObject();

// The pick sphere of an object: for a character its middle and half its
// height, for another object the first corner of its box at walking height
// and the box's width along x.
struct PickSphere {
    float x, y, z;
    float radius;
};
PickSphere PickSphereOf(int objnr, const float* boxQuad);

}  // namespace kelvo
