#include "behaviour/actor_movement_doors.h"

#include "behaviour/actor_movement.h"
#include "behaviour/actor_movement_boxes.h"
#include "behaviour/behaviour.h"
#include "behaviour/path_finding.h"
#include "behaviour/walk_requests.h"
#include "core/run_state.h"
#include "world/world_records.h"
#include "behaviour/actor_run_state.h"

namespace kelvo {
namespace {

bool ValidObject(int objnr) {
    return objnr >= 1 && objnr <= ObjectMax && objnr < static_cast<int>(Object.size());
}

}  // namespace

bool PassDoor(int actindex) {
    if (actindex < 0 || actindex >= C_WALKACTORS) return false;
    ActorRecord& actor = Actor[actindex];
    const int step = actor.WalkStep;
    if (step < 1 || step >= WalkPathMax[actindex]) return false;
    const Waypoint& here = WalkPath[actindex][step];
    const Waypoint& next = WalkPath[actindex][step + 1];
    // The path finder writes a door waypoint followed by its linked door in
    // the next room.
    if (here.Room == next.Room || !ValidObject(here.Object) || !ValidObject(next.Object)) return false;
    if (Object[here.Object].Link != next.Object) return false;

    actor.WalkStep = step + 1;
    actor.OnSegment = false;
    if (actor.Object == FollowObject) {
        // The followed actor carries the view: the next room is loaded at the
        // end of this frame, and the loader puts it at the far door.
        actor.ArriveObject = next.Object;
        NewRoom = true;
        return true;
    }
    const ObjectRecord& far = Object[next.Object];
    const float dx = far.X - actor.X;
    const float dz = far.Z - actor.Z;
    actor.X = far.X;
    actor.Z = far.Z;
    if (far.WalkY != 0.0f) actor.Y = far.WalkY;
    Object[actor.Object].Room = next.Room;
    actor.LastValidXYZ = {actor.X, actor.Y, actor.Z};
    MoveOwnBox(actindex, dx, dz, actor.Y, next.Room);
    actor.PrevX = actor.X;
    actor.PrevZ = actor.Z;
    return true;
}

void PrepareRoomChange() {
    if (FollowActor < 1 || FollowActor > ActorMax || FollowActor >= static_cast<int>(Actor.size())) return;
    ActorRecord& actor = Actor[FollowActor];
    actor.StuckFlag = false;
    actor.StuckTimer = 0;
    actor.StuckResets = 0;
    actor.TargetTaken = false;
    actor.OnSegment = false;
    // A walk that goes on beyond the door continues in the new room; any other
    // walk ends here (the actor is taken to the far side of the door).
    const bool walksOn = actor.WalkStep != 0 && FollowActor < C_WALKACTORS &&
                         actor.WalkStep <= WalkPathMax[FollowActor] &&
                         WalkPath[FollowActor][actor.WalkStep].Object == actor.ArriveObject;
    if (!walksOn && actor.WalkStep != 0) StopWalk(FollowActor);
}

}  // namespace kelvo
