// The island seen from inside the house: the outside scenery lies round the
// house and never inside it, there is ground beyond every window and door,
// every part of the house shows it, and the palms that are only scenery stand
// where nobody walks.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "generated_content.h"
#include "layout.h"
#include "object_table.h"
#include "world/world_records.h"
#include "world/world_source.h"

namespace kelvo::test {
namespace {

constexpr float kNoFloor = 10000.0f;

bool InsideHouse(float x, float z) {
    return x > -450.0f && x < 450.0f && z > -300.0f && z < 300.0f;
}

class HouseOutside : public GeneratedContent {
protected:
    void SetUp() override {
        GeneratedContent::SetUp();
        ASSERT_EQ(QX_LoadObject(0, "house.3df"), 1);
    }
};

TEST_F(HouseOutside, SceneryBelowTheCeilingStaysOutsideTheWalls) {
    // A ground cell or a shape inside the footprint would fight the floors
    // for depth and hand walkers a second floor.
    const qx::ObjectSlot* house = qx::FindObject(0);
    ASSERT_NE(house, nullptr);
    const int node = QX_GetNodeNum(0, content::kOutsideNode);
    ASSERT_GE(node, 0);
    int triangles = 0;
    for (const qx::MeshPart& part : house->parts) {
        if (part.node != node) continue;
        for (uint32_t i = part.firstIndex; i + 2 < part.firstIndex + part.indexCount; i += 3) {
            const qx::MeshVertex* v[3] = {&house->vertices[house->indices[i]], &house->vertices[house->indices[i + 1]],
                                          &house->vertices[house->indices[i + 2]]};
            // The sky dome arches over the roof, far above the rooms.
            if (std::min({v[0]->y, v[1]->y, v[2]->y}) < content::kCeilingY) continue;
            ++triangles;
            const float cx = (v[0]->x + v[1]->x + v[2]->x) / 3.0f, cz = (v[0]->z + v[1]->z + v[2]->z) / 3.0f;
            EXPECT_FALSE(InsideHouse(cx, cz)) << "triangle round " << cx << ", " << cz;
            for (const qx::MeshVertex* p : v) EXPECT_FALSE(InsideHouse(p->x, p->z)) << p->x << ", " << p->z;
        }
    }
    EXPECT_GT(triangles, 0);
}

TEST_F(HouseOutside, GroundLiesBeyondEveryWindowAndDoor) {
    for (const content::WallRun& wall : content::HouseWalls()) {
        if (!wall.exterior) continue;
        for (const content::Opening& opening : wall.openings) {
            const float along = (opening.from + opening.to) * 0.5f;
            // Just outside the wall and further out, on the side away from the house.
            for (const float out : {20.0f, 300.0f}) {
                const float beyond = wall.fixed + (wall.fixed < 0.0f ? -out : out);
                const float x = wall.alongX ? along : beyond, z = wall.alongX ? beyond : along;
                SCOPED_TRACE(std::string(wall.node) + " wall, opening at " + std::to_string(x) + ", " +
                             std::to_string(z));
                const float floor = QX_GetFloor(0, x, -100.0f, z);
                ASSERT_NE(floor, kNoFloor);
                EXPECT_NEAR(floor, content::IslandGround(x, z), 1.0f);
            }
        }
    }
}

TEST_F(HouseOutside, EveryPartOfTheHouseShowsTheOutside) {
    std::vector<WorldSourceFile> files;
    for (const char* name : {"geometry.kws", "fallback_cameras.kws"}) {
        std::ifstream in(name);
        std::stringstream text;
        text << in.rdbuf();
        files.push_back({name, text.str()});
    }
    std::vector<std::string> errors;
    ASSERT_TRUE(CompileWorldSource(files, errors)) << errors.front();
    for (const content::HousePart& part : content::HouseParts()) {
        SCOPED_TRACE(part.node);
        ASSERT_LE(part.zone, VisZoneMax);
        const VisZoneRecord& zone = VisZone[part.zone];
        bool shown = false;
        for (int g = 1; g <= zone.GroupMax; ++g) {
            const VisGroupRecord& group = VisGroup[zone.VisGroup[g]];
            for (int n = 1; n <= group.NodeMax; ++n) shown = shown || group.NodeName[n] == content::kOutsideNode;
        }
        EXPECT_TRUE(shown);
    }
}

TEST(SceneryPalms, StandOnLandOffEveryWalkableArea) {
    for (const content::Rect& palm : content::SceneryPalms()) {
        SCOPED_TRACE(std::to_string(palm.CentreX()) + ", " + std::to_string(palm.CentreZ()));
        EXPECT_LT(content::IslandGround(palm.CentreX(), palm.CentreZ()), 8.0f) << "in the sea";
        for (const content::WalkArea& area : content::WalkAreas()) {
            const content::Rect& r = area.rect;
            const bool overlaps = palm.x1 < r.x2 && r.x1 < palm.x2 && palm.z1 < r.z2 && r.z1 < palm.z2;
            EXPECT_FALSE(overlaps) << "in " << area.what;
        }
        EXPECT_FALSE(InsideHouse(palm.CentreX(), palm.CentreZ()));
    }
}

}  // namespace
}  // namespace kelvo::test
