#include "world/room_materials.h"

#include <iterator>

#include "platform/engine_binding.h"

namespace kelvo {

namespace {

// Water lets the room show through; glows add their light and ignore the
// scene's light and fog, so a lamp or the fire reads as a light at any hour.
constexpr SpecialMaterial kSpecialMaterials[] = {
    {"water_01", {"blend 1", nullptr, nullptr}},     {"water_02", {"blend 1", "ambient 1", nullptr}},
    {"xlights", {"blend 1", nullptr, nullptr}},      {"light_01", {"blend 4", "ambient 2", nullptr}},
    {"light_02", {"blend 4", "ambient 2", nullptr}}, {"light_03", {"blend 4", "ambient 2", nullptr}},
};

}  // namespace

const SpecialMaterial* SpecialMaterials(int& count) {
    count = static_cast<int>(std::size(kSpecialMaterials));
    return kSpecialMaterials;
}

void SetRoomMaterialProperties(int) {
    for (const SpecialMaterial& m : kSpecialMaterials) {
        const int material = QX_GetMatNum(m.name);
        for (const char* property : m.properties)
            if (property) QX_SetMatProperty(material, property);
    }
}

}  // namespace kelvo
