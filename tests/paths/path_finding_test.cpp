#include <gtest/gtest.h>

#include <ostream>

#include "path_world.h"
#include "runtime/engine_fixture.h"
#include "behaviour/actor_run_state.h"

namespace kelvo {
namespace {

using test::AddBox;
using test::ExpectWalkPath;

class FindPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::BindHeadlessEngine();
        test::ClearPathWorld();
    }
};

TEST_F(FindPathTest, SameAreaGivesStartAndTargetOnly) {
    const int box = AddBox(1, 0, 0, 10, 10);
    const int a = test::AddWalker(1, 2, 2);
    SetupAreas();
    EXPECT_EQ(FindPath(a, 1, 2, 0, 2, 1, 8, 0, 8, 7), 0);
    // The short form ends without the destination object.
    ExpectWalkPath(a, {{2, 2, 1, box, 0}, {8, 8, 1, box, 0}});
}

struct TwoAreaCase {
    float destX, destZ;
    float portalX, portalZ;  // the middle waypoint after straightening
};

std::ostream& operator<<(std::ostream& out, const TwoAreaCase& c) {
    return out << "to (" << c.destX << ", " << c.destZ << ")";
}

class TwoAreaPathTest : public FindPathTest, public ::testing::WithParamInterface<TwoAreaCase> {};

// Area 1 is 0..10 by 0..10, area 2 is 10..20 by 4..20: they share x = 10 from
// z 4 to 10, with the portal at (10, 7).
TEST_P(TwoAreaPathTest, PortalWaypointIsPulledOntoTheStraightLine) {
    const TwoAreaCase& c = GetParam();
    const int boxA = AddBox(1, 0, 0, 10, 10);
    const int boxB = AddBox(1, 10, 4, 20, 20);
    const int a = test::AddWalker(1, 2, 2);
    SetupAreas();
    EXPECT_EQ(FindPath(a, 1, 2, 0, 2, 1, c.destX, 0, c.destZ, 9), 0);
    ExpectWalkPath(a, {{2, 2, 1, boxA, 0}, {c.portalX, c.portalZ, 1, boxA, 0}, {c.destX, c.destZ, 1, boxB, 9}});
}

INSTANTIATE_TEST_SUITE_P(Targets, TwoAreaPathTest,
                         ::testing::Values(TwoAreaCase{12, 8, 10, 6.8f},    // the line crosses the shared side
                                           TwoAreaCase{12, 18, 10, 7},      // it passes above: portal stays
                                           TwoAreaCase{12, 12, 10, 10},     // crosses at the side's upper end
                                           TwoAreaCase{18, 4.5f, 10, 7}));  // passes below: portal stays

TEST_F(FindPathTest, UnreachableTargetInTheSameRoomCollapsesToOneSegment) {
    const int boxA = AddBox(1, 0, 0, 10, 10);
    const int boxB = AddBox(1, 50, 0, 60, 10);
    const int a = test::AddWalker(1, 5, 5);
    SetupAreas();
    EXPECT_EQ(FindPath(a, 1, 5, 0, 5, 1, 55, 0, 5, 3), -1);
    ExpectWalkPath(a, {{5, 5, 1, boxA, 0}, {55, 5, 1, boxB, 3}});
}

// Room 1: areas A1 (0..10) and A2 (10..20) side by side, door D at (15, 5) in
// A2. Room 2: areas B1 (0..10 by 0..10) and B2 (0..10 by 10..20), the far side
// L of the door at (5, 5) in B1.
class DoorRouteTest : public FindPathTest {
protected:
    void SetUp() override {
        FindPathTest::SetUp();
        a1 = AddBox(1, 0, 0, 10, 10);
        a2 = AddBox(1, 10, 0, 20, 10);
        b1 = AddBox(2, 0, 0, 10, 10);
        b2 = AddBox(2, 0, 10, 10, 20);
        walker = test::AddWalker(1, 5, 5);
        door = test::AddDoorPair(1, 15, 5, 2, 5, 5);
        target = test::AddObject(2, 5, 15);
        SetupAreas();
    }
    int a1 = 0, a2 = 0, b1 = 0, b2 = 0, walker = 0, door = 0, target = 0;
};

