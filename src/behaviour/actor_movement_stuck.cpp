/*
 * Frees held walkers in stages: a waiting window, two returns to the last valid position, then a
 * jump to the segment end. The check and the countdown share StuckFlag and StuckTimer; while the
 * flag is set, the movement probe skips the test for other actors in the way. A separate watch
 * tracks the distance to the segment end and has to be restarted with each segment.
 */
#include "behaviour/actor_movement_stuck.h"

#include <cmath>

#include "behaviour/actor_movement.h"
#include "core/logging.h"
#include "core/run_state.h"
#include "platform/engine_binding.h"
#include "world/world_records.h"
#include "behaviour/actor_run_state.h"

namespace kelvo {
namespace {

void BackToLastValid(ActorRecord& actor) {
    actor.X = actor.LastValidXYZ[0];
    actor.Y = actor.LastValidXYZ[1];
    actor.Z = actor.LastValidXYZ[2];
}

void CountRecovery(int actindex) {
    if (actindex >= 0 && actindex < C_WALKACTORS) ++StuckRecoveries[actindex];
}

}  // namespace

void CheckStuck(int actindex) {
    ActorRecord& actor = Actor[actindex];
    const bool inLoadedRoom = Object[actor.Object].Room == CurrentRoom && Engine.QX_GetFloor;
    bool blockedFloor = false;
    if (inLoadedRoom) {
        // Called for the material it leaves behind, not for the height. y grows downwards, so the
        // probe starts above the feet.
        QX_GetFloor(0, actor.X, actor.Y - actor.Height, actor.Z);
        blockedFloor = QX_GetMatID(QX_GetLastMatNum()) == kMaterialBlocked;
    }
    if (!actor.StuckFlag) {
        actor.StuckFlag = true;
        actor.StuckTimer = kStuckWindowFrames;
    }
    // Blocked ground sends the actor back at once, without waiting for the window or using up a
    // reset.
    if (blockedFloor) BackToLastValid(actor);
    // The window opens at 30, so 21 countdowns must bring it to 9 first. With a call on every
    // frame, the resets fall at 9 and 8 and the jump at 7.
    if (!actor.StuckFlag || actor.StuckTimer >= kStuckResetBelow) return;

    if (actor.StuckResets <= 1) {
        BackToLastValid(actor);
        ++actor.StuckResets;
        CountRecovery(actindex);
        if (DebugMode)
            LogPrintf("Reset Actor[%d] to LastValidXYZ=%3.2f,%3.2f,%3.2f\n", actindex, actor.LastValidXYZ[0],
                      actor.LastValidXYZ[1], actor.LastValidXYZ[2]);
        return;
    }
    actor.X = actor.SegmentTo[0];
    actor.Z = actor.SegmentTo[2];
    actor.StuckResets = 0;
    if (inLoadedRoom) {
        const float y = QX_GetFloor(0, actor.X, actor.LastValidXYZ[1] - actor.Height, actor.Z);
        if (y != kNoFloorY) actor.Y = y;
    }
    CountRecovery(actindex);
    if (DebugMode)
        LogPrintf("Actor[%d] still stuck after 20 iterations so put them at endx=%3.2f,%3.2f\n", actindex,
                  actor.SegmentTo[0], actor.SegmentTo[2]);
}

namespace {

float DistanceToSegmentEnd(const ActorRecord& actor) {
    return std::hypot(actor.X - actor.SegmentTo[0], actor.Z - actor.SegmentTo[2]);
}

}  // namespace

void StartProgressWatch(int actindex) {
    if (actindex < 0 || actindex >= C_WALKACTORS) return;
    SegmentProgress[actindex] = {DistanceToSegmentEnd(Actor[actindex]), 0};
}

bool NoProgress(int actindex) {
    if (actindex < 0 || actindex >= C_WALKACTORS) return false;
    ProgressWatch& watch = SegmentProgress[actindex];
    const float distance = DistanceToSegmentEnd(Actor[actindex]);
    // Small gains leave `best` alone, so slow creeping adds up: from 100, a distance of 99.5 still
    // counts a frame, while 98.9 restarts the count.
    if (distance < watch.best - kProgressStep) {
        watch = {distance, 0};
        return false;
    }
    return ++watch.frames >= kNoProgressFrames;
}

void CountDownStuckWindow(int actindex) {
    ActorRecord& actor = Actor[actindex];
    if (actor.StuckTimer > 0 && --actor.StuckTimer == 0) actor.StuckFlag = false;
}

}  // namespace kelvo
