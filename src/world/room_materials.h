// The room's special materials: the water surfaces and the glowing lights
// whose drawing does not follow from their meshes. A room load gives them
// their settings before the day phase's material file adds its colours.
#pragma once

namespace kelvo {

struct SpecialMaterial {
    const char* name;
    const char* properties[3];  // property texts, unused ones null
};

// The table the routine below applies, in order.
const SpecialMaterial* SpecialMaterials(int& count);

// Sets the special materials' properties; the room decides nothing yet, both
// rooms of the island share the same water and lights.
void SetRoomMaterialProperties(int room);

}  // namespace kelvo
