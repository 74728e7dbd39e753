// Exclusion boxes: floor areas an actor may not enter. A step into one is
// redone along the side it would cross; boxes carried by an object move with it.
#pragma once
#include "behaviour/actor_movement_attempt.h"

namespace kelvo {

// The exclusion box (an `Exclusion` number) of the current room that blocks
// the point for this actor, 0 when none does.
int BlockingBox(int actindex, float x, float z);
// Slides the candidate along the side of a blocking box; counts one hit.
void SlideOnBoxes(MoveAttempt& move);
// The actor's own exclusion box (it moves with the actor and never blocks it), 0 = none.
int OwnBoxOf(int actindex);
// Moves the actor's own box by (dx, dz), with its top at y, into room.
void MoveOwnBox(int actindex, float dx, float dz, float y, int room);
// Centres the floor outline of the actor's object (its `Quad`, and its entry
// in the room's object box list) on the actor, keeping the outline's size: a
// walk to the character then heads for where it stands now.
void CentreShadowBox(int actindex);

}  // namespace kelvo
