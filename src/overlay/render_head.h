// Head turning: a character's "Z_HEAD" node turns gradually towards the point
// it looks at, within the limits of a neck, and eases back to rest.
#pragma once

namespace kelvo {

// The head pose of one character as the frame last drew it. It changes only
// while the character is drawn.
struct HeadState {
    bool Turned = false;
    float Yaw = 0.0f;    // radians, 0 = straight ahead
    float Pitch = 0.0f;  // radians, 0 = level
    float Blend = 0.0f;  // 0..1: how much of the wanted turn is shown
    int Object = 0;      // the LookObject the head last turned to
};

// Neck limits around the straight-ahead yaw (pi) and level pitch (pi/2).
inline constexpr float kHeadYawMin = 2.556903f;
inline constexpr float kHeadYawMax = 3.7262826f;
inline constexpr float kHeadPitchMin = 0.7853964f;
inline constexpr float kHeadPitchMax = 2.3561964f;
// Blend gained per drawn frame, and the deflection below which a relaxing head is at rest.
inline constexpr float kHeadStep = 0.09817477f;  // pi/32

// Turns the head of actor a (engine slot `slot`, head node `node`) towards
// its LookPoint. A target 90 degrees or more to the side, straight above or
// straight below relaxes the head instead.
void HeadTurn(int a, int slot, int node, HeadState& head);

// Eases a turned head back (80% of its angles per call) and releases the node
// once both angles are below pi/32; an unturned head takes the new LookObject at once.
void HeadRelax(int a, int slot, int node, HeadState& head);

}  // namespace kelvo
