// The characters of the current room as the frame draws them: shadow, pose,
// head turn, day-phase light outdoors and the tilt to the floor.
#pragma once
#include <vector>

#include "overlay/render_head.h"

namespace kelvo {

// Engine slot of actor a is 499 + a.
inline constexpr int kActorSlotBase = 499;

// What the frame keeps per character between frames.
struct ActorDrawState {
    bool Drawn = false;  // the engine drew the character in the last frame
    HeadState Head;
};

// The drawing's memory of every character, by actor; numbers outside
// 1..ActorMax share the scratch entry.
struct ActorDrawStates {
    std::vector<ActorDrawState> States = std::vector<ActorDrawState>(1);
    ActorDrawState Scratch;
};
inline ActorDrawStates TheActorDraws;

// The state of actor a (1..ActorMax); other numbers share a scratch entry.
ActorDrawState& DrawStateOf(int a);
// Whether the engine drew actor a in the last frame (speech bubbles and
// look-at targets only follow characters on screen).
bool ActorDrawn(int a);
void ClearActorDrawStates();
// The head of actor a forgets the target it last turned to (it turns to the
// next one at once).
void ForgetHeadTarget(int a);

// Outdoor characters cast no shadow at night (19:00 to 05:59).
bool ShadowAllowed(int a);

// Every Active character whose object is in the current room, in actor order.
void DrawActors();

}  // namespace kelvo
