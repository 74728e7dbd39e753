/*
 * Checks how a camera closes in on its target by a tenth of the remaining way per step, first for
 * bare angles through GlideAngle, then for whole setups through SmoothCamera. Angles stay between
 * 0 and 2π, take the short way round and stop on the seam when a step would pass it. SmoothCamera
 * starts from the followed character's ShownSetup and heads for its ViewSetup; with CamMode 1 it
 * glides LiveCamera towards FreeCamera instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "camera/camera_aim.h"
#include "camera/camera_smoothing.h"
#include "camera_world.h"

namespace kelvo {
namespace {

TEST(GlideAngle, MovesATenthOfTheWayWithinHalfATurn) {
    EXPECT_FLOAT_EQ(GlideAngle(1.0f, 2.0f), 1.1f);
    EXPECT_FLOAT_EQ(GlideAngle(2.0f, 1.0f), 1.9f);
    EXPECT_FLOAT_EQ(GlideAngle(0.5f, 0.5f), 0.5f);
}

// Glides until close to the target; records whether the angle ever passed the
// far side of the circle (a turn the long way round) and whether it wrapped.
struct GlideTrace {
    bool crossedFarSide = false;
    bool wrapped = false;
    float last = 0.0f;
};

// The farSide bounds enclose a stretch that lies only on the long way round, so entering it proves
// a wrong turn. After 200 steps about 0.9^200 of the arc is left, far below the 1e-4 the tests
// allow.
GlideTrace Glide(float from, float to, float farSideLow, float farSideHigh) {
    GlideTrace trace;
    float c = from;
    for (int i = 0; i < 200; ++i) {
        const float next = GlideAngle(c, to);
        // A step covers a tenth of at most half a turn, so a jump of more than π can only be the
        // change between 2π and 0.
        if (std::fabs(next - c) > kAnglePi) trace.wrapped = true;
        c = next;
        if (c > farSideLow && c < farSideHigh) trace.crossedFarSide = true;
        EXPECT_GE(c, 0.0f);
        EXPECT_LE(c, kAngleTwoPi);
    }
    trace.last = c;
    return trace;
}

TEST(GlideAngle, TurnsThroughTwoPiWhenThatIsTheShortWay) {
    const GlideTrace up = Glide(6.2f, 0.1f, 0.2f, 6.1f);
    EXPECT_TRUE(up.wrapped);
    EXPECT_FALSE(up.crossedFarSide);
    EXPECT_NEAR(up.last, 0.1f, 1e-4f);

    const GlideTrace down = Glide(0.1f, 6.2f, 0.2f, 6.1f);
    EXPECT_TRUE(down.wrapped);
    EXPECT_FALSE(down.crossedFarSide);
    EXPECT_NEAR(down.last, 6.2f, 1e-4f);
}

TEST(GlideAngle, FirstStepsAcrossTheSeam) {
    // 6.2 to 0.1: (2π − 6.2 + 0.1) / 10 upwards.
    EXPECT_NEAR(GlideAngle(6.2f, 0.1f), 6.2f + (kAngleTwoPi - 6.2f + 0.1f) / 10, 1e-6f);
    // Overshooting 2π snaps to 0, not to the overshoot.
    EXPECT_FLOAT_EQ(GlideAngle(6.28f, 3.0f), 0.0f);
    // Undershooting 0 downwards snaps to 2π.
    EXPECT_FLOAT_EQ(GlideAngle(0.001f, 3.2f), kAngleTwoPi);
}

class SmoothCameraTest : public test::CameraWorld {};

TEST_F(SmoothCameraTest, LiveCameraGlidesFromTheShownToTheViewSetupAndCarriesTheGlide) {
    const int a = AddCharacter(0, 0, 0);
    Follow(a);
    ShownSetup[a].CamX = 100.0f;
    ShownSetup[a].CamHeading = 1.0f;
    ShownSetup[a].FarA = 42.0f;
    ViewSetup[a].CamX = 200.0f;
    ViewSetup[a].CamHeading = 2.0f;
    LiveCamera.CamX = -999.0f;  // whatever was shown before is replaced

    SmoothCamera();
    EXPECT_FLOAT_EQ(LiveCamera.CamX, 110.0f);
    EXPECT_FLOAT_EQ(LiveCamera.CamHeading, 1.1f);
    EXPECT_FLOAT_EQ(LiveCamera.FarA, 42.0f);
    EXPECT_FLOAT_EQ(ShownSetup[a].CamX, 110.0f);

    SmoothCamera();
    // The second step starts from the 110 stored in ShownSetup: 110 + (200 - 110) / 10 = 119.
    EXPECT_FLOAT_EQ(LiveCamera.CamX, 119.0f);
    ASSERT_EQ(engine.cameras.size(), 2u);
    EXPECT_FLOAT_EQ(engine.cameras.back()[0], 119.0f);
    EXPECT_FLOAT_EQ(engine.cameras.back()[4], LiveCamera.CamHeading);
}

TEST_F(SmoothCameraTest, FreeCameraIsTheTargetAndTheShownSetupStaysAlone) {
    const int a = AddCharacter(0, 0, 0);
    Follow(a);
    CamMode = 1;
    LiveCamera.CamZ = 10.0f;
    FreeCamera.CamZ = 20.0f;
    // Starting from this value would give -5 + 25 / 10 = -2.5, so the 11 below proves that the
    // glide began at LiveCamera.
    ShownSetup[a].CamZ = -5.0f;
    SmoothCamera();
    EXPECT_FLOAT_EQ(LiveCamera.CamZ, 11.0f);
    EXPECT_FLOAT_EQ(ShownSetup[a].CamZ, -5.0f);
}

}  // namespace
}  // namespace kelvo
