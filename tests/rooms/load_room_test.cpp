// A whole room load on a small world built in code: two rooms, two characters,
// animated models, and the hooks of the subsystems above the world recorded.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "room_world.h"
#include "world/anim_playback.h"
#include "world/room_loading.h"

namespace kelvo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Names of the hooks called, in the order of the calls. It sits at namespace scope so the
// captureless lambdas in SetUp can append to it, and because it outlives a test, SetUp empties it
// before anything runs.
std::vector<std::string> HookCalls;

void Record(const std::string& call) {
    HookCalls.push_back(call);
}

// Room 1 (floor at height 0, size factor 2) holds the hero (object 1, actor 1,
// followed, no script), the pet (object 2, actor 2, object script 3) and the
// fan (object 3, owner of model 1). Room 2 (floor at height 10) holds the door
// the hero arrives through (object 4) and the chest (object 5, owner of model 2,
// which is listed for room 1).
class LoadRoomTest : public test::RoomEngineTest {
protected:
    void SetUp() override {
        RoomEngineTest::SetUp();
        HookCalls.clear();
        WriteContent();
        BuildWorld();
        // Each hook writes one string with its name and arguments, so a single ElementsAre on
        // HookCalls checks which hooks ran, with which numbers and in which order.
        RoomHooks.ClearScreenEffects = [] { Record("clear effects"); };
        RoomHooks.MoveActorExclusion = [](int a) { Record("move exclusion " + std::to_string(a)); };
        RoomHooks.ClearPendingRefresh = [] { Record("clear refresh"); };
        RoomHooks.SetRoomMaterialProperties = [](int room) { Record("materials " + std::to_string(room)); };
        RoomHooks.SetupRoomSounds = [](int room) { Record("sounds " + std::to_string(room)); };
        RoomHooks.ClearFreeCameraRequest = [] { Record("free camera"); };
        RoomHooks.CheckRoomLoadEvents = [] { Record("events"); };
        RoomHooks.StartObjectScript = [](int o, int s) {
            Record("script " + std::to_string(o) + " " + std::to_string(s));
        };
        RoomHooks.NextActivity = [](int a) { Record("next activity " + std::to_string(a)); };
    }

    // The file sizes and frame numbers below are the source of the numbers the tests expect, so a
    // change here must be carried through to the expectations.
    void WriteContent() {
        dir.Write("room1.glb", test::FloorGlb(300.0f, 0.0f));
        dir.Write("room2.glb", test::FloorGlb(300.0f, 10.0f));
        test::GlbBuilder glb;
        // A box is given by its lowest and highest corner: the hero is 20 wide, 60 high and 10
        // deep. The load test scales the 60 and the 20 into the height and radius.
        dir.Write("hero.glb",
                  glb.Build({test::BoxNode("body", {-10, 0, -5}, {10, 60, 5}, 0)}, {test::Material("skin")}));
        // The head box sits on top of the body box, so the pet is 20 high in all. Z_HEAD is the
        // second node, which makes its index 1 when counted from 0.
        dir.Write("pet.glb", glb.Build({test::BoxNode("body", {-3, 0, -2}, {3, 15, 2}, 0),
                                        test::BoxNode("Z_HEAD", {-2, 15, -2}, {2, 20, 2}, 0)},
                                       {test::Material("fur")}));
        dir.Write("fan.glb", glb.Build({test::BoxNode("blade", {0, 0, 0}, {1, 1, 1}, 0)}, {test::Material("metal")}));
        // "walk" stands first and "idle" second, with frames 7-9, so a shown frame of 7 proves
        // that "idle" was picked by name and not by position.
        dir.Write("hero.txt", "mesh hero.glb\nanim walk\n1-3\nanim idle\n7-9\n");
        // Mesh and skeleton name the same file, which is why one load of the pet requests pet.glb
        // twice.
        dir.Write("pet.txt", "mesh pet.glb\nskeleton pet.glb\nvat pet.vat\nanim idle\n2\n");
        dir.Write("fan.txt", "mesh fan.glb\nanim spin\n4-6\n");
        dir.Write("chest.txt", "mesh chest.glb\nanim spin\n1\n");
    }

