/*
 * Keeps the objects in one map keyed by slot number and releases an object's GL buffers before its
 * entry is overwritten or erased. ResetObject alone creates entries and checks the range, so
 * lookups of a bad number simply find nothing.
 */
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
    return FindObjectToChange(slot);
}

ObjectSlot* FindObjectToChange(int slot) {
    auto found = g_objects.find(slot);
    return found == g_objects.end() ? nullptr : &found->second;
}

ObjectSlot* ResetObject(int slot) {
    if (!ValidSlot(slot)) return nullptr;
    ObjectSlot& object = g_objects[slot];
    // Must come before the assignment, which clears the buffer names needed to delete them.
    ReleaseGpuMesh(object.gpu);
    object = ObjectSlot{};
    return &object;
}

bool StoreObject(int slot, ObjectSlot object) {
    ObjectSlot* target = ResetObject(slot);
    if (!target) return false;
    *target = std::move(object);
    target->gpu = GpuMesh{};  // buffers belong to the slot they were made for
    return true;
}

void FreeObject(int slot) {
    auto found = g_objects.find(slot);
    if (found == g_objects.end()) return;
    ReleaseGpuMesh(found->second.gpu);
    g_objects.erase(found);
}

void ForgetObjects() {
    // The buffer names live in the map, so they are released before it is cleared.
    ReleaseObjectBuffers();
    g_objects.clear();
}

void ReleaseObjectBuffers() {
    for (auto& [slot, object] : g_objects) ReleaseGpuMesh(object.gpu);
}

}  // namespace kelvo::qx

extern "C" QX_EXPORT void QX_FreeObject(int slot) {
    kelvo::qx::FreeObject(slot);
}
