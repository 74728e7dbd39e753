// Selecting and stepping the animations of an animation set.
#pragma once
#include <string>
#include <string_view>

#include "world/anim_set.h"

namespace kelvo {

// Makes animation n current and rewinds it (first entry, its first frame, its
// delay). An n outside 1..AnimCount selects nothing. Finished is cleared either way.
void SelectAnim(AnimSet& set, int n);
// As SelectAnim for the animation FindAnim finds; an unknown name keeps the
// current animation (only Finished is cleared).
void SelectAnimByName(AnimSet& set, std::string_view name);

int CurrentFrame(const AnimSet& set);
int CurrentDelay(const AnimSet& set);
bool Finished(const AnimSet& set);
// "" when no animation is selected.
std::string CurrentAnimName(const AnimSet& set);

// First frame of the current animation's first entry; the last frame of its
// last entry (that entry's first frame when it is a single frame). 0 without
// a current animation or entries.
int FirstFrame(const AnimSet& set);
int LastFrame(const AnimSet& set);

// Advances the current animation by one step and returns the frame that was
// shown before it. Afterwards Finished tells whether this step reached the end
// of a stop-mode animation (reported once; the animation then stays on its
// last frame) and CurrentDelay is the delay of the entry now playing.
int StepAnim(AnimSet& set);

}  // namespace kelvo
