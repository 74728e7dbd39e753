/*
 * Starts, restarts and stops the walks of characters. WalkToObject turns a destination object into
 * a point and hands it to WalkTo, which settles the start position, asks FindPath for a route and
 * sets WalkStep by its result. RestartWalk repeats a walk from the target stored on the actor, and
 * StopWalk clears the walk state. WalkTo and StopWalk also start and stop the tread texture.
 */
#include "behaviour/walk_requests.h"

#include <cmath>
#include <cstdio>

#include "behaviour/path_finding.h"
#include "core/logging.h"
#include "core/random.h"
#include "core/run_state.h"
#include "platform/engine_binding.h"
#include "world/actors.h"
#include "world/anim_playback.h"
#include "world/area_graph.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

constexpr const char* kIdleAnim = "idle";
constexpr const char* kTreadsRunning = "scroll -1.00 0";
constexpr const char* kTreadsStopped = "scroll 0 0";

bool ValidObject(int objnr) {
    return objnr >= 1 && objnr <= ObjectMax && objnr < static_cast<int>(Object.size());
}

bool ValidActor(int actindex) {
    return actindex >= 1 && actindex <= ActorMax && actindex < static_cast<int>(Actor.size());
}

// Two characters roll on treads whose texture runs while they walk.
void ScrollTreads(int actindex, const char* command) {
    const char* material = actindex == 3 ? "drone_03" : actindex == 18 ? "brun_06" : nullptr;
    // Nothing happens for other actors, or when the engine lacks either material call.
    if (!material || !Engine.QX_GetMatNum || !Engine.QX_SetMatProperty) return;
    QX_SetMatProperty(QX_GetMatNum(material), command);
}

}  // namespace

void WalkTo(int walkerObject, int room, float x, float y, float z, int destObject) {
    const int a = ActorIndexOf(walkerObject);
    // ActorIndexOf gives 0 for an object that is no character, and such an object cannot walk.
    if (a == 0 || !ValidObject(walkerObject)) return;
    ActorRecord& actor = Actor[a];

    if (ValidActor(FollowActor) && CurrentAnimName(Actor[FollowActor].Anims) != kIdleAnim)
        SelectAnimByName(actor.Anims, kIdleAnim);
    ScrollTreads(a, kTreadsRunning);
    actor.ArrivalTurn = false;

    if (FindArea(room, x, y, z) == 0) FindNearestAreaXZ(room, x, z, y, destObject, walkerObject);
    const int walkerRoom = Object[walkerObject].Room;
    // With no area under the walker, it is put back at LastValidXYZ, so that the path search
    // starts from there.
    if (FindArea(walkerRoom, actor.X, actor.Y, actor.Z) == 0) {
        actor.X = actor.LastValidXYZ[0];
        actor.Y = actor.LastValidXYZ[1];
        actor.Z = actor.LastValidXYZ[2];
    }
    // Already at the target in X and Z: no path is searched, and WalkStep 0 means no walk is under
    // way.
    if (actor.X == x && actor.Z == z) {
        actor.WalkStep = 0;
        return;
    }
    actor.OnSegment = false;
    // A result of 0 from FindPath starts the walk at step 1; any other result leaves the actor
    // without one.
    actor.WalkStep = FindPath(a, walkerRoom, actor.X, actor.Y, actor.Z, room, x, y, z, destObject) == 0 ? 1 : 0;
}

void WalkToObject(int walkerObject, int destObject) {
    if (!ValidObject(destObject)) return;
    const ObjectRecord& dest = Object[destObject];
    float x = dest.X;
    float z = dest.Z;
    if (dest.RandomSpot != 0) {
        const QuadCorners& q = dest.Quad;  // c0 = (q[0], q[1]), c3 = (q[6], q[7])
        // The offsets are added to c0's x and c3's z, which therefore serve as the low edges. With
        // c0 = (100, 50) and c3 = (160, 20), width is 60 and depth 30, counted from (100, 20).
        const int width = static_cast<int>(std::fabs(q[0] - q[6]));
        const int depth = static_cast<int>(std::fabs(q[1] - q[7]));
        x = q[0] + static_cast<float>(Rnd(width));
        z = q[7] + static_cast<float>(Rnd(depth));
    }
    WalkTo(walkerObject, dest.Room, x, dest.WalkY, z, destObject);
}

void RestartWalk(int actindex) {
    if (!ValidActor(actindex)) return;
    ActorRecord& actor = Actor[actindex];
    char line[256];
    std::snprintf(line, sizeof line, "RestartWalk(): actindex=%d, .WalkToObjectNr=%d, WalkToXYZ=%3.2f,%3.2f,%3.2f",
                  actindex, actor.WalkToObjectNr, actor.WalkToXYZ[0], actor.WalkToXYZ[1], actor.WalkToXYZ[2]);
    Trace(line);
    // A target object takes precedence over stored coordinates, and its position is worked out
    // afresh, including a new random spot if it uses one.
    if (actor.WalkToObjectNr != 0) {
        WalkToObject(actor.Object, actor.WalkToObjectNr);
        if (ValidObject(actor.WalkToObjectNr)) actor.FaceTarget = Object[actor.WalkToObjectNr].Facing;
        actor.FaceStart = actor.Heading;
    } else if (actor.WalkToXYZ[0] != 0.0f && actor.WalkToXYZ[1] != 0.0f && actor.WalkToXYZ[2] != 0.0f) {
        // Reached only when all three stored coordinates are nonzero; otherwise no walk starts.
        WalkTo(actor.Object, actor.WalkToRoom, actor.WalkToXYZ[0], actor.WalkToXYZ[1], actor.WalkToXYZ[2], 0);
    }
}

void StopWalk(int actindex) {
    if (!ValidActor(actindex)) return;
    ActorRecord& actor = Actor[actindex];
    actor.ArrivalTurn = false;
    actor.WalkStep = 0;
    actor.TurnAfterWalk = false;
    if ((actindex == FollowActor && FollowIdle) || actor.ReturnToIdle) {
        // Selecting the animation rewinds its frame counters.
        SelectAnimByName(actor.Anims, kIdleAnim);
        // Both flags are cleared, whichever one led here, so a second stop does not rewind the
        // idle animation again.
        FollowIdle = false;
        actor.ReturnToIdle = false;
    }
    ScrollTreads(actindex, kTreadsStopped);
}

}  // namespace kelvo
