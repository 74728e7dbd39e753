#include "world/room_scr_lists.h"

#include <utility>

#include "core/logging.h"
#include "core/run_state.h"
#include "platform/engine_binding.h"
#include "world/area_graph.h"
#include "world/room_lists.h"

namespace kelvo {

namespace {

// Appends record number n to a record-number list unless it is full; false
// (and the debug message with the count) when the record does not fit.
template <size_t N>
bool Append(std::array<int, N>& list, int& count, int n, const char* overflowFormat) {
    if (count >= static_cast<int>(N) - 1) {
        if (DebugMode) LogPrintf(overflowFormat, count);
        return false;
    }
    list[++count] = n;
    return true;
}

// Lists every record of a table whose `Room` is the current room, in record order.
template <typename Record, size_t N>
void ListRoomRecords(const std::vector<Record>& table, int recordMax, std::array<int, N>& list, int& count,
                     const char* overflowFormat) {
    count = 0;
    for (int n = 1; n <= recordMax && n < static_cast<int>(table.size()); ++n) {
        if (table[n].Room != CurrentRoom) continue;
        if (!Append(list, count, n, overflowFormat)) break;
    }
}

// One pass of SetupScrObjects; false once the list is full.
bool AppendObjectsOfKind(int kind) {
    for (int o = 1; o <= ObjectMax && o < static_cast<int>(Object.size()); ++o) {
        ObjectRecord& object = Object[o];
        if (object.Kind != kind || object.Room != CurrentRoom) continue;
        if (ObjectBoxMax >= C_SCRBOXMAX) {
            if (DebugMode) LogPrintf("WARNING: SetupScrObjects(): ObjectBoxMax (%d) >=C_SCRBOXMAX\n", ObjectBoxMax);
            return false;
        }
        ObjectBox[++ObjectBoxMax] = {o, object.Quad};
        object.Box = ObjectBoxMax;
    }
    return true;
}

}  // namespace

void SetupScrObjects() {
    ObjectBoxMax = 0;
    for (int o = 1; o <= ObjectMax && o < static_cast<int>(Object.size()); ++o) Object[o].Box = 0;
    // Kind-2 objects first, then kind-0 objects; other kinds are not listed.
    if (AppendObjectsOfKind(2)) AppendObjectsOfKind(0);
}

void SetupScrCamTriggers() {
    CamTriggerBoxMax = 0;
    for (int n = 1; n <= CamTriggerMax && n < static_cast<int>(CamTrigger.size()); ++n) {
        if (CamTrigger[n].Room != CurrentRoom) continue;
        if (CamTriggerBoxMax >= C_SCRBOXMAX) {
            if (DebugMode)
                LogPrintf("> SetupScrCamTriggers(): CamTriggerBoxMax (%d) >=C_SCRBOXMAX\n", CamTriggerBoxMax);
            break;
        }
        CamTriggerBox[++CamTriggerBoxMax] = {n, CamTrigger[n].Priority};
    }
    // An exchange sort that leaves the highest priority first. It is not
    // stable: among equal priorities the record order is not kept, and the
    // trigger logic depends on the exact order this gives.
    for (int i = 2; i <= CamTriggerBoxMax; ++i)
        for (int j = 1; j < i; ++j)
            if (CamTriggerBox[j].Priority < CamTriggerBox[i].Priority) std::swap(CamTriggerBox[i], CamTriggerBox[j]);
}

void SetupScrSceneTriggers() {
    ListRoomRecords(SceneTrigger, SceneTriggerMax, SceneTriggerBox, SceneTriggerBoxMax,
                    "> SetupSceneTriggers(): SceneTriggerBoxMax (%d) >=C_SCRBOXMAX\n");
}

void SetupScrExclusions() {
    ListRoomRecords(Exclusion, ExclusionMax, ExclusionBox, ExclusionBoxMax,
                    "> SetupScrExclusions(): ExclusionBoxMax (%d) >=C_SCRBOXMAX\n");
}

void SetupScrOmniLights() {
    for (int slot = 0; slot < C_OMNISLOTS; ++slot) QX_DisableOmni(slot);
    ListRoomRecords(OmniLight, OmniLightMax, OmniLightBox, OmniLightBoxMax,
                    "> SetupScrOmniLights(): OmniLightBoxMax (%d) >=C_SCRBOXMAX\n");
}

void SetupScrWalkEffects() {
    ListRoomRecords(WalkEffect, WalkEffectMax, WalkEffectBox, WalkEffectBoxMax,
                    "> SetupScrWalkEffects(): WalkEffectBoxMax (%d) >=C_SCRBOXMAX\n");
}

void SetupScrLookTos() {
    ListRoomRecords(LookTo, LookToRecordMax, LookToBox, LookToBoxMax,
                    "> SetupScrLookTos(): LookToBoxMax (%d) >=C_SCRBOXMAX\n");
}

int CamTriggerAt(float x, float z) {
    for (int k = 1; k <= CamTriggerBoxMax && k <= C_SCRBOXMAX; ++k) {
        const int t = CamTriggerBox[k].CamTrigger;
        if (t < 1 || t >= static_cast<int>(CamTrigger.size())) continue;
        if (CamTrigger[t].Active && PointInQuad(CamTrigger[t].Quad, x, z)) return t;
    }
    return 0;
}

}  // namespace kelvo
