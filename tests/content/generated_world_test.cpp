/*
 * Checks the generated house and island as places to walk, stand and travel between.
 * GeneratedWorld loads the two room meshes, and its tests compare the engine's floor probes and
 * the object positions with the layout tables. CompiledWorld goes on to compile the generated
 * world source and set up the areas, and most of its tests then read the global world tables, such
 * as Object, Actor and AreaBox. The set-up steps build on each other: files are written first,
 * then meshes loaded, then the world compiled, then areas set up.
 */
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "behaviour/area_search.h"
#include "core/run_state.h"
#include "critters.h"
#include "generated_content.h"
#include "layout.h"
#include "session/main_loop.h"
#include "world/area_graph.h"
#include "world/world_source.h"
#include "world/world_tool.h"
#include "world_text.h"

namespace kelvo::test {
namespace {

// The height that stands for no floor found. It is ruled out before heights are compared, so a
// miss is reported as a miss and not as a huge difference.
constexpr float kNoFloor = 10000.0f;

// Matches the load order in GeneratedWorld::SetUp: the house is in slot 0, and any other room
// number is taken to be the island in slot 1.
int SlotOf(int room) {
    return room == content::kHouseRoom ? 0 : 1;
}

class GeneratedWorld : public GeneratedContent {
protected:
    void SetUp() override {
        GeneratedContent::SetUp();
        ASSERT_EQ(QX_LoadObject(0, "house.3df"), 1);
        ASSERT_EQ(QX_LoadObject(1, "island.3df"), 1);
    }

    // Only objects marked as blocking count, and only in the given room, since both rooms use the
    // same x and z ranges for different places.
    static bool InsideFurniture(int room, float x, float z) {
        for (const content::ObjectSpec& o : content::Objects())
            if (o.blocks && o.room == room && o.box.Contains(x, z)) return true;
        return false;
    }

