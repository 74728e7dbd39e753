// The walk effect: a walking actor that stands in a walk-effect box plays the
// box's footstep at a steady beat, counted in frames.
#pragma once
#include "world/world_records.h"

namespace kelvo {

// Frames a walking actor counts before its walk effect plays: the effect plays
// on every seventh walking frame, the beat the splashes in water keep too.
inline constexpr int kWalkEffectInterval = 6;

// Once per frame for an actor: while it walks its walk-effect counter rises;
// once past the interval the counter starts again, and the footstep of the
// walk-effect box it stands in plays when the box is switched on and the
// actor's feet are at or below the box's height. True on the frame the
// counter starts again (the walk beat).
bool CountWalkEffect(int actindex);

// True while the actor stands in a switched-on walk-effect box with its feet
// at or below the box's height: the box's beat gives its footsteps then, in
// place of the frames of its walk cycle.
bool InWalkEffectBeat(int actindex);

// The walk-effect box the actor stands in this frame (WalkArea), or nullptr.
const WalkEffectRecord* WalkEffectUnder(int actindex);

}  // namespace kelvo
