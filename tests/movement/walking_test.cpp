// Walking along a path: frame-time-scaled steps, floor following, exclusion
// boxes, other actors in the way and getting unstuck.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "behaviour/actor_movement.h"
#include "behaviour/actor_movement_boxes.h"
#include "movement_world.h"
#include "behaviour/actor_run_state.h"

namespace kelvo {
namespace {

float Distance(float x1, float z1, float x2, float z2) {
    return std::hypot(x1 - x2, z1 - z2);
}

using MovementWorld = test::MovementTest;

// One flat room, 0..400 by 0..400, in three areas so that the walk turns at portals.
class FlatRoom : public test::MovementTest {
protected:
    void SetUp() override {
        MovementTest::SetUp();
        test::AddBox(1, 0, 0, 200, 400);
        test::AddBox(1, 200, 0, 400, 200);
        test::AddBox(1, 200, 200, 400, 400);
        SetupAreas();
        LoadRoomMesh({test::FloorPatch("floor", -10, -10, 410, 410, 0, 0)});
    }
};

struct WalkEnd {
    float x, z;
    int frames;
};

WalkEnd WalkCorner(unsigned frameMs) {
    const int a = ActorMax;
    Actor[a].X = 50, Actor[a].Z = 50, Actor[a].Y = 0;
    Actor[a].PrevX = 50, Actor[a].PrevZ = 50;
    WalkTo(Actor[a].Object, 1, 350, 0, 350, 0);
    EXPECT_EQ(Actor[a].WalkStep, 1);
    WalkEnd end{};
    FrameFactor = static_cast<float>(frameMs) * 0.030303031f;
    while (Actor[a].WalkStep != 0 && end.frames < 2000) {
        UpdateActors();
        ++end.frames;
    }
    end.x = Actor[a].X;
    end.z = Actor[a].Z;
    return end;
}

// At start-up every character's object is put in front of its actor, 1.5
// radii ahead along its heading, before anything reads it; an object placed by
// hand keeps the spot the file gives it.
TEST_F(FlatRoom, StartUpPutsEachCharactersObjectInFrontOfIt) {
    const int a = test::AddWalker(1, 100, 100);
    const int b = test::AddWalker(1, 300, 300);
    for (int n : {a, b}) {
        Actor[n].Radius = 20.0f;
        Actor[n].Heading = kHalfTurn / 2;  // facing +x
        Object[Actor[n].Object].X = 5;     // where the file left the objects
        Object[Actor[n].Object].Z = 5;
    }
    Object[Actor[b].Object].PlacedByHand = true;
    SetupActors();
    PlaceActorObjects();
    const ObjectRecord& placed = Object[Actor[a].Object];
    EXPECT_NEAR(placed.X, 130.0f, 1e-3f);
    EXPECT_NEAR(placed.Z, 100.0f, 1e-3f);
    EXPECT_NEAR(placed.Facing, kHalfTurn * 1.5f, 1e-5f);
    EXPECT_EQ(Object[Actor[b].Object].X, 5.0f);
    EXPECT_EQ(Object[Actor[b].Object].Z, 5.0f);
}

TEST_F(FlatRoom, WalkReachesItsTargetWithStepsScaledByTheFrameTime) {
    const int a = AddMover(1, 50, 50, 4.0f);
    const WalkEnd slow = WalkCorner(33);
    const WalkEnd fast = WalkCorner(16);
    EXPECT_EQ(Actor[a].WalkStep, 0);
    // The walk ends within the arrival tolerance, 3 x Speed in x and in z.
    const float tolerance = 3.0f * 4.0f;
    for (const WalkEnd& end : {slow, fast}) {
        EXPECT_LE(std::fabs(end.x - 350.0f), tolerance);
        EXPECT_LE(std::fabs(end.z - 350.0f), tolerance);
    }
    EXPECT_LE(Distance(slow.x, slow.z, fast.x, fast.z), 2.0f * tolerance);
    // Half the frame time, half the step: about twice the frames for the same way.
    const float ratio = static_cast<float>(fast.frames) / static_cast<float>(slow.frames);
    EXPECT_NEAR(ratio, 33.0f / 16.0f, 0.25f);
}

TEST_F(FlatRoom, FirstStepIsSpeedTimesFrameFactorTowardsTheWaypoint) {
    const int a = AddMover(1, 50, 50, 4.0f);
    WalkTo(Actor[a].Object, 1, 50, 0, 150, 0);  // straight along +z
    FrameFactor = 0.5f;
    UpdateActors();
    EXPECT_NEAR(Actor[a].X, 50.0f, 1e-3f);
    EXPECT_NEAR(Actor[a].Z, 52.0f, 1e-3f);
    // The actor's object stands in front of it, facing it.
    const ObjectRecord& object = Object[Actor[a].Object];
    EXPECT_GT(object.Z, Actor[a].Z);
    EXPECT_NEAR(object.X, Actor[a].X, 1e-3f);
}

TEST(TurnDivisor, FollowsTheFrameRateAndTheAreasTurnFactor) {
    struct Case {
        float turnFactor, frameFactor, divisor;
    } cases[] = {{0.0f, 0.55f, 10.0f},
                 {0.0f, 1.0f, 10.0f},
                 {0.0f, 2.2f, 10.0f / 2.2f},
                 {2.0f, 1.0f, 20.0f},
                 {2.0f, 0.5f, 40.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(TurnDivisor(c.turnFactor, c.frameFactor), c.divisor)
            << "turn factor " << c.turnFactor << ", frame factor " << c.frameFactor;
}

TEST_F(MovementWorld, FeetFollowTheFloorUpASlope) {
    const float rise = 0.25f;  // the floor climbs 1 unit per 4 towards +x
    LoadRoomMesh({test::FloorPatch("ramp", -10, -10, 410, 410, 10 * rise, -410 * rise)});
    test::AddBox(1, 0, 0, 400, 400);
    SetupAreas();
    const int a = AddMover(1, 20, 100, 4.0f, -20 * rise);
    WalkTo(Actor[a].Object, 1, 300, 0, 100, 0);
    ASSERT_EQ(Actor[a].WalkStep, 1);
    float highest = Actor[a].Y;
    RunFrames(33, 500, [&] {
        EXPECT_NEAR(Actor[a].Y, -rise * Actor[a].X, 0.01f) << "at x " << Actor[a].X;
        highest = std::min(highest, Actor[a].Y);
    });
    EXPECT_EQ(Actor[a].WalkStep, 0);
    EXPECT_LT(highest, -60.0f);
}

// The floor search starts at head height, so a surface lower than the head
// lies "below" it: a step climbs a low rise but not a mailbox top or an eave.
TEST_F(MovementWorld, StepsClimbLowRisesButNotSurfacesNearHeadHeight) {
    struct Case {
        float rise;
        float highestAllowed;
    };
    for (const Case c : {Case{30.0f, -30.0f}, Case{80.0f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << "rise " << c.rise);
        LoadRoomMesh({test::FloorPatch("ground", -10, -10, 410, 410, 0, 0),
                      test::FloorPatch("top", 180, 60, 220, 140, -c.rise, -c.rise)});
        test::AddBox(1, 0, 0, 400, 400);
        SetupAreas();
        const int a = AddMover(1, 20, 100);
        WalkTo(Actor[a].Object, 1, 300, 0, 100, 0);
        ASSERT_EQ(Actor[a].WalkStep, 1);
        float highest = Actor[a].Y;
        RunFrames(33, 500, [&] { highest = std::min(highest, Actor[a].Y); });
        EXPECT_EQ(Actor[a].WalkStep, 0);
        EXPECT_FLOAT_EQ(highest, c.highestAllowed);
        EXPECT_FLOAT_EQ(Actor[a].Y, 0.0f);
        TearDown();
        SetUp();
    }
}

// A walker meeting someone on a narrow jetty steps aside only where there is
// ground: the side step must not take it off every area.
TEST_F(MovementWorld, SideStepAroundAnotherActorStaysOnTheAreas) {
    LoadRoomMesh({test::FloorPatch("ground", -10, -10, 410, 410, 0, 0)});
    test::AddBox(1, 0, 0, 400, 40);
    SetupAreas();
    const int a = AddMover(1, 20, 20);
    const int b = AddMover(1, 200, 20);
    Actor[b].Radius = 15.0f;
    WalkTo(Actor[a].Object, 1, 380, 0, 20, 0);
    ASSERT_EQ(Actor[a].WalkStep, 1);
    RunFrames(33, 300, [&] {
        EXPECT_NE(FindArea(1, Actor[a].X, Actor[a].Y, Actor[a].Z), 0)
            << "off the jetty at " << Actor[a].X << ", " << Actor[a].Z;
    });
}

// A walker that would come within 48 units of another steps to the point of
// the ring of 48 around the other that lies pi/16 further round from where it
// was heading, and so passes it on one side.
TEST_F(MovementWorld, SideStepGoesToTheRingAroundTheOtherActor) {
    LoadRoomMesh({test::FloorPatch("ground", -10, -10, 410, 410, 0, 0)});
    test::AddBox(1, 0, 0, 400, 400);
    SetupAreas();
    const int a = AddMover(1, 100, 100);
    const int b = AddMover(1, 140, 100);
    WalkTo(Actor[a].Object, 1, 300, 0, 100, 0);
    ASSERT_EQ(Actor[a].WalkStep, 1);
    FrameFactor = 1.0f;
    UpdateActors();
    const float sideStep = kHalfTurn / 16.0f;
    // The other stands due east of the planned step (bearing pi/2).
    EXPECT_NEAR(Actor[a].X, Actor[b].X - std::sin(kHalfTurn / 2 + sideStep) * 48.0f, 1e-3f);
    EXPECT_NEAR(Actor[a].Z, Actor[b].Z - std::cos(kHalfTurn / 2 + sideStep) * 48.0f, 1e-3f);
}

// A walker whose waypoint is taken by another actor (the other stands within
// its own radius of it) gives the waypoint up when it meets the other, instead
// of circling round it to reach the very spot.
TEST_F(MovementWorld, AWaypointTakenByAnotherActorIsGivenUp) {
    LoadRoomMesh({test::FloorPatch("ground", -10, -10, 410, 410, 0, 0)});
    test::AddBox(1, 0, 0, 400, 400);
    SetupAreas();
    const int a = AddMover(1, 50, 100);
    const int b = AddMover(1, 205, 100);
    Actor[b].Radius = 15.0f;
    WalkTo(Actor[a].Object, 1, 200, 0, 100, 0);
    ASSERT_EQ(Actor[a].WalkStep, 1);
    const int frames = RunFrames(33, 300);
    EXPECT_LT(frames, 300) << "the walk ended";
    EXPECT_EQ(Actor[a].WalkStep, 0);
    EXPECT_GT(std::hypot(Actor[a].X - 200.0f, Actor[a].Z - 100.0f), 30.0f) << "it stopped short of the taken spot";
}

// The same in the room not on screen, where no walls stop anyone, for a
// walker already a little off the edge: each step aside would take it
// further off, and two walkers pushing past each other would end far away.
TEST_F(MovementWorld, SideStepJustOffTheEdgeInTheOtherRoomIsNotTaken) {
    test::AddBox(2, 0, 0, 400, 40);
    SetupAreas();
    const int a = AddMover(1, 20, 43);
    const int b = AddMover(1, 200, 43);
    Object[Actor[a].Object].Room = 2;
    Object[Actor[b].Object].Room = 2;
    Actor[b].Radius = 15.0f;
    Actor[a].WalkStep = 1;
    WalkPath[a][1] = {20, 43, 2, 1, 0};
    WalkPath[a][2] = {380, 43, 2, 1, 0};
    WalkPathMax[a] = 2;
    Actor[a].OnSegment = false;
    RunFrames(33, 300, [&] { EXPECT_LT(Actor[a].Z, 50.0f) << "pushed off at " << Actor[a].X << ", " << Actor[a].Z; });
}

// Without walls (its room is not on screen) a walker heading for a waypoint
// beyond the end of its area stops at the area's edge instead of walking on
// through whatever the areas go round; the stuck handling then puts it at
// the waypoint.
TEST_F(MovementWorld, WalkerInTheOtherRoomStopsAtTheEdgeOfItsAreas) {
    test::AddBox(2, 0, 0, 400, 40);
    SetupAreas();
    const int a = AddMover(1, 20, 20);
    Object[Actor[a].Object].Room = 2;
    Actor[a].WalkStep = 1;
    WalkPath[a][1] = {20, 20, 2, 1, 0};
    WalkPath[a][2] = {380, 200, 2, 1, 0};
    WalkPathMax[a] = 2;
    Actor[a].OnSegment = false;
    RunFrames(33, 60, [&] {
        const bool atSegmentEnd = Actor[a].X == 380.0f && Actor[a].Z == 200.0f;  // put there when stuck
        EXPECT_TRUE(Actor[a].Z <= 41.0f || atSegmentEnd) << "walked off at " << Actor[a].X << ", " << Actor[a].Z;
    });
}

TEST_F(FlatRoom, SlidesAlongAnExclusionBoxInsteadOfEnteringIt) {
    AddExclusion(100, 150, 300, 200);
    const int a = AddMover(1, 120, 100, 4.0f);
    Actor[a].WalkStep = 1;  // a straight walk planned across the box
    WalkPath[a][1] = {120, 100, 1, 1, 0};
    WalkPath[a][2] = {160, 300, 1, 1, 0};
    WalkPathMax[a] = 2;
    Actor[a].OnSegment = false;
    for (int frame = 0; frame < 40; ++frame) {
        UpdateActors();
        EXPECT_FALSE(Actor[a].X > 100 && Actor[a].X < 300 && Actor[a].Z > 150 && Actor[a].Z < 200)
            << "inside the box at frame " << frame << ": " << Actor[a].X << ", " << Actor[a].Z;
    }
    EXPECT_GT(Actor[a].X, 135.0f) << "slid along the box side towards +x";
    EXPECT_LE(Actor[a].Z, 150.0f);
}

TEST_F(FlatRoom, BoxCarriedByAnInactiveObjectDoesNotBlock) {
    const int box = AddExclusion(100, 150, 300, 200);
    const int table = test::AddObject(1, 200, 175, "table");
    Exclusion[box].Owner = table;
    Object[table].Active = false;
    const int a = AddMover(1, 150, 100, 4.0f);
    WalkTo(Actor[a].Object, 1, 150, 0, 300, 0);
    RunFrames(33, 200);
    EXPECT_NEAR(Actor[a].Z, 300.0f, 12.0f);
}

TEST_F(FlatRoom, OwnBoxTravelsWithItsActorAndBlocksOnlyOthers) {
    const int a = AddMover(1, 100, 100, 4.0f);
    const int box = AddExclusion(90, 90, 110, 110);
    Actor[a].OwnBox = box;
    Exclusion[box].Owner = Actor[a].Object;
    WalkTo(Actor[a].Object, 1, 100, 0, 300, 0);
    RunFrames(33, 200);
    EXPECT_NEAR(Actor[a].Z, 300.0f, 12.0f) << "its own box never blocks it";
    const QuadCorners& q = Exclusion[box].Quad;
    EXPECT_NEAR((q[0] + q[6]) / 2, Actor[a].X, 1e-3f);
    EXPECT_NEAR((q[1] + q[7]) / 2, Actor[a].Z, 1e-3f);
    EXPECT_EQ(BlockingBox(a, Actor[a].X, Actor[a].Z), 0);
    const int other = AddMover(1, 100, 250, 4.0f);
    EXPECT_EQ(BlockingBox(other, Actor[a].X, Actor[a].Z), 0)
        << "boxes carried by characters are left to the distance test";
    Exclusion[box].Owner = 0;
    EXPECT_EQ(BlockingBox(other, Actor[a].X, Actor[a].Z), box);
}

TEST_F(FlatRoom, TwoActorsWalkingAtEachOtherPassWithoutOverlap) {
    const int a = AddMover(1, 50, 100, 4.0f);
    const int b = AddMover(1, 350, 100, 4.0f);
    WalkTo(Actor[a].Object, 1, 350, 0, 100, 0);
    WalkTo(Actor[b].Object, 1, 50, 0, 100, 0);
    float closest = 1000.0f;
    RunFrames(33, 600, [&] { closest = std::min(closest, Distance(Actor[a].X, Actor[a].Z, Actor[b].X, Actor[b].Z)); });
    EXPECT_EQ(Actor[a].WalkStep, 0);
    EXPECT_EQ(Actor[b].WalkStep, 0);
    EXPECT_GT(closest, 40.0f) << "the bodies (radius 10) kept apart";
    EXPECT_LT(Distance(Actor[a].X, Actor[a].Z, 350, 100), 17.0f);
    EXPECT_LT(Distance(Actor[b].X, Actor[b].Z, 50, 100), 17.0f);
}

// A trench without floor across the way: the actor cannot step on, is reset
// twice to where it last stood in an area and then put on its segment end.
TEST_F(MovementWorld, StuckActorIsResetTwiceThenPutOnItsSegmentEnd) {
    LoadRoomMesh(
        {test::FloorPatch("near", -10, -10, 410, 190, 0, 0), test::FloorPatch("far", -10, 210, 410, 410, 0, 0)});
    test::AddBox(1, 0, 0, 400, 400);
    SetupAreas();
    const int a = AddMover(1, 100, 150, 4.0f);
    WalkTo(Actor[a].Object, 1, 100, 0, 300, 0);
    int frames = 0;
    while (Actor[a].Z < 200.0f && frames < 200) {
        UpdateActors();
        ++frames;
    }
    EXPECT_EQ(StuckRecoveries[a], 3);
    EXPECT_GE(Actor[a].Z, 300.0f - 12.0f) << "put on the end of its segment";
    EXPECT_GT(frames, 20) << "not before the stuck window ran";
}

// A waypoint inside an exclusion box (an object's spot in its furniture's
// box): heading for it, the actor slides along the box a step one way, turns
// back and slides the other way. It moves every frame, so the stand-still test
// never fires; without progress it counts as stuck all the same and is put on
// its waypoint.
TEST_F(FlatRoom, ActorSlidingToAndFroAlongABoxIsTreatedAsStuck) {
    AddExclusion(0, 280, 400, 400);
    const int a = AddMover(1, 100, 150, 4.0f);
    WalkTo(Actor[a].Object, 1, 101, 0, 300, 0);
    ASSERT_EQ(Actor[a].WalkStep, 1);
    float lowestX = 1000.0f, highestX = 0.0f;
    const int frames = RunFrames(33, 400, [&] {
        if (Actor[a].Z < 270.0f || Actor[a].WalkStep == 0) return;
        lowestX = std::min(lowestX, Actor[a].X);
        highestX = std::max(highestX, Actor[a].X);
    });
    EXPECT_GT(highestX - lowestX, 2.0f) << "the actor slid along the box";
    EXPECT_EQ(Actor[a].WalkStep, 0) << "the walk ended after " << frames << " frames";
    EXPECT_LT(frames, 200);
    EXPECT_GE(StuckRecoveries[a], 1);
    EXPECT_LT(Distance(Actor[a].X, Actor[a].Z, 101, 300), 13.0f);
}

}  // namespace
}  // namespace kelvo
