/*
 * Drives walk requests through a small headless world and checks the records they leave behind.
 * The fixture builds global areas and one actor; each test then changes actor or object fields,
 * makes a request and reads the actor's WalkStep together with WalkPath and WalkPathMax. WalkStep
 * tells whether a walk is under way, while the path table holds waypoints from index 1 up to
 * WalkPathMax. As all of this state is global, the fixture clears the path world before it adds
 * anything.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "behaviour/walk_requests.h"
#include "host/random.h"
#include "path_world.h"
#include "runtime/engine_fixture.h"
#include "world/anim_playback.h"
#include "behaviour/actor_run_state.h"

namespace kelvo {
namespace {

// One room: area 1 is 0..10 by 0..10, area 2 is 10..20 by 0..10, area 3 an
// island at 50..60. The walker stands at (5, 5).
class WalkRequestTest : public ::testing::Test {
protected:
    // SetupAreas comes last, once the boxes and the walker exist; a test that adds another walker
    // calls it again.
    void SetUp() override {
        test::BindHeadlessEngine();
        test::ClearPathWorld();
        box1 = test::AddBox(1, 0, 0, 10, 10);
        box2 = test::AddBox(1, 10, 0, 20, 10);
        test::AddBox(1, 50, 0, 60, 10);
        walker = test::AddWalker(1, 5, 5);
        walkerObject = Actor[walker].Object;
        SetupAreas();
    }
    // Builds a two-entry set with the named animation selected. Entries count from 1, so AnimCount
    // is also the index of the last one.
    static AnimSet WalkAndIdle(const char* current) {
        AnimSet set;
        set.AnimCount = 2;
        set.Anim[1].Name = "walk";
        set.Anim[2].Name = "idle";
        SelectAnimByName(set, current);
        return set;
    }
    int box1 = 0, box2 = 0, walker = 0, walkerObject = 0;
};

struct WalkCase {
    const char* name;
    float x, z;
    // Expected WalkStep: 1 when the walk starts, 0 when it is refused.
    int walkStep;
    int waypoints;  // WalkPathMax afterwards
};

// Without this operator GoogleTest would print a failing case as raw bytes.
std::ostream& operator<<(std::ostream& out, const WalkCase& c) {
    return out << c.name;
}

class WalkToTest : public WalkRequestTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkToTest, StartsAWalkOnlyWhenAPathWasBuilt) {
    const WalkCase& c = GetParam();
    // Both flags start out set so that the clearing shows. ArrivalTurn must be cleared even when
    // no walk starts; OnSegment is only checked for a walk that does.
    Actor[walker].ArrivalTurn = true;
    Actor[walker].OnSegment = true;
    WalkTo(walkerObject, 1, c.x, 0, c.z, 0);
    EXPECT_EQ(Actor[walker].WalkStep, c.walkStep);
    EXPECT_EQ(WalkPathMax[walker], c.waypoints);
    EXPECT_FALSE(Actor[walker].ArrivalTurn);
    if (c.walkStep == 1) {
        EXPECT_FALSE(Actor[walker].OnSegment);
    }
}

// Within one area the path is start and target, 2 waypoints; the neighbouring area adds one
// between them. The island keeps 2 waypoints although WalkStep stays 0, so WalkPathMax alone does
// not tell whether the actor walks.
INSTANTIATE_TEST_SUITE_P(Targets, WalkToTest,
                         ::testing::Values(WalkCase{"AlreadyOnTarget", 5, 5, 0, 0}, WalkCase{"SameArea", 8, 8, 1, 2},
                                           WalkCase{"NeighbourArea", 15, 5, 1, 3}, WalkCase{"Island", 55, 5, 0, 2}),
                         [](const ::testing::TestParamInfo<WalkCase>& info) { return std::string(info.param.name); });

TEST_F(WalkRequestTest, TargetOutsideEveryAreaMovesToTheNearestProbe) {
    WalkTo(walkerObject, 1, 15, 0, 13, 0);  // 3 beyond area 2's far side
    ASSERT_EQ(Actor[walker].WalkStep, 1);
    // Waypoints count from 1, so the index WalkPathMax is the final one, not one past it. Here the
    // target (15, 13) has become (15, 10).
    const Waypoint& last = WalkPath[walker][WalkPathMax[walker]];
    EXPECT_FLOAT_EQ(last.X, 15.0f);
    EXPECT_FLOAT_EQ(last.Z, 10.0f);
}

TEST_F(WalkRequestTest, WalkerOutsideEveryAreaStartsFromItsLastValidPosition) {
    Actor[walker].X = 30;
    Actor[walker].Z = 30;
    // (30, 30) lies in no area, so WalkTo first moves the walker itself to (2, 3), and waypoint 1
    // repeats that spot.
    Actor[walker].LastValidXYZ = {2, 0, 3};
    WalkTo(walkerObject, 1, 8, 0, 8, 0);
    EXPECT_FLOAT_EQ(Actor[walker].X, 2.0f);
    EXPECT_FLOAT_EQ(Actor[walker].Z, 3.0f);
    EXPECT_EQ(Actor[walker].WalkStep, 1);
    EXPECT_FLOAT_EQ(WalkPath[walker][1].X, 2.0f);
    EXPECT_FLOAT_EQ(WalkPath[walker][1].Z, 3.0f);
}

TEST_F(WalkRequestTest, WalkerBackOnTheTargetAfterTheResetDoesNotWalk) {
    Actor[walker].X = 30;
    // The reset position equals the target. The test for being there already must therefore use
    // the position after the reset; with the old X of 30 a walk would seem necessary.
    Actor[walker].LastValidXYZ = {8, 0, 8};
    WalkTo(walkerObject, 1, 8, 0, 8, 0);
    EXPECT_EQ(Actor[walker].WalkStep, 0);
    EXPECT_EQ(WalkPathMax[walker], 0);
}

TEST_F(WalkRequestTest, ObjectsWithoutAnActorAndActorsBeyondThePathTableDoNotWalk) {
    const int plain = test::AddObject(1, 1, 1);
    WalkTo(plain, 1, 8, 0, 8, 0);
    // Slot 0 is checked as well, so a request for an object without an actor must not land in the
    // path of actor 0.
    EXPECT_EQ(WalkPathMax[walker], 0);
    EXPECT_EQ(WalkPathMax[0], 0);
    // Fills the slots up to C_WALKACTORS: with the walker in slot 1 and a limit of 25, 24 more
    // actors are added. The assertion below confirms the number before it is used as an index.
    for (int a = walker + 1; a <= C_WALKACTORS; ++a) test::AddWalker(1, 5, 5);
    const int last = ActorMax;  // slot 25: beyond the walk-path table
    ASSERT_EQ(last, C_WALKACTORS);
    WalkTo(Actor[last].Object, 1, 8, 0, 8, 0);
    EXPECT_EQ(Actor[last].WalkStep, 0);
}

TEST_F(WalkRequestTest, WalkToObjectUsesItsWalkHeightAndDestination) {
    const int chair = test::AddObject(1, 15, 5);
    Object[chair].WalkY = 0;
    WalkToObject(walkerObject, chair);
    ASSERT_EQ(Actor[walker].WalkStep, 1);
    const Waypoint& last = WalkPath[walker][WalkPathMax[walker]];
    EXPECT_FLOAT_EQ(last.X, 15.0f);
    EXPECT_FLOAT_EQ(last.Z, 5.0f);
    // The last waypoint carries the number of the object walked to.
    EXPECT_EQ(last.Object, chair);

    // No area lies within 200 of this height: the target falls back to area
    // 1's corner, which the height test then does not find either.
    Object[chair].WalkY = 500;
    // WalkStep is still 1 from the first request, so the 0 below also shows that a failed request
    // ends the walk already under way.
    WalkToObject(walkerObject, chair);
    EXPECT_EQ(Actor[walker].WalkStep, 0);
    const Waypoint& fallback = WalkPath[walker][WalkPathMax[walker]];
    EXPECT_FLOAT_EQ(fallback.X, 1.0f);
    EXPECT_FLOAT_EQ(fallback.Z, 1.0f);
}

TEST_F(WalkRequestTest, RandomSpotLiesWithinTheObjectsCornerRanges) {
    const int rug = test::AddObject(1, 0, 0);
    Object[rug].RandomSpot = 1;
    Object[rug].Quad = {12, 1, 18, 1, 12, 4, 18, 4};  // c0 (12, 1), c3 (18, 4): 6 by 3
    for (unsigned seed = 1; seed <= 20; ++seed) {
        // Fixed seeds keep each round repeatable while the spots vary, and the position is put
        // back so that no round depends on the one before.
        win::SeedRandom(seed);
        Actor[walker].X = 5;
        Actor[walker].Z = 5;
        WalkToObject(walkerObject, rug);
        const Waypoint& last = WalkPath[walker][WalkPathMax[walker]];
        // X is c0.x plus 1..6, where 6 is the width 18 - 12, which gives 13..18.
        EXPECT_GE(last.X, 13.0f);
        EXPECT_LE(last.X, 18.0f);
        EXPECT_GE(last.Z, 5.0f);  // c3.z + 1..3
        EXPECT_LE(last.Z, 7.0f);
        EXPECT_EQ(last.Object, rug);
    }
}

struct RestartCase {
    const char* name;
    bool toObject;
    float x, y, z;
    int walkStep;
};

std::ostream& operator<<(std::ostream& out, const RestartCase& c) {
    return out << c.name;
}

class RestartWalkTest : public WalkRequestTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(RestartWalkTest, RepeatsTheStoredWalk) {
    const RestartCase& c = GetParam();
    const int lamp = test::AddObject(1, 15, 5);
    Object[lamp].Facing = 1.25f;
    Actor[walker].Heading = 0.5f;
    // Object number 0 means that no object is stored, and RestartWalk then turns to the stored
    // point.
    Actor[walker].WalkToObjectNr = c.toObject ? lamp : 0;
    Actor[walker].WalkToRoom = 1;
    Actor[walker].WalkToXYZ = {c.x, c.y, c.z};
    RestartWalk(walker);
    EXPECT_EQ(Actor[walker].WalkStep, c.walkStep);
    if (c.toObject) {
        // A walk to an object also prepares the turn on arrival, from the actor's present heading
        // to the object's facing.
        EXPECT_FLOAT_EQ(Actor[walker].FaceTarget, 1.25f);
        EXPECT_FLOAT_EQ(Actor[walker].FaceStart, 0.5f);
        EXPECT_EQ(WalkPath[walker][WalkPathMax[walker]].Object, lamp);
    }
}

// A stored object is enough by itself, even with the point at zero. Without one, a height of 0
// counts as no stored point: (15, 1, 5) starts a walk, (15, 0, 5) does not.
INSTANTIATE_TEST_SUITE_P(Stored, RestartWalkTest,
                         ::testing::Values(RestartCase{"ToObject", true, 0, 0, 0, 1},
                                           RestartCase{"ToPoint", false, 15, 1, 5, 1},
                                           RestartCase{"PointWithAZeroHeight", false, 15, 0, 5, 0},
                                           RestartCase{"Nothing", false, 0, 0, 0, 0}),
                         [](const ::testing::TestParamInfo<RestartCase>& info) {
                             return std::string(info.param.name);
                         });

// The idle animation is expected when the actor's own returnToIdle is set, or when the actor is
// the followed one and followIdle is set.
struct StopCase {
    const char* name;
    bool followed;
    bool followIdle;
    bool returnToIdle;
    bool toIdle;
};

std::ostream& operator<<(std::ostream& out, const StopCase& c) {
    return out << c.name;
}

class StopWalkTest : public WalkRequestTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopWalkTest, EndsTheWalkAndReturnsToIdleWhenAsked) {
    const StopCase& c = GetParam();
    ActorRecord& actor = Actor[walker];
    actor.Anims = WalkAndIdle("walk");
    actor.WalkStep = 3;
    actor.ArrivalTurn = true;
    actor.TurnAfterWalk = true;
    actor.ReturnToIdle = c.returnToIdle;
    FollowActor = c.followed ? walker : 0;
    FollowIdle = c.followIdle;
    StopWalk(walker);
    EXPECT_EQ(actor.WalkStep, 0);
    EXPECT_FALSE(actor.ArrivalTurn);
    EXPECT_FALSE(actor.TurnAfterWalk);
    EXPECT_EQ(CurrentAnimName(actor.Anims), c.toIdle ? "idle" : "walk");
    EXPECT_FALSE(actor.ReturnToIdle);
    // The request is used up only when it was acted on. With FollowIdle set for another actor,
    // true && !false leaves it set; for the followed walker, true && !true clears it.
    EXPECT_EQ(FollowIdle, c.followIdle && !c.toIdle);
    // FollowIdle is global and one case leaves it set, so it is cleared by hand before the next
    // test.
    FollowIdle = false;
}

INSTANTIATE_TEST_SUITE_P(Flags, StopWalkTest,
                         ::testing::Values(StopCase{"Plain", false, false, false, false},
                                           StopCase{"OwnFlag", false, false, true, true},
                                           StopCase{"FollowedWithFollowIdle", true, true, false, true},
                                           StopCase{"FollowIdleOfAnotherActor", false, true, false, false},
                                           StopCase{"FollowedWithoutFollowIdle", true, false, false, false}),
                         [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

TEST_F(WalkRequestTest, WalkToSetsIdleWhileTheFollowedCharacterIsNotIdle) {
    const int other = test::AddWalker(1, 2, 2);
    SetupAreas();
    Actor[walker].Anims = WalkAndIdle("walk");
    Actor[other].Anims = WalkAndIdle("idle");
    FollowActor = other;
    // The same request is made twice, and in between the test changes only the followed actor's
    // animation. While that actor is idle the walker keeps "walk"; once it is not, the walker is
    // set to "idle".
    WalkTo(walkerObject, 1, 8, 0, 8, 0);
    EXPECT_EQ(CurrentAnimName(Actor[walker].Anims), "walk");
    Actor[other].Anims = WalkAndIdle("walk");
    WalkTo(walkerObject, 1, 8, 0, 8, 0);
    EXPECT_EQ(CurrentAnimName(Actor[walker].Anims), "idle");
}

}  // namespace
}  // namespace kelvo
