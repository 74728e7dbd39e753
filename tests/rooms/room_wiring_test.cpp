// The room load with the program's own hooks installed: the background sprites
// reach the frame's sprite list frame by frame, the free-camera request and the
// followed character's own exclusion box follow the room change, and the
// special materials are set.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "overlay/render_sprites.h"
#include "overlay/room_frame_hooks.h"
#include "room_world.h"
#include "runtime/overlay_drawing.h"
#include "session/free_camera.h"
#include "session/layer_hooks.h"
#include "world/room_bkg_sprites.h"
#include "world/room_loading.h"

namespace kelvo {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Pair;

// Holds each QX_SetMatProperty call since SetUp as a pair of material number and text. The
// recording lambda captures nothing, so it reaches this list and SavedEngine as namespace
// variables.
std::vector<std::pair<int, std::string>> MaterialProperties;
EngineTable SavedEngine;

// Room 1 holds the hero (object 1, actor 1, followed, with its own exclusion
// box around it at the origin) and the hearth (object 2, which owns the fire
// sprite and casts shadows); room 2 holds the door the hero arrives through.
class RoomWiring : public test::RoomEngineTest {
protected:
    void SetUp() override {
        RoomEngineTest::SetUp();
        dir.Write("room1.glb", test::FloorGlb(300.0f, 0.0f));
        // The yard's floor lies at height 10, the same as the Y of the door object placed in it
        // below.
        dir.Write("room2.glb", test::FloorGlb(300.0f, 10.0f));
        // Reset makes one entry more than asked, so the records count from 1 and entry 0 stays a
        // default one.
        test::Reset(Room, RoomMax, 2);
        Room[1] = {"hall", "room1.glb", "room1", "", "", 1.0f, 1};
        Room[2] = {"yard", "room2.glb", "room2", "", "", 1.0f, 1};
        test::Reset(Light, LightMax, 1);
        Light[1] = {0.0f, 1.0f, 0.0f, 0.5f};

        test::Reset(Object, ObjectMax, 3);
        for (int o = 1; o <= 3; ++o) {
            Object[o].Room = o == 3 ? 2 : 1;
            Object[o].Active = true;
            Object[o].Shown = true;
        }
        Object[1].Kind = 2;
        Object[1].Actor = 1;
        Object[2].CastsShadow = true;
        Object[3].X = 50.0f;
        Object[3].Y = 10.0f;
        Object[3].Z = 60.0f;
        test::Reset(Actor, ActorMax, 1);
        Actor[1].Object = 1;
        Actor[1].Scale = 1.0f;
        Actor[1].OwnBox = 1;
        FollowActor = FollowObject = 1;
        test::Reset(Exclusion, ExclusionMax, 1);
        Exclusion[1].Room = 1;
        Exclusion[1].Active = true;
        Exclusion[1].Owner = 1;
        // The quad is four x, z corner pairs, here 5 units out from the hero on each side. The
        // door test adds the door's position to these numbers.
        Exclusion[1].Quad = {-5, -5, 5, -5, 5, 5, -5, 5};

        flame = test::AddFileName("flame_01");
        test::Reset(BkgSprite, BkgSpriteRecordMax, 2);
        BkgSpriteRecord& fire = BkgSprite[1];
        fire.Room = 1;
        fire.Owner = 2;
        // Material holds a FileName number at this point. After the load the tests compare the
        // drawn sprites with numbers from QX_GetMatNum instead.
        fire.Material = flame;
        fire.FirstFrame = 1;
        fire.LastFrame = 4;
        fire.StartFrame = 1;
        fire.PingPong = true;
        fire.Blend = 4;
        fire.X = -40.0f;
        fire.ScaleX = 30.0f;
        fire.ScaleZ = 40.0f;
        BkgSpriteRecord& sign = BkgSprite[2];  // a still picture without owner
        sign.Room = 1;
        sign.Visible = true;
        sign.Material = test::AddFileName("sign");
        CurrentRoom = 1;

        // The base SetUp empties RoomHooks through ClearWorld, so room hooks installed before it
        // would be lost.
        InstallOverlayDrawing();
        InstallLayerHooks();
        FrameSprites = {};
        FrameSpriteCount = 0;
        MaterialProperties.clear();
        // The table is copied before the entry is replaced. The lambda forwards through the copy;
        // calling through Engine would make it call itself without end.
        SavedEngine = Engine;
        Engine.QX_SetMatProperty = [](int material, const char* text) {
            MaterialProperties.emplace_back(material, text);
            SavedEngine.QX_SetMatProperty(material, text);
        };
    }
    // The engine table goes back first, so the base TearDown works on the real entries.
    // BindHeadlessEngine does not bind again once QX_Init is set, so a lambda left in the table
    // would be copied into SavedEngine by the next SetUp and then call itself forever.
    void TearDown() override {
        Engine = SavedEngine;
        RoomHooks = {};
        ResetDrawing();
        FreeCameraRequest = false;
        RoomEngineTest::TearDown();
    }

