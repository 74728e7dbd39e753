#include "behaviour/behaviour.h"

// The scheduler, the script interpreters, path finding and movement arrive with
// their own work; until then the world stands still and no scene ever starts.
namespace kelvo {

void ClearScriptSlots() {}
void ResetSceneOverrides() {}
void PrimeExclusionNrs() {}

void CheckSceneTriggers() {}
void UpdateLookTargets() {}
void UpdateVisZones() {}
void ShowVisZone(int) {}
int VisZoneOf(int) {
    return 0;
}

void UpdateActors() {}
void PrepareRoomChange() {}
void CountDownActorTimers() {}

void TickSceneScripts() {}
bool ObjectScriptsSuspended() {
    return false;
}
void TickObjectScripts() {}
void DispatchPendingActions() {}

int RunScene(int, int) {
    return 0;
}
bool SceneSlotPlaying(int) {
    return false;
}

void UpdateTimeVariables() {}

}  // namespace kelvo
