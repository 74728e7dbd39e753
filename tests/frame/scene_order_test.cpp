// What a frame hands to the engine and in which order: the room, models,
// sprites, characters, heads-up icons and pointer, then the draw; what a
// full-screen picture, the menus and the background modes leave out.
#include <gtest/gtest.h>

#include <algorithm>

#include "frame_fixture.h"
#include "overlay/frame.h"
#include "overlay/render_models.h"
#include "overlay/render_scene.h"
#include "overlay/render_sprites.h"

namespace kelvo::test {
namespace {

class SceneTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        // Models 1 (no owner), 2 (owned by an active, shown object).
        const int owner = AddObject(0.0f, 0.0f, 100.0f, "clock", false, false);
        Model.assign(3, ModelRecord{});
        ModelMax = 2;
        Model[2].Owner = owner;
        RoomModel = {0, 1, 2};
        RoomModelMax = 2;
        const int a = AddActor(0.0f, 0.0f, 300.0f);
        FollowActor = a;
        FollowObject = Actor[a].Object;
        SetFrameSprite(1, 3, 7, 0, 0.0f, -50.0f, 200.0f, 0.0f, 10.0f, 10.0f, 0.0f, 1.0f, 0);
        StartRecording();
    }

    // Position of the first trace entry equal to `what` at or after `from`.
    static long IndexOf(const std::vector<std::string>& trace, const std::string& what, long from = 0) {
        const auto it = std::find(trace.begin() + from, trace.end(), what);
        return it == trace.end() ? -1 : it - trace.begin();
    }
};

TEST_F(SceneTest, TheSceneIsBuiltInItsFixedOrder) {
    RenderScene();
    const std::vector<std::string> trace = CallTrace();
    ASSERT_GE(trace.size(), 2u);
    EXPECT_EQ(trace[0], "ClearObjects");
    EXPECT_EQ(trace[1], "SetCamera");
    const std::vector<std::string> order = {"AddObject 0",   "AddObject 1001", "AddObject 1002", "AddSprite",
                                            "AddObject 500", "AddSprite",      "DrawObjects"};
    long at = 0;
    for (const std::string& step : order) {
        const long next = IndexOf(trace, step, at);
        EXPECT_GE(next, at) << step << " missing or out of order";
        if (next >= 0) at = next + 1;
    }
    // Nothing is added after the list is drawn.
    const long drawn = IndexOf(trace, "DrawObjects");
    for (long i = drawn + 1; i < static_cast<long>(trace.size()); ++i)
        EXPECT_TRUE(trace[i].rfind("Add", 0) != 0) << trace[i] << " after DrawObjects";
    // Overlay sprites (icons, pointer) are placed in the layout: feature 2 on, then off.
    const std::vector<EngineCall> sprites = CallsNamed("AddSprite");
    ASSERT_GE(sprites.size(), 5u);  // the frame sprite, two view-icon layers, two pointer layers
    EXPECT_EQ(sprites.back().args[2], 320.0f);
    EXPECT_EQ(sprites.back().args[3], 240.0f);
    // The camera is the live camera.
    EXPECT_EQ(CallsNamed("SetCamera")[0].args, (std::vector<float>{0.0f, -100.0f, 0.0f, 0.0f, 0.0f}));
}

TEST_F(SceneTest, TheFrameSpriteListIsEmptiedByTheFrame) {
    SetFrameSprite(3, 2, 9, 0, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 0);  // a kind that is not drawn
    EXPECT_EQ(FrameSpriteCount, 3);
    RenderScene();
    EXPECT_EQ(FrameSpriteCount, 0);
    EXPECT_EQ(FrameSprites[1].Kind, 0);
    EXPECT_EQ(FrameSprites[3].Material, 0);
    // Only the kind-3 sprite (material 7) reached the engine.
    int material7 = 0, material9 = 0;
    for (const EngineCall& call : CallsNamed("AddSprite")) {
        material7 += call.args[0] == 7.0f;
        material9 += call.args[0] == 9.0f;
    }
    EXPECT_EQ(material7, 1);
    EXPECT_EQ(material9, 0);
}

