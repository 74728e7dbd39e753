/*
 * Checks the two calculations that point a camera: keeping a heading within limits and turning a
 * camera towards a point. Angles are in radians, headings run from +z towards +x, and y points
 * down. LimitHeading is tested alone from a table. AimCamera works on a CameraSetup whose position
 * and limits must be set first, and it writes the heading and pitch back into it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "camera/camera_aim.h"

namespace kelvo {
namespace {

// A min above max is a valid range that runs through 0: 5.5..0.5 allows 5.5 up to a full turn and
// 0 up to 0.5.
struct HeadingLimitCase {
    float min;
    float max;
    float heading;
    float expected;
};

// GoogleTest finds this function by its name and argument type and uses it to show the parameter
// of a failing case readably.
void PrintTo(const HeadingLimitCase& c, std::ostream* os) {
    *os << "limits " << c.min << ".." << c.max << ", heading " << c.heading;
}

class HeadingLimits : public ::testing::TestWithParam<HeadingLimitCase> {};

TEST_P(HeadingLimits, KeepHeadingInAllowedRange) {
    const HeadingLimitCase c = GetParam();
    EXPECT_FLOAT_EQ(LimitHeading(c.heading, c.min, c.max), c.expected);
}

// The gap between 0.5 and 5.5 has its middle at 3.0, which is 2.5 from both limits and therefore
// tests the tie.
INSTANTIATE_TEST_SUITE_P(Cases, HeadingLimits,
                         ::testing::Values(
                             // Equal limits: no limit at all.
                             HeadingLimitCase{2.0f, 2.0f, 4.0f, 4.0f}, HeadingLimitCase{0.0f, 0.0f, 6.1f, 6.1f},
                             // A plain range: raised to the minimum, lowered to the maximum.
                             HeadingLimitCase{1.0f, 2.0f, 0.5f, 1.0f}, HeadingLimitCase{1.0f, 2.0f, 2.5f, 2.0f},
                             HeadingLimitCase{1.0f, 2.0f, 1.5f, 1.5f}, HeadingLimitCase{1.0f, 2.0f, 1.0f, 1.0f},
                             // A range through 0: the gap goes to the nearer limit, the maximum on a tie.
                             HeadingLimitCase{5.5f, 0.5f, 2.0f, 0.5f}, HeadingLimitCase{5.5f, 0.5f, 4.0f, 5.5f},
                             HeadingLimitCase{5.5f, 0.5f, 3.0f, 0.5f}, HeadingLimitCase{5.5f, 0.5f, 6.0f, 6.0f},
                             HeadingLimitCase{5.5f, 0.5f, 0.3f, 0.3f}, HeadingLimitCase{5.5f, 0.5f, 5.5f, 5.5f},
                             HeadingLimitCase{5.5f, 0.5f, 0.5f, 0.5f}));

CameraSetup CameraAt(float x, float y, float z) {
    CameraSetup s;
    s.CamX = x;
    s.CamY = y;
    s.CamZ = z;
    return s;
}

TEST(AimCamera, HeadingFollowsTheCameraAxesAndStaysInOneTurn) {
    // The camera looks along (sin heading, cos heading) on the floor.
    struct {
        float tx, tz, heading;
    } cases[] = {{0, 100, 0.0f},
                 {100, 0, kAnglePi / 2},
                 {0, -100, kAnglePi},
                 {-100, 0, 3 * kAnglePi / 2},
                 {-100, 100, 7 * kAnglePi / 4}};
    // The target (-100, 100) lies an eighth of a turn before +z and must give 7 pi / 4, not -pi /
    // 4.
    for (const auto& c : cases) {
        CameraSetup s = CameraAt(0, 0, 0);
        AimCamera(s, c.tx, 0, c.tz);
        EXPECT_NEAR(s.CamHeading, c.heading, 1e-5f) << c.tx << "," << c.tz;
        EXPECT_GE(s.CamHeading, 0.0f);
    }
}

TEST(AimCamera, PitchIsPositiveLookingDownAndJustBelowTwoPiLookingUp) {
    CameraSetup down = CameraAt(0, -100, 0);  // y points down: the camera is above
    AimCamera(down, 0, 0, 100);
    EXPECT_NEAR(down.CamPitch, kAnglePi / 4, 1e-5f);

    CameraSetup up = CameraAt(0, 0, 0);
    AimCamera(up, 0, -100, 100);
    // The same slope upwards would be -pi / 4; with a full turn added it is about 5.498.
    EXPECT_NEAR(up.CamPitch, kAngleTwoPi - kAnglePi / 4, 1e-5f);

    CameraSetup level = CameraAt(0, 0, 0);
    AimCamera(level, 50, 0, 0);
    EXPECT_NEAR(level.CamPitch, 0.0f, 1e-5f);

    // Straight down: rounding must not turn the pitch into NaN.
    CameraSetup plumb = CameraAt(0.1f, -1000.0f, 0.1f);
    // The floor distance is 0, so the pitch is a right angle. There an arcsine or arccosine
    // argument rounded just past 1 would give NaN.
    AimCamera(plumb, 0.1f, 1000.0f, 0.1f);
    EXPECT_NEAR(plumb.CamPitch, kAnglePi / 2, 1e-4f);
}

TEST(AimCamera, AtItsOwnPositionKeepsThePitchButWrapsIt) {
    CameraSetup s = CameraAt(5, 5, 5);
    // Without any distance there is no direction to compute, so the old pitch stays and only gains
    // a full turn: about 6.033.
    s.CamPitch = -0.25f;
    AimCamera(s, 5, 5, 5);
    EXPECT_NEAR(s.CamPitch, kAngleTwoPi - 0.25f, 1e-5f);
}

TEST(AimCamera, AppliesTheSetupsHeadingLimits) {
    CameraSetup s = CameraAt(0, 0, 0);
    s.HeadingMin = 5.5f;
    s.HeadingMax = 0.5f;
    // Sine and cosine place the target at heading 2.0, in the gap and nearer to 0.5; the second
    // target, at 4.0, is nearer to 5.5.
    AimCamera(s, std::sin(2.0f) * 100, 0, std::cos(2.0f) * 100);
    EXPECT_FLOAT_EQ(s.CamHeading, 0.5f);
    AimCamera(s, std::sin(4.0f) * 100, 0, std::cos(4.0f) * 100);
    EXPECT_FLOAT_EQ(s.CamHeading, 5.5f);
}

}  // namespace
}  // namespace kelvo
