// Start-up and reset of the script state: the slots, the overrides scenes leave
// behind, and the exclusion numbers of the objects that own an exclusion.
#include "behaviour/activity_scheduler.h"
#include "behaviour/behaviour.h"
#include "behaviour/object_scripts.h"
#include "behaviour/object_scripts_support.h"
#include "behaviour/run_time_events.h"
#include "behaviour/scene_actions.h"
#include "behaviour/scene_scripts.h"
#include "behaviour/scene_triggers.h"
#include "behaviour/time_variables.h"
#include "camera/character_cameras.h"
#include "core/render_state.h"
#include "world/room_hooks.h"
#include "world/speech_slots.h"

namespace kelvo {
namespace {

void StartStoredScript(int objnr, int script) {
    StartObjectScript(objnr, script, 0);
}

}  // namespace

void ClearScriptSlots() {
    ClearObjectScripts();
    ClearSceneScripts();
    ClearActions();
    ClearSpeechStates();
    CurrentSceneTrigger = 0;
    RoomHooks.StartObjectScript = StartStoredScript;
    if (!RoomHooks.NextActivity) RoomHooks.NextActivity = NextActivity;
    if (!RoomHooks.CheckRoomLoadEvents) RoomHooks.CheckRoomLoadEvents = CheckRoomLoadEvents;
    ClearRoutineCounts();
    ClearRefreshState();
    QuitSceneMax = 0;
}

void ResetSceneOverrides() {
    CutsceneMode = false;
    CameraOverride = false;
    KeyWait = false;
    PictureMode = false;
}

void PrimeExclusionNrs() {
    for (int e = 1; e <= ExclusionMax && e < static_cast<int>(Exclusion.size()); ++e) {
        const int owner = Exclusion[static_cast<size_t>(e)].Owner;
        if (!ValidObjectNr(owner)) continue;
        Object[owner].Exclusion = e;
        const int a = Object[owner].Actor;
        if (Object[owner].Kind == 2 && ValidActorNr(a)) Actor[a].Exclusion = Actor[a].OwnBox = e;
    }
}

// A scene's full-screen picture holds the world still.
bool ObjectScriptsSuspended() {
    return PictureMode;
}

}  // namespace kelvo
