/*
 * Checks floor, top-surface and segment queries on triangle meshes, first on CollisionMesh itself
 * and then through the QX_ calls, which find the mesh by object slot. Most expected answers come
 * from one hand-built room; a random terrain tests the same queries at scale against heights
 * computed from its grid. Since y points down, a higher surface has the smaller y and an upward
 * normal has a negative y. A QX_ query that hits also records its surface, which the QX_GetLast
 * calls then read, so the order of calls matters in those tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include "case_names.h"
#include "collision_mesh.h"
#include "engine_fixture.h"
#include "object_table.h"

namespace kelvo::qx {
namespace {

// A four-cornered patch of surface from (x0, z0) to (x1, z1) with the heights at
// its corners, wound so that it faces up (y points down).
void AddPatch(std::vector<CollisionTriangle>& out, float x0, float z0, float x1, float z1, float y00, float y10,
              float y01, float y11, int material) {
    const Vec3 p00{x0, y00, z0}, p10{x1, y10, z0}, p01{x0, y01, z1}, p11{x1, y11, z1};
    // The patch is split along the diagonal from p10 to p01. Four uneven corners fold there, and
    // the terrain test picks its triangle by the same split, so changing it here breaks the
    // heights expected there.
    out.push_back({p00, p10, p01, material});
    out.push_back({p10, p11, p01, material});
}

void AddFlat(std::vector<CollisionTriangle>& out, float x0, float z0, float x1, float z1, float y, int material) {
    AddPatch(out, x0, z0, x1, z1, y, y, y, y, material);
}

// A wall in the plane x = const from (z0, yTop) to (z1, yBottom), facing -x.
void AddWallFacingMinusX(std::vector<CollisionTriangle>& out, float x, float z0, float z1, float yTop, float yBottom,
                         int material) {
    const Vec3 a{x, yTop, z0}, b{x, yBottom, z0}, c{x, yTop, z1}, d{x, yBottom, z1};
    // The edge a to c runs along +z and a to b along +y, so their cross product points to -x.
    // Swapping two corners would turn the wall round.
    out.push_back({a, c, b, material});
    out.push_back({c, d, b, material});
}

// A test room, 10 units deep (z 0..10):
//   x 0..10   floor at y 0 (material 1) with a 2 x 2 hole at x, z 4..6,
//             and a balcony over x, z 0..4 at y -3 (material 5);
//   x 10..20  a slope rising to y -5 (material 2);
//   x 20..26  three steps at y -6, -7, -8 (material 4), their risers walls (material 3).
CollisionMesh TestRoom() {
    std::vector<CollisionTriangle> t;
    // Two full-depth strips and two short ones leave the hole open between them. The strips touch
    // the hole's rim exactly, which the case at x 4, z 5 relies on.
    AddFlat(t, 0, 0, 4, 10, 0, 1);
    AddFlat(t, 6, 0, 10, 10, 0, 1);
    AddFlat(t, 4, 0, 6, 4, 0, 1);
    AddFlat(t, 4, 6, 6, 10, 0, 1);
    // The balcony puts two surfaces in one column, so the starting height decides the answer: from
    // y -10 the floor is at -3, from y -1 it is at 0.
    AddFlat(t, 0, 0, 4, 4, -3, 5);
    // Height changes with x alone, as y = -(x - 10) / 2, so both triangles lie in one plane; x 15
    // gives -2.5.
    AddPatch(t, 10, 0, 20, 10, 0, -5, 0, -5, 2);
    for (int step = 0; step < 3; ++step) {
        const float x = 20.0f + 2.0f * static_cast<float>(step);
        const float y = -6.0f - static_cast<float>(step);
        AddFlat(t, x, 0, x + 2, 10, y, 4);
        // Each riser reaches from its own tread down to the level before it. Step 1, for example,
        // stands at x 22 with its tread at y -7 and its riser from -7 to -6.
        AddWallFacingMinusX(t, x, 0, 10, y, y + 1, 3);
    }
    t.push_back({{1, 1, 1}, {1, 1, 1}, {2, 2, 2}, 9});  // degenerate: no surface at all
    return CollisionMesh(std::move(t));
}

// One query and its expected answer. The material counts only when a floor is expected, because
// the test returns before comparing it on a miss.
struct FloorCase {
    const char* description;
    float x, y, z;
    std::optional<float> floor;  // FloorBelow's height, nullopt for none
    int material;
};

// GoogleTest finds this by argument-dependent lookup and prints the description for a parameter
// instead of its raw bytes.
void PrintTo(const FloorCase& c, std::ostream* os) {
    *os << c.description;
}

class FloorQueries : public ::testing::TestWithParam<FloorCase> {
protected:
    static const CollisionMesh& Room() {
        // Built on first use and then shared by the cases; being const, it cannot carry changes
        // from one case to the next.
        static const CollisionMesh room = TestRoom();
        return room;
    }
};

TEST_P(FloorQueries, FindTheNearestSurfaceBelow) {
    const FloorCase& c = GetParam();
    const std::optional<SurfacePoint> hit = Room().FloorBelow(c.x, c.y, c.z);
    // Must stop the case on a mismatch: the lines below dereference both optionals.
    ASSERT_EQ(hit.has_value(), c.floor.has_value()) << c.description;
    if (!hit) return;
    EXPECT_NEAR(hit->point.y, *c.floor, 1e-4f) << c.description;
    EXPECT_EQ(hit->material, c.material) << c.description;
    EXPECT_LT(hit->normal.y, 0.0f) << "a floor faces up";
}

// Several rows sit on limits. "Standing on the balcony" starts at exactly y -3, so a surface at
// the starting height still counts as below, while "below the floor" starts at y 1, already past
// the floor at 0.
const FloorCase kFloorCases[] = {
    {"flat floor", 2, -10, 8, 0.0f, 1},
    {"hole", 5, -10, 5, std::nullopt, 0},
    {"edge of the hole still floor", 4, -10, 5, 0.0f, 1},
    {"balcony from above", 2, -10, 2, -3.0f, 5},
    {"under the balcony", 2, -1, 2, 0.0f, 1},
    {"standing on the balcony", 2, -3, 2, -3.0f, 5},
    {"middle of the slope", 15, -10, 5, -2.5f, 2},
    {"slope at a quarter", 12.5f, -10, 7, -1.25f, 2},
    {"first step", 21, -10, 5, -6.0f, 4},
    {"second step", 23, -10, 5, -7.0f, 4},
    {"third step", 25, -10, 5, -8.0f, 4},
    {"below the floor", 2, 1, 8, std::nullopt, 0},
    {"beside the room", 30, -10, 5, std::nullopt, 0},
    {"before the room", -0.5f, -10, 5, std::nullopt, 0},
    {"far corner of the room", 26, -10, 10, -8.0f, 4},
    {"on a triangle's diagonal", 2, -10, 8, 0.0f, 1},
};

// Each row becomes its own test, named by index and description, such as 1_hole.
INSTANTIATE_TEST_SUITE_P(Engine, FloorQueries, ::testing::ValuesIn(kFloorCases), test::DescribedCaseName());

TEST(CollisionMesh, TopSurfaceIsTheHighestWhateverTheStartingHeight) {
    const CollisionMesh room = TestRoom();
    EXPECT_NEAR(room.TopSurface(2, 2)->point.y, -3.0f, 1e-4f);
    EXPECT_NEAR(room.TopSurface(2, 8)->point.y, 0.0f, 1e-4f);
    EXPECT_FALSE(room.TopSurface(5, 5).has_value());
}

TEST(CollisionMesh, NormalsAndPlanesDescribeTheSurface) {
    const CollisionMesh room = TestRoom();
    const SurfacePoint flat = *room.FloorBelow(2, -10, 8);
    EXPECT_NEAR(flat.normal.x, 0.0f, 1e-6f);
    EXPECT_NEAR(flat.normal.y, -1.0f, 1e-6f);
    EXPECT_NEAR(flat.normal.z, 0.0f, 1e-6f);

    // The slope rises 5 over 10 towards +x: its normal leans back towards -x.
    const SurfacePoint slope = *room.FloorBelow(15, -10, 5);
    // The slope's normal before scaling is (-0.5, -1, 0), of length about 1.118, so the unit
    // normal is about (-0.447, -0.894, 0).
    const float length = std::sqrt(0.5f * 0.5f + 1.0f);
    EXPECT_NEAR(slope.normal.x, -0.5f / length, 1e-5f);
    EXPECT_NEAR(slope.normal.y, -1.0f / length, 1e-5f);
    EXPECT_NEAR(slope.normal.z, 0.0f, 1e-5f);
    // Every point of the slope lies on its plane.
    for (Vec3 p : {Vec3{10, 0, 0}, Vec3{20, -5, 10}, Vec3{15, -2.5f, 3}}) {
        // The plane is stored as normal · p + d = 0. Here d is about 4.47, so (20, -5, 10) gives
        // -8.94 + 4.47 + 4.47 = 0.
        EXPECT_NEAR(slope.normal.x * p.x + slope.normal.y * p.y + slope.normal.z * p.z + slope.d, 0.0f, 1e-4f);
    }
}

TEST(CollisionMesh, SegmentsStopAtTheFirstSurfaceOnEitherSide) {
    const CollisionMesh room = TestRoom();
    // Walking into the first riser.
    std::optional<SurfacePoint> hit = room.FirstHit({19, -5.5f, 5}, {21, -5.5f, 5});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 20.0f, 1e-4f);
    EXPECT_EQ(hit->material, 3);
    // Only the size of x is checked, so the test does not fix which way a hit wall's normal
    // points.
    EXPECT_NEAR(std::fabs(hit->normal.x), 1.0f, 1e-5f);
    // The same riser from behind, through two more risers: the nearest counts.
    hit = room.FirstHit({25, -6.5f, 5}, {19, -6.5f, 5});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.x, 22.0f, 1e-4f) << "the second riser, from its back";
    // Down through the floor, and down through the hole.
    hit = room.FirstHit({2, -1, 8}, {2, 1, 8});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 0.0f, 1e-5f);
    EXPECT_EQ(hit->material, 1);
    EXPECT_FALSE(room.FirstHit({5, -1, 5}, {5, 1, 5}));
    // Above everything, and stopping short of the riser.
    EXPECT_FALSE(room.FirstHit({0, -9, 5}, {26, -9, 5}));
    // A hit must lie within the segment, not on the line beyond it: this one ends 0.1 short of the
    // riser at x 20.
    EXPECT_FALSE(room.FirstHit({19, -5.5f, 5}, {19.9f, -5.5f, 5}));
}

TEST(CollisionMesh, AnEmptyMeshHasNoSurfaces) {
    const CollisionMesh empty;
    EXPECT_FALSE(empty.FloorBelow(0, 0, 0));
    EXPECT_FALSE(empty.TopSurface(0, 0));
    EXPECT_FALSE(empty.FirstHit({0, -1, 0}, {0, 1, 0}));
    // Three corners on one line enclose no area, so the mesh drops the triangle and counts as
    // empty although it was given one.
    const CollisionMesh degenerate({{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, 1}});
    EXPECT_TRUE(degenerate.Empty());
    EXPECT_FALSE(degenerate.FloorBelow(1, -1, 0));
}

// A large terrain checked against heights worked out directly from its grid:
// the index must never miss or misplace a triangle.
TEST(CollisionMesh, TheIndexAgreesWithTheTerrainEverywhere) {
    constexpr int kCells = 200;  // 80 000 triangles, the size of a big room
    // The fixed seed repeats the same terrain and queries on each run, so a failure can be
    // reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> heights(-3.0f, 3.0f);
    // 200 cells need 201 corners a side. Neighbouring cells share corners, so the terrain has no
    // gaps and a miss is always an error.
    std::vector<float> h((kCells + 1) * (kCells + 1));
    for (float& value : h) value = heights(random);
    auto height = [&](int i, int j) { return h[static_cast<size_t>(j) * (kCells + 1) + static_cast<size_t>(i)]; };

    std::vector<CollisionTriangle> triangles;
    for (int j = 0; j < kCells; ++j)
        for (int i = 0; i < kCells; ++i) {
            AddPatch(triangles, static_cast<float>(i), static_cast<float>(j), static_cast<float>(i + 1),
                     static_cast<float>(j + 1), height(i, j), height(i + 1, j), height(i, j + 1), height(i + 1, j + 1),
                     1);
        }
    const CollisionMesh terrain(std::move(triangles));

    std::uniform_real_distribution<float> place(0.0f, static_cast<float>(kCells));
    for (int query = 0; query < 3000; ++query) {
        const float x = place(random), z = place(random);
        // Rounding can make place return 200 itself; the clamp keeps that in the last cell, so
        // height never reads past the grid.
        const int i = std::min(static_cast<int>(x), kCells - 1), j = std::min(static_cast<int>(z), kCells - 1);
        const float u = x - static_cast<float>(i), v = z - static_cast<float>(j);
        // u + v up to 1 lies in the triangle at corner (i, j), anything more in the one at (i + 1,
        // j + 1). With u 0.75 and v 0.5 the height starts from the far corner and adds 0.25 and
        // 0.5 of its two edges.
        const float expected =
            u + v <= 1.0f ? height(i, j) + u * (height(i + 1, j) - height(i, j)) + v * (height(i, j + 1) - height(i, j))
                          : height(i + 1, j + 1) + (1 - u) * (height(i, j + 1) - height(i + 1, j + 1)) +
                                (1 - v) * (height(i + 1, j) - height(i + 1, j + 1));
        const std::optional<SurfacePoint> floor = terrain.FloorBelow(x, -10.0f, z);
        ASSERT_TRUE(floor) << x << ", " << z;
        ASSERT_NEAR(floor->point.y, expected, 1e-3f) << x << ", " << z;
        // The segment spans y -10 to 10, beyond the terrain's -3 to 3, so it must meet the same
        // point as the floor query.
        const std::optional<SurfacePoint> drop = terrain.FirstHit({x, -10.0f, z}, {x, 10.0f, z});
        ASSERT_TRUE(drop) << x << ", " << z;
        ASSERT_NEAR(drop->point.y, expected, 1e-3f) << x << ", " << z;
    }
}

class GeometryCalls : public test::HeadlessEngine {
protected:
    void SetUp() override {
        test::HeadlessEngine::SetUp();
        // Slot 0 gets the room directly, with no file loaded; the other slots are left alone.
        ResetObject(0)->collision = TestRoom();
    }
};

TEST_F(GeometryCalls, FloorQueriesAnswerFromTheObjectInTheSlot) {
    EXPECT_FLOAT_EQ(QX_GetFloor(0, 15, -10, 5), -2.5f);
    EXPECT_EQ(QX_GetLastMatNum(), 2);
    float nx = 0, ny = 0, nz = 0, d = 99;
    QX_GetLastVector(&nx, &ny, &nz);
    EXPECT_LT(nx, 0.0f);
    EXPECT_LT(ny, 0.0f);
    QX_GetLastPlane(&nx, &ny, &nz, &d);
    EXPECT_NEAR(nx * 15 + ny * -2.5f + nz * 5 + d, 0.0f, 1e-4f);

    // This lookup records its surface too, so the material read next is the balcony's 5 and no
    // longer the slope's 2.
    EXPECT_FLOAT_EQ(QX_GetYfromXZ(0, 2, 2), -3.0f);
    EXPECT_EQ(QX_GetLastMatNum(), 5);
    EXPECT_EQ(QX_GetFloor(0, 5, -10, 5), QX_NO_FLOOR) << "the hole";
    EXPECT_EQ(QX_GetLastMatNum(), 5) << "a miss leaves the last surface alone";
    EXPECT_EQ(QX_GetYfromXZ(0, 50, 50), QX_NO_FLOOR);

    EXPECT_NE(QX_SurfaceHit(0, 19, -5.5f, 5, 21, -5.5f, 5), 0);
    EXPECT_EQ(QX_GetLastMatNum(), 3);
    EXPECT_EQ(QX_SurfaceHit(0, 19, -5.5f, 5, 19.5f, -5.5f, 5), 0);
}

TEST_F(GeometryCalls, EmptyFreedAndInvalidSlotsHaveNoSurfaces) {
    // An unused slot, then one below the range, the first above it and one far above. The places
    // queried do have a floor in slot 0, so a miss can only come from the slot.
    for (int slot : {1, -1, kObjectSlotLimit, 100000}) {
        EXPECT_EQ(QX_GetFloor(slot, 2, -10, 8), QX_NO_FLOOR) << slot;
        EXPECT_EQ(QX_GetYfromXZ(slot, 2, 8), QX_NO_FLOOR) << slot;
        EXPECT_EQ(QX_SurfaceHit(slot, 2, -1, 8, 2, 1, 8), 0) << slot;
    }
    EXPECT_EQ(ResetObject(-1), nullptr);
    EXPECT_EQ(ResetObject(kObjectSlotLimit), nullptr);
    QX_FreeObject(0);
    EXPECT_EQ(QX_GetFloor(0, 2, -10, 8), QX_NO_FLOOR);
    QX_FreeObject(12345);  // freeing what was never there is harmless
}

TEST_F(GeometryCalls, BeforeAnyHitTheLastSurfaceIsALevelFloor) {
    // Starting at 1 shows that the call writes all four values, since none of the expected ones is
    // 1.
    float nx = 1, ny = 1, nz = 1, d = 1;
    QX_GetLastPlane(&nx, &ny, &nz, &d);
    EXPECT_EQ(nx, 0.0f);
    EXPECT_EQ(ny, -1.0f);
    EXPECT_EQ(nz, 0.0f);
    EXPECT_EQ(d, 0.0f);
    EXPECT_EQ(QX_GetLastMatNum(), 0);
    // Records material 1 first, so the 0 read after QX_Exit and QX_Init shows that the record was
    // cleared.
    QX_GetFloor(0, 2, -10, 8);
    QX_Exit();  // forgets the objects and the last surface
    ASSERT_NE(QX_Init(640, 480), 0);
    EXPECT_EQ(QX_GetLastMatNum(), 0);
    EXPECT_EQ(QX_GetFloor(0, 2, -10, 8), QX_NO_FLOOR);
}

}  // namespace
}  // namespace kelvo::qx
