// What kelvo-view shows: one object in slot 0, seen by a camera that circles
// its centre, with the object's animation played or stepped frame by frame.
#pragma once
#include <iosfwd>

namespace kelvo::view {

inline constexpr int kViewSlot = 0;

struct OrbitView {
    float centre[3] = {0, 0, 0};
    float radius = 1.0f;   // of the object's bounding sphere
    float heading = 0.0f;  // radians around the vertical axis
    float pitch = 0.4f;    // radians, positive looks down on the object
    float zoom = 1.0f;     // distance factor
    int frame = 0;
    int frameCount = 0;  // 0: the object has no animation
    bool playing = false;
};

// Loads the object (and its animation when animationFile is given) into slot 0
// and frames it; false when the object cannot be loaded.
bool LoadView(const char* objectFile, const char* animationFile, OrbitView& view);

// Node numbers and names, material names and the animation's length.
void ListContents(const OrbitView& view, std::ostream& out);

// Turns the camera by the given angles (radians), keeping the pitch short of straight up or down.
void Orbit(OrbitView& view, float heading, float pitch);

// Moves the animation on by one frame, wrapping at its end.
void StepFrame(OrbitView& view);

// Clears the screen and draws the object, lit from above and in front of the camera.
void DrawView(const OrbitView& view);

}  // namespace kelvo::view