    void BuildWorld() {
        test::Reset(Room, RoomMax, 2);
        Room[1] = {"meadow", "room1.glb", "room1", "", "", 2.0f, 1};
        Room[2] = {"hut", "room2.glb", "room2", "", "", 1.0f, 2};
        test::Reset(Light, LightMax, 2);
        // The fourth value is the one CurrentAmbientLight() returns: 0.6 in room 1 and 0.25 in
        // room 2.
        Light[1] = {0.1f, 0.2f, 0.3f, 0.6f};
        Light[2] = {0.0f, 1.0f, 0.0f, 0.25f};

        // Records refer to files by the index AddFileName returns, not by the name itself.
        const int hero = test::AddFileName("hero.txt");
        const int pet = test::AddFileName("pet.txt");
        const int fan = test::AddFileName("fan.txt");
        const int chest = test::AddFileName("chest.txt");
        glow = test::AddFileName("glow");
        shine = test::AddFileName("shine");
        // Records count from 1, so entry 0 is only a filler and AnimNameMax is the highest valid
        // index. StartAnim = 1 on the fan's model therefore means "spin".
        AnimName = {"", "spin"};
        AnimNameMax = 1;

        test::Reset(Object, ObjectMax, 5);
        // These arrays count from 0 and the objects from 1, hence the o - 1 below. Kind 2 goes to
        // the two objects that carry a character.
        const int rooms[] = {1, 1, 1, 2, 2};
        const int kinds[] = {2, 2, 0, 0, 0};
        for (int o = 1; o <= 5; ++o) {
            Object[o].Room = rooms[o - 1];
            Object[o].Kind = static_cast<int8_t>(kinds[o - 1]);
            Object[o].Active = true;
            Object[o].NameIndex = test::AddObjectName("object" + std::to_string(o));
        }
        Object[1].Actor = 1;
        Object[1].FloorAlign = true;
        Object[2].Actor = 2;
        Object[2].Script = 3;
        // The place and heading the hero must take over when arriving through the door. Y matches
        // the floor height of room 2.
        Object[4].X = 50.0f;
        Object[4].Y = 10.0f;
        Object[4].Z = 60.0f;
        Object[4].ArriveHeading = 1.25f;
        test::Reset(ObjectScript, ObjectScriptMax, 3);
        ObjectScript[3].Name = "nap";

        test::Reset(Actor, ActorMax, 2);
        Actor[1].Object = 1;
        Actor[1].AnimFile = hero;
        Actor[1].Scale = 1.5f;
        Actor[2].Object = 2;
        Actor[2].AnimFile = pet;
        Actor[2].Scale = 1.0f;
        Actor[2].WidthOverride = 4.0f;
        ActorScale = 3.0f;
        // FollowActor and FollowObject describe the same character and have to be changed
        // together.
        FollowActor = 1;
        FollowObject = 1;

        test::Reset(Model, ModelMax, 3);
        Model[1] = {};
        Model[1].Room = 1;
        Model[1].Owner = 3;
        Model[1].AnimFile = fan;
        Model[1].StartAnim = 1;
        Model[2].Room = 1;
        Model[2].Owner = 5;  // its owner is in the other room
        Model[2].AnimFile = chest;
        Model[3].Room = 1;  // no animation file: not a room model

        test::Reset(MaterialScript, MaterialScriptMax, 1);
        // The record names object 3 and holds two file name indexes. Loading the room replaces the
        // indexes with material numbers.
        MaterialScript[1] = {3, glow, shine};
        // Object 1 has no material script, so the flag is wrong on purpose: the load has to clear
        // it as well as set the one on object 3.
        Object[1].HasMaterialScript = true;  // left over

        test::Reset(CamTrigger, CamTriggerMax, 2);
        // One trigger per room, so a list of exactly one entry shows that the other room's trigger
        // was left out.
        CamTrigger[1].Room = 1;
        CamTrigger[2].Room = 2;
        CurrentRoom = 1;
    }

