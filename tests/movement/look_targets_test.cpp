// Where the heads turn: other actors, look-to boxes, the free camera and the
// camera of the main character.
#include <gtest/gtest.h>

#include "behaviour/behaviour.h"
#include "behaviour/look_targets.h"
#include "camera/character_cameras.h"
#include "conversation/conversation.h"
#include "core/run_state.h"
#include "overlay/render_actors.h"
#include "paths/path_world.h"
#include "runtime/overlay_drawing.h"
#include "session/layer_hooks.h"
#include "world/room_lists.h"

namespace kelvo {
namespace {

class LookTargets : public ::testing::Test {
protected:
    // GameVar needs index 7, which the test of talking to the user sets; left at zero, it keeps
    // that rule out of the other tests.
    void SetUp() override {
        test::ClearPathWorld();
        GameVar.assign(8, GameVarRecord{});
        GameVarMax = 7;
        CurrentRoom = 1;
        ViewSetup.assign(4, CameraSetup{});
    }
    // Actors are numbered from 1 in the order they are added, and the tests rely on this where the
    // lowest number decides. Height matters because the look point is the head, Y - Height, with y
    // pointing down.
    int AddLooker(float x, float z, float range) {
        const int a = test::AddWalker(1, x, z);
        Actor[a].LookRange = range;
        Actor[a].Height = 100.0f;
        return a;
    }
    // The quad holds four corners as x, z pairs. A record goes into LookTo and its index also into
    // LookToBox, the list for the current room, which is filled from entry 1. Returns the record's
    // index.
    int AddLookTo(std::array<float, 8> quad, bool circle, float tx, float ty, float tz) {
        LookToRecord box;
        box.Room = 1;
        box.Active = true;
        box.Quad = quad;
        box.Height = test::kAnyHeight;
        box.Circle = circle;
        box.TargetX = tx, box.TargetY = ty, box.TargetZ = tz;
        LookTo.push_back(box);
        LookToRecordMax = static_cast<int>(LookTo.size()) - 1;
        LookToBox[++LookToBoxMax] = LookToRecordMax;
        return LookToRecordMax;
    }
};

TEST_F(LookTargets, OnlyTheLowestNumberedCandidateIsConsidered) {
    const int a = AddLooker(0, 0, 100);
    AddLooker(500, 0, 100);  // actor 2: the first candidate for actor 1, out of range
    // For actor 3 the lowest-numbered candidate is actor 1, 30 units away and within range, so it
    // looks while actor 1 does not.
    const int c = AddLooker(30, 0, 100);
    UpdateLookTargets();
    EXPECT_FALSE(Actor[a].Looking) << "actor 3 stands beside it, but only actor 2 is considered";
    EXPECT_TRUE(Actor[c].Looking);
    EXPECT_EQ(Actor[c].LookObject, Actor[a].Object);
    EXPECT_FLOAT_EQ(Actor[c].LookPoint[1], Actor[a].Y - Actor[a].Height) << "looks at the head";
}

TEST_F(LookTargets, ActorWithoutLookRangeIsNotLookedAtButFollowsLookToBoxes) {
    const int a = AddLooker(0, 0, 100);
    const int blind = AddLooker(20, 0, 0);
    // Spans x 10 to 30 and z -10 to 10, so it holds the actor at x = 20 but not the one at the
    // origin.
    AddLookTo({10, -10, 30, -10, 10, 10, 30, 10}, false, 1, 2, 3);
    UpdateLookTargets();
    EXPECT_FALSE(Actor[a].Looking);
    ASSERT_TRUE(Actor[blind].Looking);
    EXPECT_EQ(Actor[blind].LookPoint, (std::array<float, 3>{1, 2, 3}));
    // Zero because the look goes to a fixed point and not to an object.
    EXPECT_EQ(Actor[blind].LookObject, 0);
}

TEST_F(LookTargets, CircleLookToCountsWithinTheXDistanceOfItsCorners) {
    struct Case {
        float x, z;
        bool inside;
    } cases[] = {{100, 200, true}, {160, 200, true}, {100, 259, true}, {143, 243, false}, {161, 200, false}};
    // The centre is the first corner, (100, 200), and the radius is the x distance to the last
    // corner, 160 - 100 = 60; their z values play no part. The edge counts as inside. (143, 243)
    // is out because 43 along both axes is about 60.8.
    const int box = AddLookTo({100, 200, 0, 0, 0, 0, 160, 0}, true, 0, 0, 0);
    for (const Case& c : cases) EXPECT_EQ(InsideLookTo(box, c.x, c.z), c.inside) << c.x << ", " << c.z;
}

TEST_F(LookTargets, FollowedActorInAConversationHoldLooksAtNothing) {
    const int a = AddLooker(0, 0, 100);
    AddLooker(20, 0, 100);
    AddLookTo({-10, -10, 10, -10, -10, 10, 10, 10}, false, 1, 2, 3);
    FollowActor = a;
    FollowObject = Actor[a].Object;
    ConvHold = true;
    // Set beforehand so that the check proves the update clears the flag, not merely that it never
    // set it.
    Actor[a].Looking = true;
    UpdateLookTargets();
    EXPECT_FALSE(Actor[a].Looking);
    LookAt = true;
    // Set again because the update cleared it; with LookAt on, the update must leave it as it is.
    Actor[a].Looking = true;
    UpdateLookTargets();
    EXPECT_TRUE(Actor[a].Looking) << "with LookAt too, the conversation owns its look";
}

TEST_F(LookTargets, FreeCameraDrawsTheLookOfDrawnActorsInRange) {
    const int near = AddLooker(0, 0, 100);
    const int hidden = AddLooker(10, 0, 100);
    const int far = AddLooker(400, 400, 100);
    Actor[hidden].Y = -1000;  // out of every height test: it looks at nobody else
    Actor[near].Y = -2000;
    for (int a : {near, far}) DrawStateOf(a).Drawn = true;
    InstallOverlayDrawing();
    InstallLayerHooks();  // the look rules learn who was drawn from the renderer, as in the program
    CamMode = 1;
    // The camera is 50 units from the first actor and 40 from the undrawn one in x and z, both
    // within 100, so only the drawn state separates them. The far actor is about 530 away. Height
    // is not counted, as the first actor stands at y = -2000.
    FreeCamera.CamX = 50, FreeCamera.CamY = -80, FreeCamera.CamZ = 0;
    UpdateLookTargets();
    ASSERT_TRUE(Actor[near].Looking);
    EXPECT_EQ(Actor[near].LookPoint, (std::array<float, 3>{50, -80, 0}));
    EXPECT_FALSE(Actor[hidden].Looking) << "not drawn last frame";
    EXPECT_FALSE(Actor[far].Looking) << "out of its look range";
}

TEST_F(LookTargets, TalkingToTheUserTurnsActorOneToItsCamera) {
    const int a = AddLooker(0, 0, 100);
    ViewSetup[1].CamX = 0, ViewSetup[1].CamY = -50, ViewSetup[1].CamZ = -200;
    GameVar[7].Value = 1;
    UpdateLookTargets();
    // The rule concerns actor 1 alone, so the test means something only if the looker got that
    // number.
    ASSERT_EQ(a, 1);
    EXPECT_TRUE(Actor[a].Looking);
    EXPECT_EQ(Actor[a].LookPoint, (std::array<float, 3>{0, -50, -200}));
    EXPECT_TRUE(Actor[a].FaceTurning);
    EXPECT_NEAR(Actor[a].FaceTarget, 0.0f, 1e-5f) << "atan2(-200, 0) + pi/2: facing -z";
}

}  // namespace
}  // namespace kelvo
