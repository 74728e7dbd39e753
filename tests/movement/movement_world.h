// Small walking worlds for the movement tests: area boxes and actors in the
// world tables (paths/path_world.h), and a floor mesh generated as a glTF file
// and loaded into the headless engine as the room mesh.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "behaviour/actor_movement.h"
#include "behaviour/actor_movement_probe.h"
#include "behaviour/actor_movement_stuck.h"
#include "behaviour/behaviour.h"
#include "behaviour/walk_requests.h"
#include "core/run_state.h"
#include "engine/glb_writer.h"
#include "paths/path_world.h"
#include "platform/engine_binding.h"
#include "runtime/engine_fixture.h"
#include "scratch_dir.h"
#include "world/room_lists.h"
#include "behaviour/actor_run_state.h"

namespace kelvo::test {

// A patch of floor over x0..x1, z0..z1 in engine axes, at engine height yLow
// along x0 and yHigh along x1 (y points down: a smaller y is higher).
inline GlbNodeSpec FloorPatch(const std::string& name, float x0, float z0, float x1, float z1, float yAtX0, float yAtX1,
                              int material = 0) {
    GlbNodeSpec node;
    node.name = name;
    // glTF has y up and z towards the viewer: engine (x, y, z) = glTF (x, -y, -z).
    node.positions = {x0, -yAtX0, -z0, x1, -yAtX1, -z0, x1, -yAtX1, -z1, x0, -yAtX0, -z1};
    node.indices = {0, 1, 2, 0, 2, 3};
    node.material = material;
    return node;
}

// Engine-axes box x0..x1 by z0..z1 from the floor (y 0) up to y top (< 0).
inline GlbNodeSpec WallBlock(const std::string& name, float x0, float z0, float x1, float z1, float top, int material) {
    return BoxNode(name, {x0, 0.0f, -z1}, {x1, -top, -z0}, material);
}

inline GlbMaterialSpec Material(const std::string& name) {
    return {name, {1, 1, 1, 1}, ""};
}

// A headless engine with a room mesh, and the world tables of a one- or
// two-room walking world.
class MovementTest : public ::testing::Test {
protected:
    void SetUp() override {
        BindHeadlessEngine();
        QX_SetWindow(nullptr);
        ASSERT_NE(QX_Init(640, 480), 0);
        ClearPathWorld();
        StuckRecoveries = {};
        CurrentRoom = 1;
        LogicTicks = 1;
        FrameFactor = 1.0f;
        ForgetLastWall();
    }
    void TearDown() override { QX_Exit(); }

    // Material 0 is the ground, material 1 a wall.
    void LoadRoomMesh(const std::vector<GlbNodeSpec>& nodes) {
        GlbBuilder glb;
        dir.Write("room.glb", glb.Build(nodes, {Material("ground"), Material("wall")}));
        ASSERT_EQ(QX_LoadObject(0, "room.glb"), 1);
    }

    // A walker that steps `speed` units per 33 ms frame.
    int AddMover(int room, float x, float z, float speed = 4.0f, float y = 0.0f) {
        const int a = AddWalker(room, x, z, y);
        Actor[a].Speed = speed;
        Actor[a].Height = 100.0f;
        Actor[a].Radius = 10.0f;
        Actor[a].ProbeHeight = 25.0f;
        Actor[a].Forward = true;
        Actor[a].PrevX = x;
        Actor[a].PrevZ = z;
        Object[Actor[a].Object].WalkY = y;
        return a;
    }

    // An exclusion box of the current room over x0..x1 by z0..z1.
    int AddExclusion(float x0, float z0, float x1, float z1) {
        ExclusionRecord box;
        box.Room = 1;
        box.Active = true;
        box.Quad = {x0, z0, x1, z0, x0, z1, x1, z1};
        box.Height = kAnyHeight;
        Exclusion.push_back(box);
        ExclusionMax = static_cast<int>(Exclusion.size()) - 1;
        ExclusionBox[++ExclusionBoxMax] = ExclusionMax;
        return ExclusionMax;
    }

    // Runs frames of `frameMs` until every walk has ended or `limit` frames
    // passed; returns the frames run. `eachFrame` sees the world after each.
    template <class F>
    int RunFrames(unsigned frameMs, int limit, F eachFrame) {
        FrameFactor = static_cast<float>(frameMs) * 0.030303031f;
        int frames = 0;
        while (frames < limit) {
            bool walking = false;
            for (int a = 1; a <= ActorMax; ++a) walking = walking || Actor[a].WalkStep != 0;
            if (!walking) break;
            UpdateActors();
            ++frames;
            eachFrame();
        }
        return frames;
    }
    int RunFrames(unsigned frameMs, int limit) {
        return RunFrames(frameMs, limit, [] {});
    }

    ScratchDir dir;
};

}  // namespace kelvo::test
