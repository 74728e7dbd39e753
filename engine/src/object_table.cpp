#include "object_table.h"

#include <map>

#include "engine_parts.h"
#include "qx/qx.h"

namespace kelvo::qx {
namespace {

std::map<int, ObjectSlot> g_objects;

bool ValidSlot(int slot) {
    return slot >= 0 && slot < kObjectSlotLimit;
}

}  // namespace

const ObjectSlot* FindObject(int slot) {
    auto found = g_objects.find(slot);
    return found == g_objects.end() ? nullptr : &found->second;
}

ObjectSlot* ResetObject(int slot) {
    if (!ValidSlot(slot)) return nullptr;
    ObjectSlot& object = g_objects[slot];
    object = ObjectSlot{};
    return &object;
}

void FreeObject(int slot) {
    g_objects.erase(slot);
}

void ForgetObjects() {
    g_objects.clear();
}

}  // namespace kelvo::qx

extern "C" QX_EXPORT void QX_FreeObject(int slot) {
    kelvo::qx::FreeObject(slot);
}
