// Characters standing on a generated floor: their height and their tilt.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "room_world.h"
#include "world/room_actor_placement.h"
#include "world/room_meshes.h"

namespace kelvo {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Actors 1..3 on objects 1..3; object 1 and 3 ask for floor alignment.
class FloorAlignment : public test::RoomEngineTest {
protected:
    void SetUp() override {
        RoomEngineTest::SetUp();
        test::Reset(Object, ObjectMax, 100);
        test::Reset(Actor, ActorMax, 3);
        for (int a = 1; a <= 3; ++a) {
            Actor[a].Object = a;
            Actor[a].Pitch = 0.25f;
            Actor[a].Roll = 0.5f;
        }
        Object[1].FloorAlign = true;
        Object[3].FloorAlign = true;
    }
    void LoadFloor(const std::string& glb) {
        dir.Write("floor.glb", glb);
        ASSERT_EQ(QX_LoadObject(SJ_GROUND, "floor.glb"), 1);
    }
};

TEST_F(FloorAlignment, LevelFloorGivesTheUprightAngles) {
    LoadFloor(test::FloorGlb(100.0f, 0.0f));
    NormalizeAllActors();
    // The level floor's normal (0, -1, 0) gives pitch atan2(0, -1) and roll
    // atan2(-1, 0) + 3pi/2: pi both, which the renderer draws upright.
    EXPECT_FLOAT_EQ(Actor[1].Pitch, kPi);
    EXPECT_FLOAT_EQ(Actor[1].Roll, kPi);
    EXPECT_EQ(Actor[2].Pitch, 0.25f) << "no FloorAlign: untouched";
    EXPECT_EQ(Actor[2].Roll, 0.5f);
}

TEST_F(FloorAlignment, RampTiltsTheRollByItsSlope) {
    const float rise = 0.5f;
    LoadFloor(test::RampGlb(100.0f, rise));
    Actor[1].X = 10.0f;
    Actor[1].Y = -rise * 10.0f;  // standing on the ramp
    NormalizeAllActors();
    EXPECT_NEAR(Actor[1].Pitch, kPi, 1e-4f);
    EXPECT_NEAR(Actor[1].Roll, kPi - std::atan(rise), 1e-4f);
}

TEST_F(FloorAlignment, NoFloorUnderTheActorUsesAZeroNormal) {
    LoadFloor(test::FloorGlb(100.0f, 0.0f));
    Actor[3].X = 1000.0f;  // off the mesh
    NormalizeAllActors();
    EXPECT_FLOAT_EQ(Actor[3].Pitch, 0.0f);
    EXPECT_FLOAT_EQ(Actor[3].Roll, 1.5f * kPi);
}

TEST_F(FloorAlignment, PlacedActorsStandOnTheRampAndLeanWithIt) {
    const float rise = 0.25f;
    LoadFloor(test::RampGlb(200.0f, rise));
    // Row 21: actor 5 at object 62.
    test::Reset(Actor, ActorMax, 5);
    Actor[5].Object = 5;
    Object[5].FloorAlign = true;
    Object[62].X = 40.0f;
    Object[62].Z = 12.0f;
    Object[62].Y = -rise * 40.0f - 1.0f;  // just above the ramp
    PlaceActorAt(5, 21);
    EXPECT_NEAR(Actor[5].Y, -rise * 40.0f, 1e-3f);
    NormalizeAllActors();
    EXPECT_NEAR(Actor[5].Roll, kPi - std::atan(rise), 1e-4f);
}

}  // namespace
}  // namespace kelvo
