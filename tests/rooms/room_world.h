// A headless engine and an empty world for the room-loading tests: every table
// the room load reads is emptied, the file names the engine asks for are
// recorded, and small floor meshes can be written into the scratch folder.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/run_state.h"
#include "engine/glb_writer.h"
#include "platform/engine_binding.h"
#include "platform/saved_state.h"
#include "runtime/engine_fixture.h"
#include "fresh_state.h"
#include "scratch_dir.h"
#include "world/day_clock.h"
#include "world/room_background_cache.h"
#include "world/room_hooks.h"
#include "world/room_lists.h"
#include "world/world_records.h"

namespace kelvo::test {

// Every name the engine resolved through the file callback, in order.
inline std::vector<std::string> RequestedFiles;

inline void RecordRequest(const char* requested, char* result, int size) {
    RequestedFiles.emplace_back(requested ? requested : "");
    std::snprintf(result, static_cast<size_t>(size), "%s", requested ? requested : "");
}

inline int CountRequests(const std::string& name) {
    int n = 0;
    for (const std::string& r : RequestedFiles) n += r == name;
    return n;
}

template <typename Record>
void Reset(std::vector<Record>& table, int& count, int records = 0) {
    table.assign(static_cast<size_t>(records) + 1, Record{});
    count = records;
}

// A fresh world with no rooms, the program's wiring left out (no room hooks),
// a saved game loaded, daytime, and loose files instead of the bank.
inline void ClearWorld() {
    StartFresh();
    BackgroundCache = {};
    RoomHooks = {};
    SavedGameLoaded = true;
    TimeMask = 1;
    LogicTicks = 1;
    UseBank = false;
    Config.Sfx = false;
    ActorScale = 1.0f;
}

// Adds a FileName entry and returns its number.
inline int AddFileName(const std::string& name) {
    FileName.push_back(name);
    return ++FileNameMax;
}

inline int AddObjectName(const std::string& name) {
    ObjectName.push_back(name);
    return ++ObjectNameMax;
}

// A plain material of that name.
inline GlbMaterialSpec Material(const std::string& name) {
    GlbMaterialSpec material;
    material.name = name;
    return material;
}

// A square floor of side 2 * half around the origin at engine height y (the
// engine's y points down, the file's up).
inline std::string FloorGlb(float half, float y) {
    GlbBuilder glb;
    return glb.Build({FloorNode("floor", half, -y, 0)}, {Material("ground")});
}

// A ramp over x -half..half, z -half..half whose engine height falls by
// `rise` per unit of x (it climbs towards +x).
inline std::string RampGlb(float half, float rise) {
    GlbNodeSpec node;
    node.name = "ramp";
    const float yLow = -half * rise, yHigh = half * rise;  // file axes: y up
    node.positions = {-half, yLow, half, half, yHigh, half, half, yHigh, -half, -half, yLow, -half};
    node.indices = {0, 1, 2, 0, 2, 3};
    node.material = 0;
    GlbBuilder glb;
    return glb.Build({node}, {Material("ground")});
}

// A fresh headless engine in a scratch folder, with the request recorder as the
// file callback and an empty world.
class RoomEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        BindHeadlessEngine();
        QX_SetWindow(nullptr);
        ASSERT_NE(QX_Init(640, 480), 0);
        RequestedFiles.clear();
        QX_SetFileCallback(RecordRequest);
        ClearWorld();
    }
    void TearDown() override {
        QX_SetFileCallback(nullptr);
        QX_Exit();
    }
    ScratchDir dir;
};

}  // namespace kelvo::test
