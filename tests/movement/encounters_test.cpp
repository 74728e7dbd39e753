// Characters meeting on their way: the range and cool-down of an encounter,
// the two turning to face each other, and a waypoint taken by someone
// standing on it.
#include <gtest/gtest.h>

#include <cmath>

#include "behaviour/actor_movement_encounters.h"
#include "core/random.h"
#include "movement_world.h"
#include "world/day_clock.h"
#include "behaviour/actor_run_state.h"

namespace kelvo {
namespace {

constexpr int kTalkingToUserVar = 7;

class Encounters : public test::MovementTest {
protected:
    void SetUp() override {
        MovementTest::SetUp();
        LoadRoomMesh({test::FloorPatch("floor", -10, -10, 610, 610, 0, 0)});
        BuildWorld();
    }

    // One area over the floor, a day period in which every activity may run,
    // and the main character facing the camera.
    void BuildWorld() {
        test::ClearPathWorld();
        test::AddBox(1, 0, 0, 600, 600);
        SetupAreas();
        CurrentRoom = 1;
        LogicTicks = 1;
        FrameFactor = 1.0f;
        TimeMask = 1;
        GameVar.resize(kTalkingToUserVar + 1);
        GameVarMax = kTalkingToUserVar;
        GameVar[kTalkingToUserVar].Value = 1;
    }

    // a walks along +x from (100, 100); b stands at (x, z), roaming, and a
    // has an encounter activity with b.
    void Meet(float bx, float bz) {
        a = AddMover(1, 100, 100, 4.0f);
        b = AddMover(1, bx, bz, 4.0f);
        Actor[b].Roaming = true;
        Actor[b].Heading = 1.0f;
        ActivityRecord meet;
        meet.Enabled = true;
        meet.Encounter = true;
        meet.Object = Actor[a].Object;
        meet.PartMax = 1;
        meet.Participant[1] = Actor[b].Object;
        meet.PeriodMask = 63;
        meet.Script[1] = 1;
        Activity.push_back(meet);
        ActivityMax = static_cast<int>(Activity.size()) - 1;
        WalkTo(Actor[a].Object, 1, 500, 0, 100, 0);
    }

