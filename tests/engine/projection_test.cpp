#include <gtest/gtest.h>

#include <cmath>

#include "case_names.h"
#include "engine_fixture.h"

namespace kelvo::qx {
namespace {

constexpr float kPi = 3.14159265f;
// Focal length in pixels of the default field of view on a 640-pixel-wide screen: 320 / tan(pi / 8).
constexpr float kFocal640 = 772.5483f;

struct ProjectionCase {
    const char* description;
    float camX, camY, camZ, pitch, heading;
    float x, y, z;
    float screenX, screenY, depth;
};

void PrintTo(const ProjectionCase& c, std::ostream* os) {
    *os << c.description;
}

class Projection : public test::HeadlessEngine, public ::testing::WithParamInterface<ProjectionCase> {};

TEST_P(Projection, MatchesTheHandComputation) {
    const ProjectionCase& c = GetParam();
    QX_SetCamera(c.camX, c.camY, c.camZ, c.pitch, c.heading);
    float sx = -1, sy = -1, depth = -1;
    ASSERT_NE(QX_ScreenPoint3D(c.x, c.y, c.z, &sx, &sy, &depth), 0) << c.description;
    EXPECT_NEAR(sx, c.screenX, 0.01f) << c.description;
    EXPECT_NEAR(sy, c.screenY, 0.01f) << c.description;
    EXPECT_NEAR(depth, c.depth, 0.001f) << c.description;
    float px = -1, py = -1;
    ASSERT_NE(QX_ScreenPoint(c.x, c.y, c.z, &px, &py), 0) << c.description;
    EXPECT_FLOAT_EQ(px, sx);
    EXPECT_FLOAT_EQ(py, sy);
}

const ProjectionCase kProjectionCases[] = {
    {"straight ahead is the centre", 0, 0, 0, 0, 0, 0, 0, 10, 320, 240, 10},
    // Heading 0 looks along +z; with y down, +x lies to the right (right-handed axes).
    {"+x to the right at heading 0", 0, 0, 0, 0, 0, 10, 0, 100, 320 + kFocal640 * 0.1f, 240, 100},
    {"smaller y is higher", 0, 0, 0, 0, 0, 0, -10, 100, 320, 240 - kFocal640 * 0.1f, 100},
    {"heading pi/2 looks along +x, -z to the right", 100, -5, 20, 0, kPi / 2, 150, -5, 10, 320 + kFocal640 * 10 / 50,
     240, 50},
    {"heading pi looks along -z, +x to the left", 0, 0, 0, 0, kPi, 10, 0, -100, 320 - kFocal640 * 0.1f, 240, 100},
    {"pitch pi/2 looks straight down", 0, 0, 0, kPi / 2, 0, 0, 10, 0, 320, 240, 10},
    {"pitch down: a point ahead at eye height is higher", 0, 0, 0, 0.2f, 0, 0, 0, 50, 320,
     240 - kFocal640* std::tan(0.2f), 50 * std::cos(0.2f)},
    // Worked out by rotating the offset (7, 3, -24) by -(pi - heading) about y, then by -pitch about the eye's x axis.
    {"heading pi-0.5 and pitch 0.3 from (3, -2, 4)", 3, -2, 4, 0.3f, kPi - 0.5f, 10, 1, -20, 491.1115f, 101.2130f,
     24.2139f},
};

INSTANTIATE_TEST_SUITE_P(Engine, Projection, ::testing::ValuesIn(kProjectionCases), test::DescribedCaseName());

class ScreenPoints : public test::HeadlessEngine {};

TEST_F(ScreenPoints, PointsBehindOrTooNearTheEyeFail) {
    QX_SetCamera(0, 0, 0, 0, kPi);  // looking along -z
    float sx = 123, sy = 456, depth = 789;
    EXPECT_EQ(QX_ScreenPoint3D(0, 0, 10, &sx, &sy, &depth), 0);
    EXPECT_EQ(QX_ScreenPoint(0, 0, 10, &sx, &sy), 0);
    EXPECT_EQ(QX_ScreenPoint3D(0, 0, -0.1f, &sx, &sy, &depth), 0) << "nearer than the near plane";
    EXPECT_EQ(QX_ScreenPoint3D(5, 0, 0, &sx, &sy, &depth), 0) << "beside the eye";
    EXPECT_FLOAT_EQ(sx, 123);
    EXPECT_FLOAT_EQ(sy, 456);
    EXPECT_FLOAT_EQ(depth, 789) << "a failed projection writes nothing";
}

TEST_F(ScreenPoints, OffScreenPointsFailOnlyTheScreenQuery) {
    QX_SetCamera(0, 0, 0, 0, kPi);  // looking along -z
    float sx = 0, sy = 0, depth = 0;
    // 45 degrees to the left of a 45-degree view: far outside the screen.
    EXPECT_EQ(QX_ScreenPoint(100, 0, -100, &sx, &sy), 0);
    EXPECT_NE(QX_ScreenPoint3D(100, 0, -100, &sx, &sy, &depth), 0);
    EXPECT_LT(sx, 0.0f);
    // Just inside the left and top edges, and just outside the right edge.
    EXPECT_NE(QX_ScreenPoint(320 / kFocal640 * 99.9f, -240 / kFocal640 * 99.9f, -100, &sx, &sy), 0);
    EXPECT_EQ(QX_ScreenPoint(-320 / kFocal640 * 100.1f, 0, -100, &sx, &sy), 0);
}

TEST_F(ScreenPoints, FieldOfViewAndScreenSizeScaleTheProjection) {
    QX_SetCamera(0, 0, 0, 0, kPi);  // looking along -z
    float sx = 0, sy = 0;
    QX_SetFOV(kPi / 2);  // focal length = half the width
    ASSERT_NE(QX_ScreenPoint(10, 0, -100, &sx, &sy), 0);
    EXPECT_NEAR(sx, 320 - 32, 0.01f);

    for (float nonsense : {0.0f, -1.0f, kPi, 10.0f, NAN}) QX_SetFOV(nonsense);
    ASSERT_NE(QX_ScreenPoint(10, 0, -100, &sx, &sy), 0);
    EXPECT_NEAR(sx, 320 - 32, 0.01f) << "an impossible field of view is ignored";

    QX_Exit();
    ASSERT_NE(QX_Init(1280, 720), 0);
    QX_SetCamera(0, 0, 0, 0, kPi);  // looking along -z
    ASSERT_NE(QX_ScreenPoint(10, 10, -100, &sx, &sy), 0);
    const float focal = 640 / std::tan(kPi / 8);
    EXPECT_NEAR(sx, 640 - focal * 0.1f, 0.01f);
    EXPECT_NEAR(sy, 360 + focal * 0.1f, 0.01f);
}

}  // namespace
}  // namespace kelvo::qx
