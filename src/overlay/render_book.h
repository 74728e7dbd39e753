// The open book drawn as a 3D object in front of the camera, gliding in and
// swaying gently while it is read.
#pragma once

namespace kelvo {

// The book object as the book reader sets it up: the distance it glides from
// and to, and the material and colour the picked object lends its cover.
struct BookObjectState {
    float Distance = 150.0f;
    float Target = 48.0f;
    int Material = 0;  // 0 = the cover keeps its own colour
    float R = 1.0f;
    float G = 1.0f;
    float B = 1.0f;
};
inline BookObjectState BookObject;

// Sway phase; it advances on every drawn frame and is never reset.
inline float BookSwayPhase = 0.0f;

// Engine slot of the book mesh.
inline constexpr int kBookSlot = 7;

// Where the book goes for a camera: its centre `distance` ahead of the eye,
// and the turns (about y, then about x) that carry the eye's frame at the
// origin (looking along +z, y down) into the camera's.
struct BookPlacement {
    float x, y, z;
    float turnY, turnX;
};
BookPlacement PlaceBook(float camX, float camY, float camZ, float pitch, float heading, float distance);

void DrawBookObject();

}  // namespace kelvo
