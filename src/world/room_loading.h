// Loading a room with its meshes, background, light and per-room lists.
#pragma once

namespace kelvo {

// Node count of the room mesh, taken at start-up.
inline int RoomNodeCount = 0;
// Visibility zone used while the free camera is active.
inline int CameraVisZone = 0;

void LoadRoom();
void LoadNewRoom();
void SetupVisibilityData();
// Ambient value of the current room's light set-up.
float CurrentAmbientLight();

}  // namespace kelvo