TEST_F(DoorRouteTest, WalksThroughTheDoorIntoTheOtherRoom) {
    EXPECT_EQ(FindPath(walker, 1, 5, 0, 5, 2, 5, 0, 15, target), 0);
    EXPECT_EQ(RoomRouteLen, 3);
    EXPECT_EQ(RoomRoute[2].Room, 1);
    EXPECT_EQ(RoomRoute[2].Door, door);
    EXPECT_EQ(RoomRoute[3].Room, 2);
    ExpectWalkPath(walker, {{5, 5, 1, a1, 0},
                            {10, 5, 1, a1, 0},
                            {15, 5, 1, a2, door},
                            {5, 5, 2, b1, door + 1},
                            {5, 10, 2, b1, 0},
                            {5, 15, 2, b2, target}});
}

struct DoorStateCase {
    const char* name;
    bool active;
    int type;
    int result;
};

std::ostream& operator<<(std::ostream& out, const DoorStateCase& c) {
    return out << c.name;
}

class DoorStateTest : public DoorRouteTest, public ::testing::WithParamInterface<DoorStateCase> {};

TEST_P(DoorStateTest, OnlyActiveDoorsOfAnOpenTypeAreUsed) {
    const DoorStateCase& c = GetParam();
    Object[door].Active = c.active;
    Object[door].Type = c.type;
    EXPECT_EQ(FindPath(walker, 1, 5, 0, 5, 2, 5, 0, 15, target), c.result);
    // A failed door route builds no waypoints beyond the start.
    EXPECT_EQ(WalkPathMax[walker], c.result == 0 ? 6 : 1);
}

