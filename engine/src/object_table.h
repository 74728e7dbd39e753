// The engine's object slots: what QX_LoadObject puts in a slot and the other
// object calls read. The program numbers slots sparsely (0 the room, 1..9
// effects, 500 + n characters, 1000 + n models), so slots live in a map.
#pragma once
#include "collision_mesh.h"

namespace kelvo::qx {

// Slots 0 .. kObjectSlotLimit - 1 are valid.
inline constexpr int kObjectSlotLimit = 4096;

struct ObjectSlot {
    CollisionMesh collision;  // surfaces for the geometry queries, in the object's own space
};

// The object in slot, or nullptr when the slot is empty or out of range.
const ObjectSlot* FindObject(int slot);

// The slot, emptied and ready to fill; nullptr when out of range.
ObjectSlot* ResetObject(int slot);

void FreeObject(int slot);

// Empties every slot (QX_Exit).
void ForgetObjects();

}  // namespace kelvo::qx
