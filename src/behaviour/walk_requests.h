// Starting, repeating and stopping walks: the requests that scripts, the
// scheduler and the pointer actions make. They plan the path (FindPath) and set
// the walk state of the actor; movement then carries the walk out.
#pragma once
#include "behaviour/actor_run_state.h"

namespace kelvo {

// Starts a walk of the walker object's actor to (x, y, z) in room. WalkStep
// becomes 1 when a path was built, 0 otherwise (also when the actor already
// stands on the target). Objects without an actor are ignored.
void WalkTo(int walkerObject, int room, float x, float y, float z, int destObject);
// Walks to an object: its position, or a random spot inside its box when the
// object asks for one.
void WalkToObject(int walkerObject, int destObject);
// Re-issues the walk stored in the actor (WalkToObjectNr, or WalkToXYZ in WalkToRoom).
void RestartWalk(int actindex);
// Ends the actor's walk where it stands.
void StopWalk(int actindex);

}  // namespace kelvo
