/*
 * Starts scenes as the followed character enters, stays in or leaves a trigger region.
 * CheckSceneTriggers takes the first active region in the room's list that holds the character and
 * compares it with CurrentSceneTrigger: a different number is an entry, the same one a stay, and
 * none at all a departure. Each case starts at most one scene, from the first item that qualifies.
 */
#include "behaviour/scene_triggers.h"

#include <algorithm>

#include "behaviour/game_state.h"
#include "behaviour/object_scripts_support.h"
#include "behaviour/scene_scripts.h"
#include "camera/camera_triggers.h"
#include "core/run_state.h"
#include "world/area_graph.h"
#include "world/room_lists.h"

namespace kelvo {
namespace {

SceneTriggerRecord* TriggerOf(int t) {
    if (t < 1 || t > SceneTriggerMax || t >= static_cast<int>(SceneTrigger.size())) return nullptr;
    return &SceneTrigger[static_cast<size_t>(t)];
}

int ItemCount(const SceneTriggerRecord& trigger) {
    return std::min(trigger.ItemMax, static_cast<int>(trigger.Item.size()) - 1);
}

void Entered(SceneTriggerRecord& trigger) {
    for (int i = 1; i <= ItemCount(trigger); ++i) {
        const SceneTriggerItemRecord& item = trigger.Item[static_cast<size_t>(i)];
        if (CheckConditions(item.Condition) && item.EnterScene != 0) {
            RunScene(item.EnterScene, item.Condition);
            return;
        }
    }
}

void Stayed(SceneTriggerRecord& trigger) {
    for (int i = 1; i <= ItemCount(trigger); ++i) {
        SceneTriggerItemRecord& item = trigger.Item[static_cast<size_t>(i)];
        // A countdown of 0 takes the item out of play, and the items behind it get their turn.
        if (!CheckConditions(item.Condition) || item.StayScene == 0 || item.Countdown == 0) continue;
        // LogicTicks is tested first, so the countdown stands still in a frame without logic
        // ticks.
        if (LogicTicks > 0 && --item.Countdown == 0) {
            RunScene(item.StayScene, item.Condition);
            // Staying on runs the scene again every interval; without one it
            // runs once a visit.
            item.Countdown = item.Interval;
        }
        // The first live item blocks those behind it, even while it is still counting.
        return;
    }
}

void Left(SceneTriggerRecord& trigger) {
    for (int i = 1; i <= ItemCount(trigger); ++i) {
        SceneTriggerItemRecord& item = trigger.Item[static_cast<size_t>(i)];
        // Rewinds whatever the item's condition says, so a half-counted stay starts afresh on the
        // next visit.
        if (item.StayScene != 0 && item.Interval != 0) item.Countdown = item.Interval;
    }
    for (int i = 1; i <= ItemCount(trigger); ++i) {
        const SceneTriggerItemRecord& item = trigger.Item[static_cast<size_t>(i)];
        if (CheckConditions(item.Condition) && item.LeaveScene != 0) {
            RunScene(item.LeaveScene, item.Condition);
            return;
        }
    }
}

}  // namespace

bool InsideSceneTrigger(int t, float x, float y, float z, float h) {
    const SceneTriggerRecord* trigger = TriggerOf(t);
    if (!trigger || !trigger->Active || !HeightOK(y, h, trigger->Height)) return false;
    const QuadCorners& q = trigger->Quad;
    if (!trigger->Circle) return PointInQuad(q, x, z);
    // A circle has its centre at the first corner and its radius in the x distance to q[6]; the
    // sign drops out in the square. With 10 and 7, r is 3, and a point 2 off on both axes is
    // inside (8 <= 9).
    const float r = q[0] - q[6];
    const float dx = x - q[0];
    const float dz = z - q[1];
    return dx * dx + dz * dz <= r * r;
}

void CheckSceneTriggers() {
    if (!ValidActorNr(FollowActor)) return;
    const ActorRecord& actor = Actor[FollowActor];
    int found = 0;
    for (int k = 1; k <= SceneTriggerBoxMax && k <= C_SCRBOXMAX && found == 0; ++k)
        if (InsideSceneTrigger(SceneTriggerBox[k], actor.X, actor.Y, actor.Z, actor.Height)) found = SceneTriggerBox[k];

    if (found != 0) {
        // Cannot be null: InsideSceneTrigger returned true for this number, which it does only
        // after TriggerOf found the record.
        SceneTriggerRecord& trigger = *TriggerOf(found);
        if (found != CurrentSceneTrigger)
            Entered(trigger);
        else
            Stayed(trigger);
        CurrentSceneTrigger = found;
        return;
    }
    if (CurrentSceneTrigger == 0) return;
    if (SceneTriggerRecord* left = TriggerOf(CurrentSceneTrigger)) Left(*left);
    CurrentSceneTrigger = 0;
}

}  // namespace kelvo
