/*
 * Turns what an actor is told to do into a running scene or a room change. Actions are kept per
 * actor; DispatchPendingActions hands each pending one to ExecuteAction, which chooses a scene,
 * takes a scene slot and starts, holds or queues it. Passing a door sets the arrival object and
 * NewRoom, either directly through GoThroughDoor or beside an action of the followed actor. The
 * action list and the arrival door live in TheActorRun.
 */
#include "behaviour/scene_actions.h"

#include <vector>

#include "behaviour/game_state.h"
#include "behaviour/object_scripts_support.h"
#include "behaviour/picked_object.h"
#include "behaviour/scene_scripts.h"
#include "behaviour/walk_requests.h"
#include "core/logging.h"
#include "core/render_state.h"
#include "core/run_state.h"
#include "world/speech_slots.h"
#include "behaviour/actor_run_state.h"

namespace kelvo {
namespace {

auto& actions = TheActorRun.Actions;
auto& arrivalDoor = TheActorRun.ArrivalDoor;

bool IsPassableDoor(int objnr) {
    return ValidObjectNr(objnr) && Object[objnr].Type == 2 && Object[objnr].Link != 0;
}

const char* NameOf(int objnr) {
    if (!ValidObjectNr(objnr)) return "";
    const int n = Object[objnr].NameIndex;
    return n >= 1 && n < static_cast<int>(ObjectName.size()) ? ObjectName[static_cast<size_t>(n)].c_str() : "";
}

// The scene for the action, and the ActionScene rule that chose it (0 = none).
int ChooseScene(int a, const ActorAction& action, int& rule) {
    rule = 0;
    const int o = action.ActionObject;
    for (int r = 1; r <= ActionSceneMax && r < static_cast<int>(ActionScene.size()); ++r) {
        const ActionSceneRecord& record = ActionScene[static_cast<size_t>(r)];
        if (record.ActionObject != o || record.Action != action.ActionKind || record.Target != action.Target) continue;
        // Actor 0 in a rule stands for any actor.
        if (record.Actor != 0 && record.Actor != a) continue;
        if (!CheckConditions(record.Condition)) continue;
        if (record.Scene != 0) {
            rule = r;
            return record.Scene;
        }
        // A matching rule without a scene ends the rule search, so later rules are not tried.
        // `rule` stays 0, and the defaults below decide.
        break;
    }
    if (ValidObjectNr(o) && Object[o].Kind == 1 && Object[o].ActionFlag == 1 && action.Target == 0 &&
        action.ActionKind == kActionUse)
        return DefaultActionScene;
    // The last resort looks at the object alone, so the same scene serves any action kind and
    // target.
    for (int s = 1; s <= ObjectSceneMax && s < static_cast<int>(ObjectScene.size()); ++s)
        if (ObjectScene[static_cast<size_t>(s)].Object == o) return ObjectScene[static_cast<size_t>(s)].Scene;
    return 0;
}

void RequestRoomChange(int actindex, int door) {
    if (!ValidActorNr(actindex) || !IsPassableDoor(door)) return;
    Actor[actindex].ArriveObject = Object[door].Link;
    arrivalDoor = Object[door].Link;
    NewRoom = true;
}

}  // namespace

ActorAction& ActionOf(int actindex) {
    if (actindex < 1 || actindex > 100000) {
        // Entry 0 is a spare for indexes out of range, wiped at each such call.
        // DispatchPendingActions starts at 1 and does not run it.
        actions[0] = ActorAction{};
        return actions[0];
    }
    // Growing the vector can move its entries, so a reference from an earlier call must not be
    // used after a call with a higher index.
    if (static_cast<int>(actions.size()) <= actindex) actions.resize(static_cast<size_t>(actindex) + 1);
    return actions[static_cast<size_t>(actindex)];
}

void ClearActions() {
    // Entry 0 has to remain, because ActionOf writes to it without a size check.
    actions.assign(1, ActorAction{});
    arrivalDoor = 0;
}

bool GoThroughDoor(int door) {
    if (!IsPassableDoor(door) || !ValidActorNr(FollowActor)) return false;
    // Speech and walk are ended before the room change is requested, so neither goes on behind it.
    ClearActorText(FollowActor);
    SpeechOf(FollowActor).SpeakTimer = 0;
    StopWalk(FollowActor);
    ActorAction& action = ActionOf(FollowActor);
    action.ActionKind = kActionUse;
    action.ActionObject = door;
    action.Target = 0;
    action.ActionReady = true;
    RequestRoomChange(FollowActor, door);
    return true;
}

void ExecuteAction(int a) {
    ActorAction& action = ActionOf(a);
    action.ActionReady = false;
    if (ValidActorNr(a)) {
        ActorRecord& actor = Actor[a];
        actor.TurnAfterWalk = false;
        actor.WalkToObjectNr = 0;
        actor.WalkToRoom = 0;
        actor.WalkToXYZ = {};
    }
    const int o = action.ActionObject;
    const int k = action.ActionKind;
    const int t = action.Target;
    int rule = 0;
    const int scene = ChooseScene(a, action, rule);

    // Using a Kind 0 object while the pointer is on a passable door also requests the room change.
    // The scene chosen above still goes ahead.
    if (a == FollowActor && ValidObjectNr(o) && Object[o].Kind == 0 && k == kActionUse &&
        IsPassableDoor(PickedObject)) {
        RequestRoomChange(a, PickedObject);
        action.ActionReady = true;
    }
    if (scene == 0) {
        if (DebugMode)
            LogPrintf(
                "> ExecuteAction(): Didn't find a matching scene for actindex=%d\n"
                "                   Action=%s, ActionObject=%s (%d), Target=%s (%d)\n",
                a, k == kActionUse ? "Use" : "Look At", NameOf(o), o, NameOf(t), t);
        return;
    }
    int queue = 1;
    // Only scenes on the same object matter. The same scene, or an exclusive one of the same kind,
    // drops the action; others of that kind are counted, so two of them give queue 3.
    for (int psn = 1; psn <= PlaySceneScriptMax; ++psn) {
        const PlaySceneScriptSlot& busy = PlaySceneScript[psn];
        if (busy.Scene == 0 || busy.ActionObject != o) continue;
        if (busy.Scene == scene) return;
        if (busy.ActionKind == k && SceneExclusive(busy.Scene)) return;
        if (busy.ActionKind == k) ++queue;
    }
    const int psn = TakeSceneSlot();
    if (psn == 0) return;
    // Applied only once a slot is taken, so a dropped action leaves the game state unchanged.
    if (rule != 0) ApplyGameState(ActionScene[static_cast<size_t>(rule)].Condition);

    PrepareSceneSlot(psn, scene);
    PlaySceneScriptSlot& slot = PlaySceneScript[psn];
    slot.StartActor = a;
    slot.ActionObject = o;
    slot.ActionTarget = t;
    slot.ActionKind = k;
    slot.Queue = queue;

    if (ValidObjectNr(o) && Object[o].Kind == 1 && k == kActionUse) {
        // A held scene starts when RunScene is later called for it.
        slot.Held = true;
        if (!CutsceneMode) RunScene(FallbackScene, 0);
    } else if (slot.Queue == 1) {
        NextSceneInstruction(psn);
    }
    if (a == FollowActor) LastScene = scene;
}

void DispatchPendingActions() {
    for (int a = 1; a < static_cast<int>(actions.size()); ++a) {
        if (!actions[static_cast<size_t>(a)].Pending) continue;
        ExecuteAction(a);
        // Cleared after execution, so the action is not run again at the next dispatch.
        actions[static_cast<size_t>(a)] = ActorAction{};
    }
    // arrivalDoor is the far side of the last door passed. Leaving it out keeps the actor from
    // going straight back while the pointer rests on it.
    if (PickedObject != arrivalDoor && IsPassableDoor(PickedObject) && !CutsceneMode) GoThroughDoor(PickedObject);
}

}  // namespace kelvo