    // The floor height the layout promises at (x, z) of an area.
    static float ExpectedFloor(const content::WalkArea& area, float x, float z) {
        // kAnyHeight marks an area that follows the terrain, so its height is worked out per
        // point; other areas are flat.
        return area.height == content::kAnyHeight ? content::IslandGround(x, z) : area.height;
    }
};

TEST_F(GeneratedWorld, FloorsLieUnderEveryWalkableArea) {
    for (const content::WalkArea& area : content::WalkAreas()) {
        SCOPED_TRACE(area.what);
        const content::Rect& r = area.rect;
        // The centre and points just inside the corners.
        const float points[][2] = {{r.CentreX(), r.CentreZ()},
                                   {r.x1 + 2, r.z1 + 2},
                                   {r.x2 - 2, r.z1 + 2},
                                   {r.x1 + 2, r.z2 - 2},
                                   {r.x2 - 2, r.z2 - 2}};
        for (const auto& p : points) {
            if (InsideFurniture(area.room, p[0], p[1])) continue;
            const float expected = ExpectedFloor(area, p[0], p[1]);
            // y grows downwards, so the probe starts 20 units above the promised floor: from -20
            // for a floor at 0.
            const float floor = QX_GetFloor(SlotOf(area.room), p[0], expected - 20.0f, p[1]);
            ASSERT_NE(floor, kNoFloor) << p[0] << ", " << p[1];
            // Rugs, pads and lamp feet lie a little above the floor; the mesh
            // follows the ground's curve in straight pieces.
            EXPECT_NEAR(floor, expected, area.height == content::kAnyHeight ? 3.0f : 1.5f) << p[0] << ", " << p[1];
        }
    }
}

TEST_F(GeneratedWorld, PeopleStandInsideAreasAndOutsideFurniture) {
    for (const content::ObjectSpec& o : content::Objects()) {
        if (!o.active || o.shape == content::Shape::Window) continue;
        SCOPED_TRACE(o.label);
        const auto& areas = content::WalkAreas();
        EXPECT_TRUE(
            std::any_of(areas.begin(), areas.end(),
                        [&o](const content::WalkArea& a) { return a.room == o.room && a.rect.Contains(o.x, o.z); }))
            << "stands outside every area at " << o.x << ", " << o.z;
        // The object's own box is not left out, so an active object that also blocks must have its
        // position on or outside the edge of that box.
        for (const content::ObjectSpec& other : content::Objects()) {
            if (!other.blocks || other.room != o.room) continue;
            // Strict comparisons let an object stand exactly on an edge: with a box from 10 to 20,
            // x = 10 passes and x = 11 counts as inside if z is inside too.
            EXPECT_FALSE(other.box.x1 < o.x && o.x < other.box.x2 && other.box.z1 < o.z && o.z < other.box.z2)
                << "stands inside the box of " << other.label;
        }
        EXPECT_NE(content::ZoneAt(o.room, o.x, o.z), 0) << "in no visibility zone";
    }
}

TEST_F(GeneratedWorld, WallsHaveNoFloorsOnTop) {
    // A probe from above a wall's line finds the floor, not the wall.
    for (const content::WallRun& wall : content::HouseWalls()) {
        // Samples 7 units off the middle of the run: a wall from -100 to 100 is probed at 7.
        const float along = (wall.from + wall.to) * 0.5f + 7.0f;
        const float x = wall.alongX ? along : wall.fixed, z = wall.alongX ? wall.fixed : along;
        EXPECT_NE(QX_GetYfromXZ(0, x, z), content::kCeilingY) << wall.node << " at " << x << ", " << z;
    }
}

class CompiledWorld : public GeneratedWorld {
protected:
    void SetUp() override {
        GeneratedWorld::SetUp();
        std::vector<WorldSourceFile> files;
        for (const char* name : {"geometry.kws", "fallback_cameras.kws"}) {
            std::ifstream in(name);
            std::stringstream text;
            text << in.rdbuf();
            files.push_back({name, text.str()});
        }
        std::vector<std::string> errors;
        // errors.front() is evaluated only when the compile fails, so an empty list after success
        // is not touched.
        ASSERT_TRUE(CompileWorldSource(files, errors)) << errors.front();
        SetupAreas();
    }
};

TEST_F(CompiledWorld, CompilesAndChecksWithoutProblems) {
    std::ostringstream out, err;
    // Compiles from the files again, independently of the fixture's tables. It must succeed before
    // going on, because the check below reads the game.aip written here.
    ASSERT_EQ(RunWorldTool({"compile", "geometry.kws", "fallback_cameras.kws", "-o", "game.aip"}, out, err), 0)
        << err.str();
    std::ostringstream checkOut, checkErr;
    EXPECT_EQ(RunWorldTool({"check", "game.aip"}, checkOut, checkErr), 0) << checkOut.str() << checkErr.str();
    EXPECT_NE(checkOut.str().find("0 error(s), 0 warning(s)"), std::string::npos) << checkOut.str();
}

TEST_F(CompiledWorld, EveryAreaIsReachableFromEveryOtherInItsRoom) {
    for (int room : {content::kHouseRoom, content::kIslandRoom}) {
        // With a single area the loops would only compare it with itself and prove nothing.
        ASSERT_GT(AreaBoxMax[room], 1);
        for (int a = 1; a <= AreaBoxMax[room]; ++a) {
            for (int b = 1; b <= AreaBoxMax[room]; ++b) {
                // Areas are numbered from 1 within each room; AreaBoxOf turns that number into an
                // index into the shared AreaBox table.
                const int boxA = AreaBoxOf(room, a), boxB = AreaBoxOf(room, b);
                // Quad holds x and z in pairs, and averaging its first and fourth corners gives
                // the middle: x values 0 and 100 give 50.
                const float ax = (AreaBox[boxA].Quad[0] + AreaBox[boxA].Quad[6]) * 0.5f;
                const float az = (AreaBox[boxA].Quad[1] + AreaBox[boxA].Quad[7]) * 0.5f;
                const float bx = (AreaBox[boxB].Quad[0] + AreaBox[boxB].Quad[6]) * 0.5f;
                const float bz = (AreaBox[boxB].Quad[1] + AreaBox[boxB].Quad[7]) * 0.5f;
                // Each pair is tried in both directions, so a one-way connection fails too.
                EXPECT_TRUE(AreaReachable(room, ax, az, bx, bz)) << "room " << room << ": area " << a << " to " << b;
            }
        }
    }
}

// The tour and the character icons offer the residents, never the critters,
// though the critters are out on the island all day.
TEST_F(CompiledWorld, CrittersAreNeverOfferedToFollow) {
    FollowActor = 1;
    BuildSelectableActors();
    // The actor list is filled from index 1, so a count of 2 copies entries 1 and 2 and skips
    // entry 0.
    const std::vector<int> offered(SelectableActors.actor + 1, SelectableActors.actor + 1 + SelectableActors.count);
    const auto& critterModels = content::CritterModelNames();
    int critters = 0;
    for (const content::CharacterSpec& c : content::Characters()) {
        SCOPED_TRACE(c.label);
        const bool isCritter = std::count(critterModels.begin(), critterModels.end(), c.model) != 0;
        const bool isOffered = std::count(offered.begin(), offered.end(), c.actor) != 0;
        if (!isCritter) {
            // Of the residents only this one is required to be on offer; the others are passed
            // over without a check.
            if (std::string(c.label) == "pibbs") {
                EXPECT_TRUE(isOffered);
            }
            continue;
        }
        ++critters;
        ASSERT_EQ(Actor[c.actor].Object, c.object);
        // Being active and on the island shows that the critter is left out of the offer although
        // it is present in the world.
        EXPECT_TRUE(Object[c.object].Active);
        EXPECT_EQ(Object[c.object].Room, content::kIslandRoom);
        EXPECT_FALSE(isOffered);
    }
    // Fails if the model names stop matching and the critter checks are skipped; it has to change
    // along with the number of critters in the layout.
    EXPECT_EQ(critters, 11);
}

TEST_F(CompiledWorld, DoorsLeadIntoTheOtherRoomAndBack) {
    int doors = 0;
    for (int o = 1; o <= ObjectMax; ++o) {
        // A link of 0 means the object is no door.
        if (Object[o].Link == 0) continue;
        ++doors;
        const ObjectRecord& far = Object[Object[o].Link];
        // Links must be mutual: if object 3 leads to 8, object 8 must lead back to 3.
        EXPECT_EQ(far.Link, o);
        EXPECT_NE(far.Room, Object[o].Room);
        EXPECT_NE(FindAreaXZ(Object[o].Room, Object[o].X, Object[o].Z), 0) << "door " << o << " off the areas";
    }
    // Both ends of a doorway are counted, so four means two linked pairs.
    EXPECT_EQ(doors, 4);
}

}  // namespace
}  // namespace kelvo::test
