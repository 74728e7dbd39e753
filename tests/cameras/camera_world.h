// Small worlds for the camera tests, built straight into the world tables:
// characters, camera triggers of the current room and the engine calls the
// cameras make, answered and recorded by the test.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fresh_state.h"
#include "camera/character_cameras.h"
#include "conversation/conversation.h"
#include "core/run_state.h"
#include "platform/engine_binding.h"
#include "world/room_lists.h"
#include "world/room_scr_lists.h"
#include "world/world_records.h"

namespace kelvo::test {

inline constexpr float kAnyHeight = 10000.0f;
inline constexpr float kFloorMissing = 10000.0f;

// What the cameras asked of the engine, and how the engine's floor answers.
struct EngineLog {
    std::function<float(float x, float y, float z)> floor = [](float, float, float) { return kFloorMissing; };
    std::function<float(float x, float z)> floorXZ = [](float, float) { return kFloorMissing; };
    int fogCalls = 0;
    int farPlaneCalls = 0;
    std::array<float, 3> lastFog = {};
    std::array<float, 3> lastFarPlane = {};
    std::vector<std::array<float, 5>> cameras;  // x, y, z, pitch, heading
    std::vector<std::array<float, 3>> floorQueries;
};

inline EngineLog* g_engineLog = nullptr;

inline float FakeGetFloor(int, float x, float y, float z) {
    g_engineLog->floorQueries.push_back({x, y, z});
    return g_engineLog->floor(x, y, z);
}
inline float FakeGetYfromXZ(int, float x, float z) {
    return g_engineLog->floorXZ(x, z);
}
inline void FakeSetFogColor(float r, float g, float b) {
    ++g_engineLog->fogCalls;
    g_engineLog->lastFog = {r, g, b};
}
inline void FakeSetFarPlaneEx(float a, float b, float depth) {
    ++g_engineLog->farPlaneCalls;
    g_engineLog->lastFarPlane = {a, b, depth};
}
inline void FakeSetCamera(float x, float y, float z, float pitch, float heading) {
    g_engineLog->cameras.push_back({x, y, z, pitch, heading});
}

// The axis-aligned quad x0..x1 by z0..z1, corners in grid order.
inline QuadCorners Rect(float x0, float z0, float x1, float z1) {
    return {x0, z0, x1, z0, x0, z1, x1, z1};
}

// A fixture with an empty world, one room, the headless engine bound and the
// camera calls of the engine answered by `engine`.
class CameraWorld : public ::testing::Test {
protected:
    EngineLog engine;

    void SetUp() override {
        std::string detail;
        if (!Engine.QX_Init) {
            ASSERT_EQ(BindEngine(KELVO_TEST_ENGINE, detail), BindResult::Ok) << detail;
        }
        saved_ = Engine;
        g_engineLog = &engine;
        Engine.QX_GetFloor = FakeGetFloor;
        Engine.QX_GetYfromXZ = FakeGetYfromXZ;
        Engine.QX_SetFogColor = FakeSetFogColor;
        Engine.QX_SetFarPlaneEx = FakeSetFarPlaneEx;
        Engine.QX_SetCamera = FakeSetCamera;

        test::StartFresh();
        CurrentRoom = 1;
        ProjectionDepth = 500.0f;
    }

    void TearDown() override {
        Engine = saved_;
        g_engineLog = nullptr;
    }

    // A present character at (x, y, z); returns its actor slot.
    int AddCharacter(float x, float y, float z, float height = 100.0f, float heading = 0.0f) {
        ObjectRecord object;
        object.Kind = 2;
        object.Room = CurrentRoom;
        object.Active = true;
        Object.push_back(object);
        ObjectMax = static_cast<int>(Object.size()) - 1;
        ActorRecord actor;
        actor.Object = ObjectMax;
        actor.X = x;
        actor.Y = y;
        actor.Z = z;
        actor.Height = height;
        actor.Heading = heading;
        Actor.push_back(actor);
        ActorMax = static_cast<int>(Actor.size()) - 1;
        Object[ObjectMax].Actor = ActorMax;
        SizeCharacterCameras();
        return ActorMax;
    }

    void Follow(int actindex) {
        FollowActor = actindex;
        FollowObject = Actor[actindex].Object;
    }

    void MoveTo(int actindex, float x, float z) {
        Actor[actindex].X = x;
        Actor[actindex].Z = z;
    }

    // An active camera trigger of the current room over `area`, looking from
    // (camX, camY, camZ); in the room's list after ListTriggers.
    int AddTrigger(const QuadCorners& area, int camType = 1, int priority = 0, float camX = 0.0f, float camY = -200.0f,
                   float camZ = 0.0f) {
        CamTriggerRecord t;
        t.Room = CurrentRoom;
        t.Active = true;
        t.Priority = priority;
        t.Quad = area;
        t.Height = kAnyHeight;
        t.CamX = camX;
        t.CamY = camY;
        t.CamZ = camZ;
        t.CamType = camType;
        t.CamDistance = 300.0f;
        t.FarA = 100.0f + static_cast<float>(CamTrigger.size());
        t.FarB = 5000.0f;
        t.FogR = static_cast<float>(CamTrigger.size());
        CamTrigger.push_back(t);
        return CamTriggerMax = static_cast<int>(CamTrigger.size()) - 1;
    }

    // The room's camera trigger list, built the way a room load builds it.
    void ListTriggers() { SetupScrCamTriggers(); }

private:
    EngineTable saved_;
};

}  // namespace kelvo::test