INSTANTIATE_TEST_SUITE_P(Doors, DoorStateTest,
                         ::testing::Values(DoorStateCase{"Open", true, 0, 0}, DoorStateCase{"OtherType", true, 2, 0},
                                           DoorStateCase{"Inactive", false, 0, -1},
                                           DoorStateCase{"Type3", true, 3, -1}),
                         [](const ::testing::TestParamInfo<DoorStateCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DoorRouteTest, DoorOutOfReachIsSkippedAndTheRouteFails) {
    Object[door].X = 500;  // now outside every area of room 1
    EXPECT_EQ(FindRoomRoute(walker, 1, 5, 5, 2, 5, 15), -1);
    EXPECT_EQ(RoomRoute[1].Room, -1);
    EXPECT_EQ(RoomRouteLen, 0);
}

TEST_F(DoorRouteTest, RepeatedSearchesFindTheSameRoute) {
    ASSERT_EQ(FindRoomRoute(walker, 1, 5, 5, 2, 5, 15), 0);
    EXPECT_EQ(FindRoomRoute(walker, 1, 5, 5, 2, 5, 15), 0);
    EXPECT_EQ(RoomRouteLen, 3);
}

TEST_F(DoorRouteTest, ManyUnreachableDoorsOverfillTheBlockedList) {
    // 25 doors on an island of room 1, added after the usable door so that the
    // search (last door first) tries all of them before it.
    AddBox(1, 100, 0, 110, 10);
    for (int i = 0; i < 25; ++i) test::AddDoorPair(1, 101 + 0.3f * i, 5, 2, 5, 5);
    SetupAreas();
    EXPECT_EQ(FindRoomRoute(walker, 1, 5, 5, 2, 5, 15), 0);
    EXPECT_EQ(BlockedDoorMax, C_BLOCKEDDOORMAX);
    EXPECT_EQ(RoomRouteLen, 3);
    EXPECT_EQ(RoomRoute[2].Door, door);
}

// Room 1: A (start) and the island B; room 2: P and the island Q. Doors
// A-P, P-B and B-Q: reaching Q takes three doors.
class LongRouteTest : public FindPathTest {
protected:
    void SetUp() override {
        FindPathTest::SetUp();
        AddBox(1, 0, 0, 10, 10);     // A
        AddBox(1, 100, 0, 110, 10);  // B
        AddBox(2, 0, 0, 10, 10);     // P
        AddBox(2, 100, 0, 110, 10);  // Q
        pb = test::AddDoorPair(2, 8, 8, 1, 105, 5);
        bq = test::AddDoorPair(1, 108, 8, 2, 105, 5);
        ap = test::AddDoorPair(1, 5, 5, 2, 5, 5);  // last in DoorList: tried first
        walker = test::AddWalker(1, 2, 2);
        SetupAreas();
    }
    int pb = 0, bq = 0, ap = 0, walker = 0;
};

TEST_F(LongRouteTest, TwoDoorRouteFillsAllFourEntries) {
    EXPECT_EQ(FindRoomRoute(walker, 1, 2, 2, 1, 105, 5), 0);
    EXPECT_EQ(RoomRouteLen, 4);
    EXPECT_EQ(RoomRoute[2].Door, ap);
    EXPECT_EQ(RoomRoute[3].Room, 2);
    EXPECT_EQ(RoomRoute[3].Door, pb);
    EXPECT_EQ(RoomRoute[4].Room, 1);
    EXPECT_EQ(RoomRoute[4].Door, 0);
}

TEST_F(LongRouteTest, ThreeDoorRouteDoesNotFit) {
    EXPECT_EQ(FindRoomRoute(walker, 1, 2, 2, 2, 105, 5), -1);
    EXPECT_EQ(FindPath(walker, 1, 2, 0, 2, 2, 105, 0, 5, 0), -1);
    EXPECT_EQ(WalkPathMax[walker], 1);
}

TEST_F(FindPathTest, NoDoorBetweenTheRoomsFails) {
    AddBox(1, 0, 0, 10, 10);
    AddBox(2, 0, 0, 10, 10);
    const int a = test::AddWalker(1, 5, 5);
    SetupAreas();
    EXPECT_EQ(FindPath(a, 1, 5, 0, 5, 2, 5, 0, 5, 0), -1);
    EXPECT_EQ(WalkPathMax[a], 1);
}

struct ChainCase {
    int targetArea;
    int result;
};

std::ostream& operator<<(std::ostream& out, const ChainCase& c) {
    return out << "to area " << c.targetArea;
}

class LongPathTest : public FindPathTest, public ::testing::WithParamInterface<ChainCase> {};

// 127 areas in a row; walking from the first to area n takes n + 1 waypoints.
TEST_P(LongPathTest, PathsBeyondTheWaypointTableAreRefused) {
    const ChainCase& c = GetParam();
    for (int i = 0; i < C_AREALINKMAX; ++i) AddBox(1, 10.0f * i, 0, 10.0f * i + 10, 10);
    const int a = test::AddWalker(1, 5, 5);
    SetupAreas();
    const float destX = 10.0f * c.targetArea - 5.0f;
    EXPECT_EQ(FindPath(a, 1, 5, 0, 5, 1, destX, 0, 5, 4), c.result);
    EXPECT_LE(WalkPathMax[a], C_WALKPATHMAX);
    const Waypoint& last = WalkPath[a][WalkPathMax[a]];
    EXPECT_FLOAT_EQ(last.X, destX);
    EXPECT_EQ(last.Object, 4);
}

INSTANTIATE_TEST_SUITE_P(Chain, LongPathTest,
                         ::testing::Values(ChainCase{2, 0}, ChainCase{126, 0}, ChainCase{127, -1}));

TEST_F(FindPathTest, ActorSlotsBeyondTheTableGetNoPath) {
    AddBox(1, 0, 0, 10, 10);
    SetupAreas();
    EXPECT_EQ(FindPath(C_WALKACTORS, 1, 1, 0, 1, 1, 5, 0, 5, 0), -1);
    EXPECT_EQ(FindPath(-1, 1, 1, 0, 1, 1, 5, 0, 5, 0), -1);
}

}  // namespace
}  // namespace kelvo
