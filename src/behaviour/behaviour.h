// The behaviour subsystem as the main loop and the session end see it:
// scheduler, script interpreters, actions, path finding, movement, zones.
#pragma once
#include "behaviour/script_state.h"
#include "world/area_graph.h"

namespace kelvo {

void ClearScriptSlots();
void ResetSceneOverrides();
void PrimeExclusionNrs();

void CheckSceneTriggers();
void UpdateLookTargets();
void UpdateVisZones();
// Shows the parts of the room that a visibility zone selects.
void ShowVisZone(int zone);
// The visibility zone of an actor, or of the free camera when actor is 0.
int VisZoneOf(int actindex);

void UpdateActors();
void PrepareRoomChange();
void CountDownActorTimers();

void TickSceneScripts();
bool ObjectScriptsSuspended();
void TickObjectScripts();
void DispatchPendingActions();

// Starts a scene; returns its scene slot (0 when it did not start).
int RunScene(int scene, int objnr);
bool SceneSlotPlaying(int slot);

void UpdateTimeVariables();

}  // namespace kelvo