    int flame = 0;
};

TEST_F(RoomWiring, FireSpriteReachesTheFrameListFrameByFramePingPong) {
    LoadRoom(1);
    ASSERT_EQ(BkgSpriteMax, 2);
    // Maps material numbers back to names, so a wrong frame shows up in a failure as a readable
    // name, or as "?" if it is none of the four.
    const std::map<int, std::string> names = {{QX_GetMatNum("flame_01"), "flame_01"},
                                              {QX_GetMatNum("flame_02"), "flame_02"},
                                              {QX_GetMatNum("flame_03"), "flame_03"},
                                              {QX_GetMatNum("flame_04"), "flame_04"}};
    std::vector<std::string> shown;
    // The expected run repeats after four passes (02, 03, 03, 02), so nine passes cover two full
    // turns and the start of a third. The first one shown is flame_02, not the start frame,
    // because the step comes before the sprite is listed.
    for (int pass = 0; pass < 9; ++pass) {
        LogicTicks = 1;
        AnimateBkgSprites();
        ASSERT_EQ(FrameSpriteCount, 2);
        const FrameSprite& fire = FrameSprites[1];
        EXPECT_EQ(fire.Kind, kDrawnSpriteKind);
        EXPECT_EQ(fire.Shadow, 1) << "the hearth casts shadows";
        EXPECT_EQ(fire.X, -40.0f);
        EXPECT_EQ(fire.ScaleZ, 40.0f);
        const auto name = names.find(fire.Material);
        shown.push_back(name == names.end() ? "?" : name->second);
        EXPECT_EQ(FrameSprites[2].Material, QX_GetMatNum("sign")) << "a still picture keeps its material";
        EXPECT_EQ(FrameSprites[2].Shadow, 0);
        // Each pass expects exactly two entries, so the list is emptied before the next one.
        ClearFrameSprites();
    }
    // Delay 0: a step on every frame with ticks, turning one frame before each end.
    EXPECT_THAT(shown, ElementsAre("flame_02", "flame_03", "flame_03", "flame_02", "flame_02", "flame_03", "flame_03",
                                   "flame_02", "flame_02"));
    // Every frame's material shows the way the record asks.
    EXPECT_THAT(MaterialProperties, Contains(Pair(QX_GetMatNum("flame_03"), "blend 4")));
}

// The owner is switched off after the load, so it is AnimateBkgSprites that has to notice it. The
// sign stays in slot 2 instead of moving up, which is why the count is still 2.
TEST_F(RoomWiring, SpriteOfAnInactiveOwnerLeavesTheFrameList) {
    LoadRoom(1);
    Object[2].Active = false;
    AnimateBkgSprites();
    EXPECT_EQ(FrameSpriteCount, 2);
    EXPECT_EQ(FrameSprites[1].Kind, 0) << "slot 1 stays empty";
    EXPECT_EQ(FrameSprites[2].Kind, kDrawnSpriteKind);
}

// SetUp clears the recorded properties before this load, so the pairs found here were set by
// LoadRoom itself.
TEST_F(RoomWiring, LoadSetsTheSpecialMaterialsAndDropsTheFreeCameraRequest) {
    FreeCameraRequest = true;
    LoadRoom(1);
    EXPECT_FALSE(FreeCameraRequest);
    EXPECT_THAT(MaterialProperties, Contains(Pair(QX_GetMatNum("light_01"), "ambient 2")));
    EXPECT_THAT(MaterialProperties, Contains(Pair(QX_GetMatNum("water_01"), "blend 1")));
}

TEST_F(RoomWiring, OwnExclusionBoxGoesThroughTheDoorWithTheFollowedCharacter) {
    LoadRoom(1);
    // Object 3 is the door at x 50, z 60 in room 2. The test sets NewRoom by hand and then calls
    // LoadNewRoom directly.
    Actor[1].ArriveObject = 3;
    NewRoom = true;
    LoadNewRoom();
    ASSERT_EQ(CurrentRoom, 2);
    EXPECT_EQ(Exclusion[1].Room, 2);
    // The corner (-5, -5) becomes (-5 + 50, -5 + 60) = (45, 55), and (5, 5) becomes (55, 65). The
    // door's height of 10 has no part in it.
    EXPECT_THAT(Exclusion[1].Quad, ElementsAre(45, 55, 55, 55, 55, 65, 45, 65));
    ASSERT_EQ(ExclusionBoxMax, 1) << "the box is listed in the new room";
    EXPECT_EQ(ExclusionBox[1], 1);
}

}  // namespace
}  // namespace kelvo