    int a = 0;
    int b = 0;
};

// The first step takes a to (104, 100); the range is measured from there.
TEST_F(Encounters, StartsWithinTwoHundredUnitsOfTheStep) {
    struct Case {
        float distance;
        bool meets;
    } const cases[] = {{120.0f, true}, {199.0f, true}, {200.0f, true}, {201.0f, false}};
    for (const Case& c : cases) {
        BuildWorld();
        Meet(104.0f + c.distance, 100.0f);
        UpdateActors();
        EXPECT_EQ(Actor[a].MeetPartner, c.meets ? b : 0) << c.distance;
        EXPECT_EQ(Actor[b].MeetPartner, c.meets ? a : 0) << c.distance;
        EXPECT_EQ(Actor[a].WalkStep == 0, c.meets) << "an encounter stops the walk, at " << c.distance;
        EXPECT_EQ(GameVar[kTalkingToUserVar].Value, c.meets ? 0 : 1) << c.distance;
    }
}

TEST_F(Encounters, BothTurnToFaceEachOther) {
    Meet(104.0f + 120.0f, 100.0f + 160.0f);  // 200 away on a slant
    UpdateActors();
    ASSERT_EQ(Actor[a].MeetPartner, b);
    const float towardsB = std::atan2(160.0f, 120.0f) + kHalfTurn / 2;
    const float towardsA = std::atan2(-160.0f, -120.0f) + kHalfTurn / 2;
    EXPECT_NEAR(Actor[a].FaceTarget, towardsB, 1e-4f);
    EXPECT_NEAR(Actor[b].FaceTarget, towardsA, 1e-4f);
    EXPECT_NEAR(Actor[b].FaceStart, 1.0f, 1e-6f) << "the turn starts from the heading b had";
    EXPECT_TRUE(Actor[a].FaceTurning);

    // Turned to its target, a heading h walks along (sin h, -cos h): straight at the other.
    for (int frame = 0; frame < 60; ++frame) UpdateActors();
    EXPECT_FALSE(Actor[a].FaceTurning);
    EXPECT_FALSE(Actor[b].FaceTurning);
    const float ax = std::sin(Actor[a].Heading), az = -std::cos(Actor[a].Heading);
    EXPECT_NEAR(ax, 0.6f, 1e-3f);
    EXPECT_NEAR(az, 0.8f, 1e-3f);
    const float bx = std::sin(Actor[b].Heading), bz = -std::cos(Actor[b].Heading);
    EXPECT_NEAR(bx, -0.6f, 1e-3f);
    EXPECT_NEAR(bz, -0.8f, 1e-3f);
}

TEST_F(Encounters, NoNewEncounterUntilTheCoolDownHasRunOut) {
    Meet(250.0f, 100.0f);
    UpdateActors();
    ASSERT_EQ(Actor[a].MeetPartner, b);
    for (int who : {a, b}) {
        const int cooldown = Actor[who].MeetCooldown;
        EXPECT_EQ(cooldown % kEncounterCooldownUnit, 0) << cooldown;
        EXPECT_GE(cooldown, 3 * kEncounterCooldownUnit);
        EXPECT_LE(cooldown, 10 * kEncounterCooldownUnit);
    }
    // The cool-down stands still while the encounter lasts.
    const int held = Actor[a].MeetCooldown;
    for (int frame = 0; frame < 5; ++frame) UpdateActors();
    EXPECT_EQ(Actor[a].MeetCooldown, held);

    // The encounter is over; a sets off again with two frames of cool-down left.
    Actor[a].MeetPartner = Actor[b].MeetPartner = 0;
    Actor[a].MeetCooldown = 2;
    Actor[b].MeetCooldown = 0;
    WalkTo(Actor[a].Object, 1, 500, 0, 100, 0);
    UpdateActors();
    EXPECT_EQ(Actor[a].MeetPartner, 0) << "one frame of cool-down left";
    EXPECT_NE(Actor[a].WalkStep, 0);
    UpdateActors();
    EXPECT_EQ(Actor[a].MeetPartner, b) << "the cool-down ran out this frame";

    // A partner still cooling down cannot be met either.
    Actor[a].MeetPartner = Actor[b].MeetPartner = 0;
    Actor[a].MeetCooldown = 0;
    Actor[b].MeetCooldown = 500;
    WalkTo(Actor[a].Object, 1, 500, 0, 100, 0);
    for (int frame = 0; frame < 5; ++frame) UpdateActors();
    EXPECT_EQ(Actor[a].MeetPartner, 0);
}

// A waypoint with another actor standing on it cannot be reached; once the
// walker is held off by it, the waypoint counts as reached and the walk goes on.
TEST_F(Encounters, WaypointTakenByAStandingActorCountsAsReached) {
    const int walker = AddMover(1, 50, 100, 4.0f);
    const int blocker = AddMover(1, 200, 100, 4.0f);  // radius 10, on the first waypoint
    Actor[walker].WalkStep = 1;
    WalkPath[walker][1] = {50, 100, 1, 1, 0};
    WalkPath[walker][2] = {200, 100, 1, 1, 0};
    WalkPath[walker][3] = {200, 300, 1, 1, 0};
    WalkPathMax[walker] = 3;
    Actor[walker].OnSegment = false;
    float leftAt = 0.0f;
    const int frames = RunFrames(33, 400, [&] {
        if (Actor[walker].WalkStep == 2 && leftAt == 0.0f)
            leftAt = std::hypot(Actor[walker].X - 200.0f, Actor[walker].Z - 100.0f);
    });
    EXPECT_GT(leftAt, 3.0f * 4.0f) << "the waypoint was given up outside the arrival tolerance";
    EXPECT_FALSE(Actor[walker].TargetTaken) << "the flag is used up with the segment";
    EXPECT_EQ(Actor[walker].WalkStep, 0) << "the walk ended after " << frames << " frames";
    EXPECT_LT(std::hypot(Actor[walker].X - 200.0f, Actor[walker].Z - 300.0f), 13.0f);
    EXPECT_NEAR(Actor[blocker].X, 200.0f, 1e-3f);
}

}  // namespace
}  // namespace kelvo