    int glow = 0;
    int shine = 0;
};

TEST_F(LoadRoomTest, LoadsEverythingOfTheRoom) {
    LoadRoom(1);
    EXPECT_EQ(CurrentRoom, 1);
    EXPECT_FALSE(LoadingRoom);
    // Background pictures take slots from 100 upwards in this world: room 1 gets 100, and room 2
    // gets 101 once it is loaded.
    EXPECT_EQ(CurrentBkgSlot, 100);
    EXPECT_EQ(test::CountRequests("room1.bmp"), 1);
    ASSERT_TRUE(RoomBoundsValid);
    // Lowest corner first, then the highest. The floor reaches 300 to each side, and the room's
    // size factor of 2 does not enlarge these bounds.
    EXPECT_THAT(RoomBounds, ElementsAre(-300.0f, 0.0f, -300.0f, 300.0f, 0.0f, 300.0f));
    EXPECT_FLOAT_EQ(CurrentAmbientLight(), 0.6f);

    // Models: both listed, only the one whose owner is here loaded.
    ASSERT_EQ(RoomModelMax, 2);
    EXPECT_EQ(Model[1].Anims.Mesh, "fan.glb");
    // The first frame of "spin", which covers frames 4-6 in fan.txt.
    EXPECT_EQ(Model[1].ShownFrame, 4);
    EXPECT_EQ(test::CountRequests("chest.txt"), 0);
    // Model 2 stays in the room's list but its animation file is never requested, so its set
    // remains empty.
    EXPECT_EQ(Model[2].Anims.AnimCount, 0);

    // Characters: meshes, "idle", sizes from the mesh box.
    EXPECT_EQ(CurrentAnimName(Actor[1].Anims), "idle");
    EXPECT_EQ(Actor[1].ShownFrame, 7);
    // Mesh height times the room's size factor times the actor's Scale: 60 * 2 * 1.5 = 180.
    // ActorScale, which is 3, plays no part here.
    EXPECT_FLOAT_EQ(Actor[1].Height, 60.0f * 2.0f * 1.5f);
    EXPECT_FLOAT_EQ(Actor[1].Radius, 20.0f * 2.0f * 1.5f);
    // A quarter of the scaled height: 180 * 0.25 = 45.
    EXPECT_FLOAT_EQ(Actor[1].ProbeHeight, 60.0f * 2.0f * 0.25f * 1.5f);
    EXPECT_FLOAT_EQ(Actor[2].Height, 20.0f * 2.0f);
    EXPECT_FLOAT_EQ(Actor[2].Radius, 3.0f * 4.0f) << "the width override is scaled by ActorScale alone";
    EXPECT_EQ(Actor[2].HeadNode, 1);

    // MatA and MatB started as file name indexes, so these checks fail if the load leaves them
    // unresolved.
    EXPECT_EQ(MaterialScript[1].MatA, QX_GetMatNum("glow"));
    EXPECT_EQ(MaterialScript[1].MatB, QX_GetMatNum("shine"));
    EXPECT_TRUE(Object[3].HasMaterialScript);
    EXPECT_FALSE(Object[1].HasMaterialScript);

    // Objects of kind 2 are listed first, so the hero and the pet take entries 1 and 2 and the
    // fan, of kind 0, comes third.
    ASSERT_EQ(ObjectBoxMax, 3);
    EXPECT_EQ(ObjectBox[3].objnr, 3);
    ASSERT_EQ(CamTriggerBoxMax, 1);
    EXPECT_EQ(CamTriggerBox[1].CamTrigger, 1);

    EXPECT_FLOAT_EQ(Actor[1].Pitch, std::numbers::pi_v<float>) << "aligned to the level floor";
    // Only the pet has an object script, so "script 2 3" is the sole script entry. The screen
    // effect, exclusion and refresh hooks are missing because they belong to a change of room
    // through LoadNewRoom, not to LoadRoom.
    EXPECT_THAT(HookCalls, ElementsAre("materials 1", "free camera", "events", "next activity 1", "script 2 3"));
}

