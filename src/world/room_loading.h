// Loading a room: its meshes, background, light and time-of-day materials go
// to the engine, the meshes and animation sets of the models and characters in
// it are loaded, the per-room lists (world/room_lists.h) are rebuilt and the
// characters are placed, started and aligned to the floor.
#pragma once
#include "world/room_lists.h"

namespace kelvo {

// Loads room as the current room (the followed object moves into it).
void LoadRoom(int room);
// Start-up: loads `CurrentRoom`.
void LoadRoom();

// The followed character has walked through a door: the room of its arrival
// object becomes the current room, and the cameras, fog and far plane start
// over there. Without a door passage (the view switched to a character in the
// other room) that character's own room is loaded.
void LoadNewRoom();

// Whether the followed character is active in a room other than the loaded one
// (the icon bar, the tour and the refresh can switch to such a character).
bool FollowedInOtherRoom();

// Resolves the material names of every `MaterialScript` to engine material numbers.
void SetMaterialScriptMatNums();

// Start-up: the node count of the room mesh and the node numbers of every
// visibility group's node names.
void SetupVisibilityData();

// Ambient value of the current room's light set-up.
float CurrentAmbientLight();

}  // namespace kelvo
