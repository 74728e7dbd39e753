// Building the per-room lists of world/room_lists.h from the records of the
// current room, and the camera trigger that covers a floor point.
#pragma once

namespace kelvo {

// Each rebuilds one list for `CurrentRoom`; records beyond a list's capacity
// are left out (reported in debug mode).
void SetupScrObjects();
void SetupScrCamTriggers();
void SetupScrSceneTriggers();
void SetupScrExclusions();
void SetupScrOmniLights();
void SetupScrWalkEffects();
void SetupScrLookTos();

// The first active camera trigger of the room, highest priority first, whose
// floor outline holds (x, z); 0 when none does.
int CamTriggerAt(float x, float z);

}  // namespace kelvo