TEST_F(LoadRoomTest, RoomSoundsOnlyWithSoundEffects) {
    Config.Sfx = true;
    LoadRoom(1);
    EXPECT_THAT(HookCalls, ::testing::Contains("sounds 1"));
    // Config outlives the test. Left on, it would add a "sounds" entry to the exact hook lists
    // that other tests compare.
    Config.Sfx = false;
}

TEST_F(LoadRoomTest, LoadingTheRoomAgainReusesBackgroundAndFollowedMesh) {
    LoadRoom(1);
    LoadRoom(1);
    EXPECT_EQ(test::CountRequests("room1.bmp"), 1);
    EXPECT_EQ(test::CountRequests("hero.glb"), 1) << "the followed character's mesh is loaded once";
    // Two requests per load times two loads. The pet is not followed, so nothing of it is kept
    // between loads.
    EXPECT_EQ(test::CountRequests("pet.glb"), 4) << "mesh and skeleton, every load";
}

// The names are set before the files exist, so the first load must skip them without a request.
// The second load finds them, which shows that an earlier miss is not remembered.
TEST_F(LoadRoomTest, OptionalFilesAreLoadedOnlyWhenPresent) {
    Room[1].EnvCube = "cube.glb";
    Room[1].ColorMap = "tint.png";
    LoadRoom(1);
    EXPECT_EQ(test::CountRequests("cube.glb"), 0);
    EXPECT_EQ(test::CountRequests("tint.png"), 0);

    dir.Write("cube.glb", test::FloorGlb(1.0f, 0.0f));
    dir.Write("tint.png", "ground 1 1 1\n");
    LoadRoom(1);
    EXPECT_EQ(test::CountRequests("cube.glb"), 1);
    EXPECT_EQ(test::CountRequests("tint.png"), 1);
}

TEST_F(LoadRoomTest, MissingRoomMeshSkipsTheBoundsAndTheRestGoesOn) {
    Room[1].RoomMesh = "missing.glb";
    // Set to true beforehand so the test sees the load withdraw bounds left from an earlier room.
    RoomBoundsValid = true;
    LoadRoom(1);
    EXPECT_FALSE(RoomBoundsValid);
    EXPECT_EQ(ObjectBoxMax, 3);
    // 60 * 2 * 1.5 as in a normal load: character sizes come from their own meshes and the room
    // record, not from the room mesh.
    EXPECT_FLOAT_EQ(Actor[1].Height, 180.0f);
}

