#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "path_world.h"

namespace kelvo {
namespace {

using test::AddBox;
using test::AddQuadBox;
using test::kAnyHeight;

class AreaGraphTest : public ::testing::Test {
protected:
    void SetUp() override { test::ClearPathWorld(); }
};

// Box 1 is 0..10 by 0..10; box 2 is placed beside it by each case.
struct TouchCase {
    const char* name;
    float x0, z0, x1, z1;
    bool touch;
};

std::ostream& operator<<(std::ostream& out, const TouchCase& c) {
    return out << c.name;
}

class BoxesTouchTest : public AreaGraphTest, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(BoxesTouchTest, DecidesFromCornersOnSides) {
    const TouchCase& c = GetParam();
    const int a = AddBox(1, 0, 0, 10, 10);
    const int b = AddBox(1, c.x0, c.z0, c.x1, c.z1);
    EXPECT_EQ(BoxesTouch(a, b), c.touch);
    EXPECT_EQ(BoxesTouch(b, a), c.touch);
    SetupAreas();
    EXPECT_EQ(AreasConnected(1, 1, 2), c.touch);
    EXPECT_EQ(AreasConnected(1, 2, 1), c.touch);
}

INSTANTIATE_TEST_SUITE_P(Layouts, BoxesTouchTest,
                         ::testing::Values(TouchCase{"SharedSideAlongZ", 10, 0, 20, 10, true},
                                           TouchCase{"SingleCornerUpperRight", 10, 10, 20, 20, true},
                                           TouchCase{"SingleCornerLowerLeft", -10, -10, 0, 0, true},
                                           // A side along z (constant x) takes no tolerance at all.
                                           TouchCase{"GapInXOfOneHundredth", 10.01f, 0, 20, 10, false},
                                           TouchCase{"GapInXOfAHalf", 10.5f, 0, 20, 10, false},
                                           // A side along x takes 1.0 in z.
                                           TouchCase{"GapInZOf0_9", 0, 10.9f, 10, 20, true},
                                           TouchCase{"GapInZOfExactlyOne", 0, 11, 10, 20, true},
                                           TouchCase{"GapInZOf1_1", 0, 11.1f, 10, 20, false},
                                           TouchCase{"OverlapInZOfOne", 0, 9, 10, 20, true},
                                           TouchCase{"FarAway", 50, 50, 60, 60, false}),
                         [](const ::testing::TestParamInfo<TouchCase>& info) { return std::string(info.param.name); });

TEST(PointOnSideTest, SlopedSideMeasuresZAtTheCornersX) {
    // Side from (0, 0) to (10, 5): z is 2.5 at x = 5.
    EXPECT_TRUE(PointOnSide({5, 3.5f}, {0, 0}, {10, 5}));
    EXPECT_TRUE(PointOnSide({5, 3.5f}, {10, 5}, {0, 0}));  // ends in either order
    EXPECT_FALSE(PointOnSide({5, 3.6f}, {0, 0}, {10, 5}));
    EXPECT_FALSE(PointOnSide({10.001f, 5}, {0, 0}, {10, 5}));  // beyond the end in x
    EXPECT_TRUE(PointOnSide({3, 10}, {3, 10}, {3, 0}));        // side along z, end included
    EXPECT_FALSE(PointOnSide({3, 10.001f}, {3, 10}, {3, 0}));
}

struct HeightCase {
    float heightA;
    float heightB;
    bool connected;
};

std::ostream& operator<<(std::ostream& out, const HeightCase& c) {
    return out << "heights " << c.heightA << " and " << c.heightB;
}

class ConnectHeightTest : public AreaGraphTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(ConnectHeightTest, TouchingBoxesConnectOnlyWithin200OrAnyHeight) {
    const HeightCase& c = GetParam();
    AddBox(1, 0, 0, 10, 10, c.heightA);
    AddBox(1, 10, 0, 20, 10, c.heightB);
    SetupAreas();
    EXPECT_EQ(AreasConnected(1, 1, 2), c.connected);
    EXPECT_EQ(PortalPoint(1, 1, 2).x, c.connected ? 10.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Heights, ConnectHeightTest,
                         ::testing::Values(HeightCase{0, 200, true}, HeightCase{0, -200, true},
                                           HeightCase{0, 200.5f, false}, HeightCase{-150, 100, false},
                                           HeightCase{0, kAnyHeight, true}, HeightCase{kAnyHeight, -5000, true}));

TEST_F(AreaGraphTest, PortalAndSharedSideAlongZ) {
    AddBox(1, 0, 0, 10, 10);   // area 1
    AddBox(1, 10, 4, 20, 20);  // area 2, overlapping area 1's side in z from 4 to 10
    SetupAreas();
    const FloorPoint portal = PortalPoint(1, 2, 1);
    EXPECT_FLOAT_EQ(portal.x, 10.0f);
    EXPECT_FLOAT_EQ(portal.z, 7.0f);
    ASSERT_EQ(CDMax[1], 1);
    ASSERT_EQ(FindConnection(1, 2, 1), 1);
    const ConnectionData& cd = CD[1][1];
    EXPECT_EQ(cd.Area1, 1);
    EXPECT_EQ(cd.Area2, 2);
    EXPECT_FALSE(cd.AlongX);
    EXPECT_FLOAT_EQ(cd.End1.x, 10.0f);
    EXPECT_FLOAT_EQ(cd.End1.z, 4.0f);
    EXPECT_FLOAT_EQ(cd.End2.x, 10.0f);
    EXPECT_FLOAT_EQ(cd.End2.z, 10.0f);
}

TEST_F(AreaGraphTest, PortalAndSharedSideAlongX) {
    AddBox(1, 0, 0, 10, 10);   // area 1
    AddBox(1, 5, 10, 15, 20);  // area 2, sharing z = 10 from x 5 to 10
    SetupAreas();
    const FloorPoint portal = PortalPoint(1, 1, 2);
    EXPECT_FLOAT_EQ(portal.x, 7.5f);
    EXPECT_FLOAT_EQ(portal.z, 10.0f);
    ASSERT_EQ(FindConnection(1, 1, 2), 1);
    const ConnectionData& cd = CD[1][1];
    EXPECT_TRUE(cd.AlongX);
    EXPECT_FLOAT_EQ(cd.End1.x, 5.0f);
    EXPECT_FLOAT_EQ(cd.End2.x, 10.0f);
    EXPECT_FLOAT_EQ(cd.End1.z, 10.0f);
}

TEST_F(AreaGraphTest, SlopedSharedSideGivesThePortalOnTheFirstSide) {
    // Area 1's right side runs from (10, 0) to (12, 10); area 2 leans on it.
    AddQuadBox(1, {0, 0}, {10, 0}, {0, 10}, {12, 10});
    AddQuadBox(1, {10, 0}, {20, 0}, {12, 10}, {20, 10});
    SetupAreas();
    ASSERT_TRUE(AreasConnected(1, 1, 2));
    const FloorPoint portal = PortalPoint(1, 1, 2);
    EXPECT_FLOAT_EQ(portal.z, 5.0f);
    EXPECT_FLOAT_EQ(portal.x, 11.0f);
}

TEST_F(AreaGraphTest, AreasAreNumberedPerRoomInBoxOrder) {
    const int r2first = AddBox(2, 0, 0, 10, 10);
    const int r1first = AddBox(1, 0, 0, 10, 10);
    const int r2second = AddBox(2, 10, 0, 20, 10);
    SetupAreas();
    EXPECT_EQ(AreaBoxMax[1], 1);
    EXPECT_EQ(AreaBoxMax[2], 2);
    EXPECT_EQ(AreaBoxOf(1, 1), r1first);
    EXPECT_EQ(AreaBoxOf(2, 1), r2first);
    EXPECT_EQ(AreaBoxOf(2, 2), r2second);
    EXPECT_TRUE(AreasConnected(2, 1, 2));
    // The connection data names boxes, the portal list areas.
    EXPECT_EQ(FindConnection(2, r2first, r2second), 1);
    EXPECT_EQ(FindConnection(1, r2first, r2second), 0);
}

TEST_F(AreaGraphTest, ConnectBitsFollowTheWordLayout) {
    // Areas 1..40 in a row: area 32 and 33 are neighbours across the first word.
    for (int i = 0; i < 40; ++i) AddBox(1, 10.0f * i, 0, 10.0f * i + 10, 10);
    SetupAreas();
    EXPECT_EQ(Area[1][31].AreaConnect[1] & 1u, 1u);    // area 32 is bit 0 of word 1
    EXPECT_EQ(Area[1][32].AreaConnect[2], (1u << 1));  // area 33 is bit 1 of word 2
    EXPECT_EQ(Area[1][33].AreaConnect[1], 1u);         // area 32 again
    EXPECT_EQ(Area[1][33].AreaConnect[2], (1u << 2));  // area 34
    EXPECT_FALSE(AreasConnected(1, 31, 33));
}

// Point-in-box, FindArea and FindAreaXZ on one room with two stacked floors.
TEST_F(AreaGraphTest, FindAreaTestsTheOutlineAndTheHeight) {
    AddBox(1, 0, 0, 10, 10, 0.0f);                        // area 1, ground floor
    AddBox(1, 0, 0, 10, 10, -300.0f);                     // area 2, upper floor above it
    AddBox(1, 20, 0, 30, 10, kAnyHeight);                 // area 3
    AddQuadBox(1, {40, 0}, {50, 0}, {40, 10}, {60, 10});  // area 4, a trapezoid
    SetupAreas();
    struct Probe {
        float x, y, z;
        int area, areaXZ;
    } probes[] = {
        {5, 0, 5, 1, 1},     {10, 0, 10, 1, 1},                      // boundary counts
        {5, -300, 5, 2, 1},  {5, -150, 5, 1, 1},                     // |h - y| <= 200 picks the first fitting
        {5, -201, 5, 2, 1},  {5, 250, 5, 0, 1},                      // no floor within 200
        {25, 0, 5, 3, 3},    {25, -900, 5, 3, 3},                    // 10000.0 holds any height
        {25, 9900, 5, 3, 3}, {55, 0, 9, 4, 4},    {55, 0, 1, 0, 0},  // trapezoid outline
        {15, 0, 5, 0, 0},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(::testing::Message() << p.x << "," << p.y << "," << p.z);
        EXPECT_EQ(FindArea(1, p.x, p.y, p.z), p.area);
        EXPECT_EQ(FindAreaXZ(1, p.x, p.z), p.areaXZ);
    }
    EXPECT_EQ(FindArea(3, 5, 0, 5), 0);  // rooms beyond the tables have no areas
}

TEST(PointInQuadTest, TurnedSquareIncludesItsBoundary) {
    // A diamond in grid order: c0 (5, 0), c1 (10, 5), c2 (0, 5), c3 (5, 10).
    const QuadCorners diamond = {5, 0, 10, 5, 0, 5, 5, 10};
    struct {
        float x, z;
        bool inside;
    } points[] = {{5, 5, true}, {7.5f, 2.5f, true}, {5, 10, true}, {1, 1, false}, {9, 9, false}, {8, 2, false}};
    for (const auto& p : points) EXPECT_EQ(PointInQuad(diamond, p.x, p.z), p.inside) << p.x << "," << p.z;
}

struct NearestCase {
    float x, z;
    float wantX, wantZ;
};

std::ostream& operator<<(std::ostream& out, const NearestCase& c) {
    return out << "(" << c.x << ", " << c.z << ") -> (" << c.wantX << ", " << c.wantZ << ")";
}

class NearestAreaTest : public AreaGraphTest, public ::testing::WithParamInterface<NearestCase> {};

// Area 1 is 0..10 by 0..10 at height 0; area 2 is 0..10 by 16..26.
TEST_P(NearestAreaTest, ProbesRingByRing) {
    const NearestCase& c = GetParam();
    AddBox(1, 0, 0, 10, 10);
    AddBox(1, 0, 16, 10, 26);
    SetupAreas();
    float x = c.x, z = c.z;
    FindNearestAreaXZ(1, x, z, 0.0f, 0, 0);
    EXPECT_FLOAT_EQ(x, c.wantX);
    EXPECT_FLOAT_EQ(z, c.wantZ);
}

INSTANTIATE_TEST_SUITE_P(Rings, NearestAreaTest,
                         ::testing::Values(NearestCase{5, 12, 5, 10},    // second ring, z - 2
                                           NearestCase{5, 13, 5, 10},    // third ring: z - 3 before z + 3 (area 2)
                                           NearestCase{5, 14, 5, 16},    // second ring, z + 2 reaches area 2
                                           NearestCase{5, -2, 5, 0},     // z + 2
                                           NearestCase{-4, 5, 0, 5},     // x + 4
                                           NearestCase{13, 5, 10, 5},    // x - 3
                                           NearestCase{5, 225, 5, 26},   // the 199th ring is the last
                                           NearestCase{5, 226, 1, 1},    // beyond it: corner of area 1 + 1
                                           NearestCase{13, 12, 1, 1}));  // diagonal: no probe ever lands

TEST_F(AreaGraphTest, NearestAreaHonoursHeightAndFallsBackToTheFirstCorner) {
    AddBox(1, 20, 30, 30, 40, 0.0f);
    SetupAreas();
    float x = 25, z = 45;
    FindNearestAreaXZ(1, x, z, 500.0f, 0, 0);  // every probe is too far below
    EXPECT_FLOAT_EQ(x, 21.0f);
    EXPECT_FLOAT_EQ(z, 31.0f);

    test::ClearPathWorld();  // a room without areas keeps the point
    x = 7, z = 8;
    FindNearestAreaXZ(1, x, z, 0.0f, 0, 0);
    EXPECT_FLOAT_EQ(x, 7.0f);
    EXPECT_FLOAT_EQ(z, 8.0f);
}

TEST_F(AreaGraphTest, DoorListHoldsLinkedObjectsInObjectOrder) {
    test::AddObject(1, 0, 0);
    const int door = test::AddDoorPair(1, 5, 5, 2, 6, 6);
    SetupAreas();
    ASSERT_EQ(DoorMax, 2);
    EXPECT_EQ(DoorList[1].Object, door);
    EXPECT_EQ(DoorList[1].Room, 1);
    EXPECT_EQ(DoorList[2].Object, door + 1);
    EXPECT_EQ(DoorList[2].Room, 2);
}

// Data beyond the tables is dropped without writing past them.
TEST_F(AreaGraphTest, MoreThan256BoxesInARoomKeepTheFirst256) {
    for (int i = 0; i < 260; ++i) AddBox(1, 10.0f * i, 0, 10.0f * i + 10, 10);
    SetupAreas();
    EXPECT_EQ(AreaBoxMax[1], C_SCRBOXMAX);
    EXPECT_EQ(FindAreaXZ(1, 2555, 5), 256);
    EXPECT_EQ(FindAreaXZ(1, 2565, 5), 0);
    // Areas beyond 127 are found but join no connections.
    EXPECT_TRUE(AreasConnected(1, 126, 127));
    EXPECT_EQ(FindAreaXZ(1, 1275, 5), 128);
    EXPECT_FALSE(AreasConnected(1, 127, 128));
    EXPECT_EQ(SearchAreaPath(1, 127, 128), -1);
    EXPECT_EQ(SearchAreaPath(1, 200, 201), -1);
}

TEST_F(AreaGraphTest, PortalListFullLeavesFurtherPairsUnconnected) {
    // A 12 by 10 grid: far more touching pairs (sides and corners) than portal slots.
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 12; ++col) AddBox(1, 10.0f * col, 10.0f * row, 10.0f * col + 10, 10.0f * row + 10);
    SetupAreas();
    EXPECT_EQ(AreaBoxMax[1], 120);
    EXPECT_EQ(CDMax[1], C_PORTALMAX);
    EXPECT_EQ(AreaPortal[1][C_PORTALMAX + 1].AreaA, 0);
    EXPECT_TRUE(AreasConnected(1, 1, 2));
    EXPECT_FALSE(AreasConnected(1, 119, 120));
    EXPECT_EQ(FindConnection(1, AreaBoxOf(1, 119), AreaBoxOf(1, 120)), 0);
    // Every set bit has its portal.
    for (int a = 1; a <= 120; ++a)
        for (int b = a + 1; b <= 120; ++b)
            if (AreasConnected(1, a, b)) {
                EXPECT_NE(FindConnection(1, AreaBoxOf(1, a), AreaBoxOf(1, b)), 0) << a << "," << b;
            }
}

}  // namespace
}  // namespace kelvo
