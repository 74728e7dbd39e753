// The meshes and animation sets of a room's models and characters, the
// characters' sizes taken from their meshes, and their tilt to the floor.
#pragma once

namespace kelvo {

// The room's models (`RoomModel`, built beforehand) whose owner is absent or
// in the room: animation set, mesh in slot 1000 + k, skeleton, start animation.
void LoadRoomMeshes(int room);

// The characters whose object is in the room: animation set, mesh in slot
// 499 + actindex, skeleton, head node and the "idle" animation. The followed
// character keeps the mesh it loaded first.
void LoadActorMeshes(int room);

// `Height`, `Radius` and `ProbeHeight` of the characters in the room, from the
// box of their meshes, the room's size factor and their own scale.
void SetActorSizes(int room);

// Every character whose object has `FloorAlign` takes `Pitch` and `Roll` from
// the floor under it.
void NormalizeAllActors();

}  // namespace kelvo
