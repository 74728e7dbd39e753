// Visibility zones: which zone an actor stands in, the outdoors flag, and the
// room parts shown when the followed actor changes zone.
#include <gtest/gtest.h>

#include "behaviour/behaviour.h"
#include "behaviour/vis_zones.h"
#include "camera/character_cameras.h"
#include "core/render_state.h"
#include "core/run_state.h"
#include "paths/path_world.h"
#include "world/room_loading.h"

namespace kelvo {
namespace {

// A row of fifteen zones, two objects in a visibility group each, and one followed walker. Zone
// numbers are indices into VisZone, and the tests move the walker or camera and then call
// UpdateVisZones to see the effect.
class VisZones : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to leave slot 0 of VisZone in place, so that the first zone added gets number 1.
        test::ClearPathWorld();
        RoomNodeCount = 0;
        // Zones 1..15 side by side along x, 100 wide; zone n covers x (n-1)*100..n*100.
        for (int n = 1; n <= 15; ++n) AddZone(static_cast<float>(n - 1) * 100.0f);
        sofa = test::AddObject(1, 0, 0, "sofa");
        lamp = test::AddObject(1, 0, 0, "lamp");
        // The lists count from 1: ObjMax and GroupMax are both the count and the last index used.
        VisGroup[1].ObjMax = 1;
        VisGroup[1].Object[1] = sofa;
        VisGroup[2].ObjMax = 1;
        VisGroup[2].Object[1] = lamp;
        // Zone 3 shows the sofa alone, zone 4 the sofa and the lamp; the other zones list no
        // group.
        VisZone[3].GroupMax = 1;
        VisZone[3].VisGroup[1] = 1;
        VisZone[4].GroupMax = 2;
        VisZone[4].VisGroup[1] = 1;
        VisZone[4].VisGroup[2] = 2;
        walker = test::AddWalker(1, 50, 50);
        Actor[walker].Height = 50.0f;  // the height test still allows 90
        FollowActor = walker;
        FollowObject = Actor[walker].Object;
    }
    void AddZone(float x0) {
        VisZoneRecord zone;
        zone.Active = true;
        // Corners go row by row, not round the outline: both at z 0, then both at z 100.
        zone.Quad = {x0, 0, x0 + 100, 0, x0, 100, x0 + 100, 100};
        zone.Height = 0.0f;
        VisZone.push_back(zone);
        VisZoneMax = static_cast<int>(VisZone.size()) - 1;
    }
    // Puts the walker in the middle of the zone, so zone 14 gives x 1350. Only X changes; a Y or Z
    // set by a test stays.
    void StandIn(int zone) {
        Actor[walker].X = static_cast<float>(zone - 1) * 100.0f + 50.0f;
        UpdateVisZones();
    }
    int sofa = 0, lamp = 0, walker = 0;
};

TEST_F(VisZones, OutdoorsFlagFollowsTheZoneNumbers) {
    struct Step {
        int zone;
        bool outdoors;
    } steps[] = {{14, true}, {5, true}, {11, false}, {5, false}, {1, true}, {15, false}};
    // The order matters. Zone 5 comes once after 14 and once after 11 and is expected to keep the
    // flag each of them left, while 14 and 1 set it and 11 and 15 clear it.
    for (const Step& s : steps) {
        StandIn(s.zone);
        EXPECT_EQ(Actor[walker].VisZone, s.zone);
        EXPECT_EQ(Actor[walker].Outdoors, s.outdoors) << "zone " << s.zone;
    }
}

TEST_F(VisZones, OutsideEveryZoneTheLastZoneIsKept) {
    StandIn(3);
    Actor[walker].Z = 500.0f;
    UpdateVisZones();
    EXPECT_EQ(Actor[walker].VisZone, 3);
    Actor[walker].Z = 50.0f;
    Actor[walker].Y = -300.0f;  // beyond the height test (90 above the zone's height)
    // X becomes 350 and Z is 50, inside zone 4's quad, so the height alone keeps the walker out of
    // it.
    StandIn(4);
    EXPECT_EQ(Actor[walker].VisZone, 3);
}

TEST_F(VisZones, FollowedActorCrossingIntoAZoneShowsItsGroups) {
    StandIn(3);
    EXPECT_TRUE(Object[sofa].Shown);
    EXPECT_FALSE(Object[lamp].Shown);
    StandIn(4);
    EXPECT_TRUE(Object[sofa].Shown);
    EXPECT_TRUE(Object[lamp].Shown);
    StandIn(5);
    EXPECT_FALSE(Object[sofa].Shown) << "zone 5 lists no groups: nothing is shown";
    EXPECT_FALSE(Object[lamp].Shown);
    Object[lamp].Shown = true;
    StandIn(5);
    EXPECT_TRUE(Object[lamp].Shown) << "no change of zone, nothing applied";
}

TEST_F(VisZones, OverlappingZonesTheLowerNumberWins) {
    // Both zones now cover x 200 to 300, where StandIn(3) puts the walker at 250.
    VisZone[2].Quad = VisZone[3].Quad;
    StandIn(3);
    EXPECT_EQ(Actor[walker].VisZone, 2);
    VisZone[2].Active = false;
    // The walker has not moved: switching zone 2 off is enough for the next update to find zone 3.
    UpdateVisZones();
    EXPECT_EQ(Actor[walker].VisZone, 3);
}

TEST_F(VisZones, FreeCameraHasAZoneAndAnOutdoorsFlagOfItsOwn) {
    StandIn(3);
    CamMode = 1;
    FreeCamera.CamX = 1350.0f;  // zone 14
    FreeCamera.CamZ = 50.0f;
    FreeCameraFloor = 0.0f;
    UpdateVisZones();
    EXPECT_EQ(CameraVisZone, 14);
    EXPECT_TRUE(CameraOutdoors);
    // Actor number 0 asks for the camera's zone.
    EXPECT_EQ(VisZoneOf(0), 14);
    EXPECT_EQ(VisZoneOf(walker), 3);
}

}  // namespace
}  // namespace kelvo
