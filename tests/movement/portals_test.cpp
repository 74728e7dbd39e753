// The portal of a touching pair is found however many portals the room has,
// and actors start out with a valid last position.
#include <gtest/gtest.h>

#include "paths/path_world.h"
#include "world/actors.h"

namespace kelvo {
namespace {

// A 2 x 2 grid: every pair of cells touches (the diagonals at one corner), so
// the room has six portals for four areas; the last two lie beyond AreaBoxMax.
TEST(PortalPoint, FindsPortalsBeyondTheAreaCount) {
    test::ClearPathWorld();
    test::AddBox(1, 0, 0, 10, 10);
    test::AddBox(1, 10, 0, 20, 10);
    test::AddBox(1, 0, 10, 10, 20);
    test::AddBox(1, 10, 10, 20, 20);
    SetupAreas();
    ASSERT_EQ(AreaBoxMax[1], 4);
    int portals = 0;
    while (AreaPortal[1][portals + 1].AreaA != 0) ++portals;
    ASSERT_GT(portals, AreaBoxMax[1]);
    for (int entry = 1; entry <= portals; ++entry) {
        const AreaPortalEntry& portal = AreaPortal[1][entry];
        const FloorPoint found = PortalPoint(1, portal.AreaB, portal.AreaA);
        EXPECT_FLOAT_EQ(found.x, portal.X) << "portal " << entry;
        EXPECT_FLOAT_EQ(found.z, portal.Z) << "portal " << entry;
        EXPECT_FALSE(found.x == 0.0f && found.z == 0.0f) << "portal " << entry;
    }
}

TEST(SetupActors, StartPositionIsTheFirstValidPosition) {
    test::ClearPathWorld();
    const int a = test::AddWalker(1, 120, 340, -15);
    Actor[a].LastValidXYZ = {};
    Actor[a].StartSpeed = 4.5f;
    Actor[a].StartLookRange = 250.0f;
    SetupActors();
    EXPECT_EQ(Actor[a].LastValidXYZ, (std::array<float, 3>{120, -15, 340}));
    EXPECT_EQ(Actor[a].Speed, 4.5f);
    EXPECT_EQ(Actor[a].LookRange, 250.0f);
}

}  // namespace
}  // namespace kelvo
