// Turning a planned move into a new position: probes ahead for walls and
// floor, keeps clear of boxes and other actors, and follows the floor height.
#pragma once
#include "behaviour/actor_movement_attempt.h"

namespace kelvo {

// Moves the actor by (mx, mz) as far as walls, boxes, other actors and the
// floor let it; may start an encounter.
void MoveActor(int actindex, float mx, float mz, float step);
// Boxes, other actors, walls and floor at the candidate position.
void AvoidActors(MoveAttempt& move, float frontX, float frontZ, float leftX, float leftZ, float rightX, float rightZ);
// Whether a segment at height h above the feet towards (px, pz) meets a new
// wall (1) or nothing new (0); on a wall the candidate slides along it.
int ProbeWall(MoveAttempt& move, float h, float px, float pz);
// Forgets the last wall plane (a new frame of tests that must not depend on
// an earlier one).
void ForgetLastWall();

}  // namespace kelvo