TEST_F(LoadRoomTest, NewRoomTakesTheFollowedCharacterThroughItsDoor) {
    LoadRoom(1);
    // Drops the entries of the first load, so the list compared below holds the room change alone.
    HookCalls.clear();
    // The target room is not given directly: it is the room of the arrival object, here the door
    // in room 2, which also supplies position and heading.
    Actor[1].ArriveObject = 4;
    NewRoom = true;
    LoadNewRoom();

    EXPECT_EQ(PreviousRoom, 1);
    EXPECT_EQ(CurrentRoom, 2);
    EXPECT_EQ(Object[1].Room, 2);
    // The arrival object is used up by the change; 0 means that no door is pending.
    EXPECT_EQ(Actor[1].ArriveObject, 0);
    EXPECT_EQ(Actor[1].X, 50.0f);
    EXPECT_EQ(Actor[1].Z, 60.0f);
    EXPECT_EQ(Actor[1].Heading, 1.25f);
    EXPECT_FALSE(NewRoom);
    EXPECT_EQ(CurrentBkgSlot, 101);
    EXPECT_FLOAT_EQ(CurrentAmbientLight(), 0.25f);
    // The hero's object has moved to room 2 and is of kind 2, so it precedes the door and the
    // chest, which follow in record order.
    ASSERT_EQ(ObjectBoxMax, 3);
    EXPECT_THAT((std::vector<int>{ObjectBox[1].objnr, ObjectBox[2].objnr, ObjectBox[3].objnr}), ElementsAre(1, 4, 5));
    EXPECT_EQ(Object[2].Box, 0) << "the pet stayed behind";
    EXPECT_EQ(test::CountRequests("hero.glb"), 1);
    // Effects and exclusion are handled before the hooks of the load itself, and the pending
    // refresh is cleared last. No script starts, since the pet is in the other room.
    EXPECT_THAT(HookCalls, ElementsAre("clear effects", "move exclusion 1", "materials 2", "free camera", "events",
                                       "next activity 1", "clear refresh"));

    // And back: room 1's picture is still cached.
    Actor[1].ArriveObject = 3;
    // NewRoom is false at this point, yet the room changes: LoadNewRoom does not depend on the
    // flag. The fan's object serves as the arrival spot because it lies in room 1.
    LoadNewRoom();
    EXPECT_EQ(CurrentRoom, 1);
    EXPECT_EQ(CurrentBkgSlot, 100);
    EXPECT_EQ(test::CountRequests("room1.bmp"), 1);
}

// Following a character that is in the other room (icon bar, tour, refresh)
// loads that room around it, where it stands; nobody passes a door.
TEST_F(LoadRoomTest, FollowingACharacterInTheOtherRoomLoadsItsRoom) {
    LoadRoom(1);
    // The pet moves to room 2 while the hero is still followed, so FollowedInOtherRoom() stays
    // false until the two Follow variables change.
    Object[2].Room = 2;
    Actor[2].X = 33.0f;
    Actor[2].Z = -7.0f;
    EXPECT_FALSE(FollowedInOtherRoom());
    FollowObject = 2;
    FollowActor = 2;
    ASSERT_TRUE(FollowedInOtherRoom());

    NewRoom = true;
    LoadNewRoom();
    EXPECT_EQ(CurrentRoom, 2);
    EXPECT_EQ(Object[2].Room, 2);
    EXPECT_EQ(Object[1].Room, 1) << "the hero stays in the house";
    // The pet has no arrival object, so its position must survive the load unchanged.
    EXPECT_EQ(Actor[2].X, 33.0f);
    EXPECT_EQ(Actor[2].Z, -7.0f);
    EXPECT_FALSE(FollowedInOtherRoom());

    Object[2].Active = false;
    // Room 1 differs from the current room 2, so the cleared Active flag alone keeps the answer
    // false.
    Object[2].Room = 1;
    EXPECT_FALSE(FollowedInOtherRoom()) << "an inactive character is not followed into its room";
}

TEST_F(LoadRoomTest, VisibilityDataResolvesNodeNamesOfTheRoomMesh) {
    // The node names are looked up in the loaded room mesh, so the room has to be loaded before
    // SetupVisibilityData().
    LoadRoom(1);
    VisGroupMax = 1;
    VisGroup[1].NodeMax = 2;
    VisGroup[1].NodeName[1] = "floor";
    VisGroup[1].NodeName[2] = "nowhere";
    SetupVisibilityData();
    EXPECT_EQ(RoomNodeCount, 1);
    // Names are counted from 1 but mesh nodes from 0: "floor" is the mesh's only node, number 0. A
    // name the mesh lacks gives -1.
    EXPECT_EQ(VisGroup[1].Node[1], 0);
    EXPECT_EQ(VisGroup[1].Node[2], -1);
}

}  // namespace
}  // namespace kelvo