TEST_F(SceneTest, AModelIsDrawnOnlyWhileItsOwnerIsActiveAndShown) {
    struct Case {
        bool active, shown;
        size_t drawn;
    };
    const int owner = Model[2].Owner;
    for (const Case c : {Case{true, true, 1}, Case{false, true, 0}, Case{true, false, 0}}) {
        Object[owner].Active = c.active;
        Object[owner].Shown = c.shown;
        RecordedCalls.clear();
        DrawModels();
        EXPECT_EQ(ObjectsInSlot(1002).size(), c.drawn) << c.active << c.shown;
        EXPECT_EQ(ObjectsInSlot(1001).size(), 1u);  // no owner: always drawn
    }
}

// The overlay icons and the pointer belong to interactive mode with the
// heads-up display awake; the tour and the screen saver show the world alone.
TEST_F(SceneTest, IconsAndPointerOnlyInInteractiveModeWithTheHudAwake) {
    struct Case {
        int runMode;
        bool idle;
        bool hud;
    };
    for (const Case c : {Case{RM_INTERACTIVE, false, true}, Case{RM_INTERACTIVE, true, false},
                         Case{RM_TOUR, false, false}, Case{RM_SCREENSAVER, false, false}}) {
        RunMode = c.runMode;
        HudIdle = c.idle;
        SetFrameSprite(1, 3, 7, 0, 0.0f, -50.0f, 200.0f, 0.0f, 10.0f, 10.0f, 0.0f, 1.0f, 0);
        RecordedCalls.clear();
        RenderScene();
        const size_t overlay = CallsNamed("Enable").size();
        EXPECT_EQ(overlay > 0, c.hud) << c.runMode << " " << c.idle;
        EXPECT_EQ(CallsNamed("AddSprite").size(), c.hud ? 5u : 1u);
    }
}

TEST_F(SceneTest, WhatTheFrameShowsInsteadOfTheRoom) {
    struct Case {
        const char* what;
        bool picture;
        int menu;
        int bkgMode;
        std::vector<std::string> starts;
        bool room;
    };
    ViewSetup[FollowActor].FogR = 0.25f;
    const Case cases[] = {
        {"picture", true, 0, 0, {"DrawBkg"}, false},
        {"options", false, 1, 2, {}, false},
        {"help", false, 2, 0, {"DrawBkg"}, false},
        {"room picture", false, 0, 0, {"DrawBkg", "ClearObjects"}, true},
        {"fog colour", false, 0, 1, {"ClearRGB", "ClearObjects"}, true},
        {"nothing behind", false, 0, 2, {"ClearObjects"}, true},
    };
    for (const Case& c : cases) {
        PictureMode = c.picture;
        MenuMode = c.menu;
        BkgMode = c.bkgMode;
        RecordedCalls.clear();
        DrawFrame();
        const std::vector<std::string> trace = CallTrace();
        ASSERT_GE(trace.size(), c.starts.size()) << c.what;
        EXPECT_EQ(std::vector<std::string>(trace.begin(), trace.begin() + static_cast<long>(c.starts.size())), c.starts)
            << c.what;
        EXPECT_EQ(IndexOf(trace, "AddObject 0") >= 0, c.room) << c.what;
        if (c.bkgMode == 1) {
            ASSERT_EQ(CallsNamed("ClearRGB").size(), 1u) << c.what;
            EXPECT_EQ(CallsNamed("ClearRGB")[0].args[0], 0.25f);  // the followed character's fog colour
        }
        if (c.picture) {
            EXPECT_EQ(trace.size(), 1u);
        }
    }
}

// Rain falls only where the viewer stands outdoors: the free camera's flag
// while it is on, otherwise the followed character's.
TEST_F(SceneTest, TheViewerIsOutdoorsByTheCameraInUse) {
    Actor[FollowActor].Outdoors = true;
    CameraOutdoors = false;
    EXPECT_TRUE(ViewerOutdoors());
    CamMode = 1;
    EXPECT_FALSE(ViewerOutdoors());
    CameraOutdoors = true;
    EXPECT_TRUE(ViewerOutdoors());
}

}  // namespace
}  // namespace kelvo::test
