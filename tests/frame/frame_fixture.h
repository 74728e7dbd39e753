// A headless engine and a small room built in code for the frame tests, with
// a recorder that notes the engine calls the renderer makes (in order) and
// passes them on to the engine.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "camera/character_cameras.h"
#include "core/input_state.h"
#include "core/render_state.h"
#include "core/run_state.h"
#include "overlay/hud_icons.h"
#include "overlay/picking.h"
#include "overlay/render_actors.h"
#include "overlay/render_sprites.h"
#include "platform/engine_binding.h"
#include "scratch_dir.h"
#include "world/anim_models.h"
#include "world/day_clock.h"
#include "world/room_lists.h"
#include "world/speech_slots.h"
#include "world/world_records.h"

namespace kelvo::test {

inline constexpr float kTestPi = 3.14159265f;

// One engine call as the renderer made it.
struct EngineCall {
    std::string name;
    std::vector<float> args;
};

inline std::vector<EngineCall> RecordedCalls;
inline EngineTable RealEngine;

inline void Note(const char* name, std::initializer_list<float> args) {
    RecordedCalls.push_back({name, args});
}

// The calls worth watching; the others go straight to the engine.
inline void StartRecording() {
    RecordedCalls.clear();
    RealEngine = Engine;
    Engine.QX_ClearObjects = [] {
        Note("ClearObjects", {});
        RealEngine.QX_ClearObjects();
    };
    Engine.QX_DrawObjects = [] {
        Note("DrawObjects", {});
        RealEngine.QX_DrawObjects();
    };
    Engine.QX_SetCamera = [](float x, float y, float z, float pitch, float heading) {
        Note("SetCamera", {x, y, z, pitch, heading});
        RealEngine.QX_SetCamera(x, y, z, pitch, heading);
    };
    Engine.QX_AddObject = [](int slot, float x, float y, float z, float rx, float ry, float rz, float scale) {
        Note("AddObject", {static_cast<float>(slot), x, y, z, rx, ry, rz, scale});
        return RealEngine.QX_AddObject(slot, x, y, z, rx, ry, rz, scale);
    };
    Engine.QX_AddSprite = [](int material, int flip, float x, float y, float z, float roll, float sx, float sz,
                             float radius, float ambience) {
        Note("AddSprite",
             {static_cast<float>(material), static_cast<float>(flip), x, y, z, roll, sx, sz, radius, ambience});
        return RealEngine.QX_AddSprite(material, flip, x, y, z, roll, sx, sz, radius, ambience);
    };
    Engine.QX_DrawBkg = [](int slot, int x, int y) {
        Note("DrawBkg", {static_cast<float>(slot)});
        RealEngine.QX_DrawBkg(slot, x, y);
    };
    Engine.QX_ClearRGB = [](float r, float g, float b) {
        Note("ClearRGB", {r, g, b});
        RealEngine.QX_ClearRGB(r, g, b);
    };
    Engine.QX_SetNode = [](int slot, int node, int mode) {
        Note("SetNode", {static_cast<float>(slot), static_cast<float>(node), static_cast<float>(mode)});
        RealEngine.QX_SetNode(slot, node, mode);
    };
    Engine.QX_MatriceRotate = [](float angle, float x, float y, float z) {
        Note("MatriceRotate", {angle, x, y, z});
        RealEngine.QX_MatriceRotate(angle, x, y, z);
    };
    Engine.QX_SetLightColor = [](float r, float g, float b) {
        Note("SetLightColor", {r, g, b});
        RealEngine.QX_SetLightColor(r, g, b);
    };
    Engine.QX_Enable = [](int feature) {
        Note("Enable", {static_cast<float>(feature)});
        RealEngine.QX_Enable(feature);
    };
    Engine.QX_Disable = [](int feature) {
        Note("Disable", {static_cast<float>(feature)});
        RealEngine.QX_Disable(feature);
    };
    Engine.QX_DrawText = [](int font, float x, float y, float sx, float sy, const char* text) {
        Note("DrawText", {static_cast<float>(font), x, y});
        RealEngine.QX_DrawText(font, x, y, sx, sy, text);
    };
}

inline void StopRecording() {
    if (RealEngine.QX_Init) Engine = RealEngine;
    RealEngine = {};
}

// The recorded calls of one name, in order.
inline std::vector<EngineCall> CallsNamed(const std::string& name) {
    std::vector<EngineCall> out;
    for (const EngineCall& call : RecordedCalls)
        if (call.name == name) out.push_back(call);
    return out;
}

// The recorded AddObject calls for one engine slot.
inline std::vector<EngineCall> ObjectsInSlot(int slot) {
    std::vector<EngineCall> out;
    for (const EngineCall& call : CallsNamed("AddObject"))
        if (static_cast<int>(call.args[0]) == slot) out.push_back(call);
    return out;
}

// A compact trace of the calls: "AddObject 0", "AddSprite", "DrawObjects", ...
// with the engine slot for AddObject.
inline std::vector<std::string> CallTrace() {
    std::vector<std::string> out;
    for (const EngineCall& call : RecordedCalls)
        out.push_back(call.name == "AddObject" ? call.name + " " + std::to_string(static_cast<int>(call.args[0]))
                                               : call.name);
    return out;
}

// Writes a small glTF binary (.glb) file: one node, one material, triangles
// given in engine axes (y down), which the file stores in glTF's (y up).
std::string TrianglesGlb(const std::vector<float>& engineXyz, const std::vector<unsigned>& indices);

// Room 1 with a camera at `eye` looking along +z (engine heading pi), level.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Empties the object, actor and object box tables.
    void ClearObjects();
    // Adds an object to room 1 (and to its object box list when `listed`).
    int AddObject(float x, float y, float z, const std::string& name = "thing", bool pickable = true,
                  bool listed = true);
    // Adds a character: an actor with its kind-2 object, standing at (x, y, z).
    int AddActor(float x, float y, float z, float height = 100.0f);
    // Camera set-up used for drawing and picking: at (x, y, z) looking along +z.
    void PlaceCamera(float x, float y, float z, float pitch = 0.0f, float heading = 0.0f);
    // Loads a mesh into an engine slot from triangles in engine axes.
    bool LoadTriangles(int slot, const std::vector<float>& engineXyz, const std::vector<unsigned>& indices);

    ScratchDir scratch_;
};

}  // namespace kelvo::test
