/*
 * Tests single steps of the free camera, its movement per frame and its entry from a character's
 * view, on a small invented floor plan. The fixture puts fake functions into the engine's table,
 * and the camera code asks them for floor heights, wall crossings and the material and plane of
 * the surface. The fakes share that surface through g_last, so a material or plane question has
 * meaning only after a floor or wall query that found something. Y points down, so a height of -40
 * lies above the floor at 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "camera/character_cameras.h"
#include "core/run_state.h"
#include "fresh_state.h"
#include "platform/engine_binding.h"
#include "session/camera_control.h"
#include "session/camera_keys.h"
#include "session/free_camera.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

// A made-up floor plan answered in place of the engine's geometry queries:
//  - floor y = 0 everywhere in x -1000..1000, z -1000..1000, except
//  - a raised platform x 100..200 (y = -40) and a high shelf x 300..400 (y = -60),
//  - a hole at x -300..-200,
//  - a floor of id 1 at x 500..600,
//  - a wall (id 1) along z = 200 for every x, and a climbable (id 0) ramp face along z = -200.
struct FakeSurface {
    int mat = 0;
    float nx = 0, ny = -1, nz = 0, d = 0;
};
// Written by the floor and wall fakes when they find something, read by the material and plane
// fakes. A query that finds nothing leaves the previous surface in place.
FakeSurface g_last;
// The one material that FakeGetMatID maps to id 1; the other two used here, 1 and 2, get id 0.
constexpr int kWallMaterial = 7;

// Returns 10000 where there is no floor. The ends of each range belong to it, so x = 100 is
// already on the platform.
float FloorAt(float x, float z, int& mat) {
    mat = 1;
    if (x < -1000 || x > 1000 || z < -1000 || z > 1000) return 10000.0f;
    if (x >= -300 && x <= -200) return 10000.0f;
    if (x >= 100 && x <= 200) return -40.0f;
    if (x >= 300 && x <= 400) return -60.0f;
    if (x >= 500 && x <= 600) {
        mat = kWallMaterial;
        return 0.0f;
    }
    return 0.0f;
}

float FakeGetFloor(int, float x, float y, float z) {
    int mat = 0;
    const float h = FloorAt(x, z, mat);
    // A floor above the asked point is a miss: from y = 0 the platform at -40 gives 10000, from y
    // = -50 it is found. The 0.001 lets a query from the floor's own height succeed despite
    // rounding.
    if (h == 10000.0f || h < y - 0.001f) return 10000.0f;
    g_last = {mat, 0, -1, 0, 0};
    return h;
}

int FakeSurfaceHit(int, float x1, float, float z1, float x2, float, float z2) {
    // Only z matters: the wall is hit when the two ends lie on different sides of 200, as from 150
    // to 210. A point at exactly 200 counts as beyond it.
    if ((z1 < 200) != (z2 < 200)) {
        g_last = {kWallMaterial, 0, 0, -1, 200};  // plane -z + 200 = 0
        return 1;
    }
    // This face reports a hit as well, but with material 2 and so id 0; the id is what tells it
    // from the wall.
    if ((z1 < -200) != (z2 < -200)) {
        g_last = {2, 0, 0, 1, 200};
        return 1;
    }
    (void)x1, (void)x2;
    return 0;
}

int FakeGetLastMatNum() {
    return g_last.mat;
}
int FakeGetMatID(int material) {
    return material == kWallMaterial ? 1 : 0;
}
void FakeGetLastPlane(float* nx, float* ny, float* nz, float* d) {
    *nx = g_last.nx, *ny = g_last.ny, *nz = g_last.nz, *d = g_last.d;
}
void FakeSetFarPlane(float, float, float) {}

class FreeCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::StartFresh();
        // Kept before the fakes go in, so that TearDown can give later tests in the same program
        // the table they had.
        saved_ = Engine;
        Engine.QX_GetFloor = FakeGetFloor;
        Engine.QX_SurfaceHit = FakeSurfaceHit;
        Engine.QX_GetLastMatNum = FakeGetLastMatNum;
        Engine.QX_GetMatID = FakeGetMatID;
        Engine.QX_GetLastPlane = FakeGetLastPlane;
        Engine.QX_SetFarPlaneEx = FakeSetFarPlane;
        // Characters are counted from 1, hence two entries for one character. Its place, (40, 0,
        // 50), is what the fallback cases of the entry test expect.
        Actor.assign(2, ActorRecord{});
        ActorMax = 1;
        Actor[1].X = 40, Actor[1].Y = 0, Actor[1].Z = 50;
        FollowActor = 1;
        ViewSetup.assign(2, CameraSetup{});
        ShownSetup.assign(2, CameraSetup{});
        CamDir = CamMod = 0;
        MouseLook = false;
        FrameFactor = 1.0f;
    }
    void TearDown() override { Engine = saved_; }

    EngineTable saved_;
};

TEST_F(FreeCameraTest, StepsAreRefusedOnMissingForbiddenOrTooHighFloors) {
    struct Case {
        const char* name;
        float x, z, floor, dx, dz;
        bool moved;
        float endFloor;
    };
    // A rise of 40 passes and one of 60 is refused, so the limit lies between them. The last case
    // goes from z = -190 to -205 through the face at -200 and still moves, because that face has
    // id 0.
    const Case cases[] = {
        {"level floor", 0, 0, 0, 15, 0, true, 0},
        {"up 40 onto the platform", 90, 0, 0, 15, 0, true, -40},
        {"down 40 off the platform", 195, 0, -40, 15, 0, true, 0},
        {"up 60 onto the shelf", 290, 0, 0, 15, 0, false, 0},
        {"into the hole", -190, 0, 0, -15, 0, false, 0},
        {"onto a floor of id 1", 490, 0, 0, 15, 0, false, 0},
        {"off the world", 990, 0, 0, 15, 0, false, 0},
        {"through a climbable face", 0, -190, 0, 0, -15, true, 0},
    };
    for (const Case& c : cases) {
        const FreeStep s = TryFreeCameraStep(c.x, c.z, c.floor, c.dx, c.dz);
        EXPECT_EQ(s.moved, c.moved) << c.name;
        if (c.moved) {
            EXPECT_FLOAT_EQ(s.floor, c.endFloor) << c.name;
        }
    }
}

TEST_F(FreeCameraTest, AWallIsNeverPassedButSlidAlong) {
    // Straight at the wall: refused.
    EXPECT_FALSE(TryFreeCameraStep(0, 150, 0, 0, 60).moved);
    // At an angle: the step turns along the wall and keeps its length.
    const FreeStep s = TryFreeCameraStep(0, 150, 0, 30, 30);
    // The step (30, 30) is sqrt(1800), about 42.43, long and all of it goes into x. Its own end at
    // z = 180 is short of the wall at 200, so the expected slide needs a wall probe that reaches
    // farther than the step.
    ASSERT_TRUE(s.moved);
    EXPECT_LT(s.z, 200.0f);
    EXPECT_NEAR(s.x, std::sqrt(1800.0f), 1e-3);
    EXPECT_NEAR(s.z, 150.0f, 1e-3);
}

TEST_F(FreeCameraTest, WalkingForwardFollowsTheYawAndKeepsTheEyeAboveTheFloor) {
    FreeCamera.CamX = 0, FreeCamera.CamZ = 0, FreeCamera.CamHeading = 1.5707964f;  // towards +x
    CamDir = CAMDIR_UP;
    FreeCameraMove();
    EXPECT_NEAR(FreeCamera.CamX, 15.0f, 1e-3);
    EXPECT_NEAR(FreeCamera.CamZ, 0.0f, 1e-3);
    // The eye is held 130 above the floor: 0 - 130, as y points down.
    EXPECT_FLOAT_EQ(FreeCamera.CamY, -130.0f);
    CamMod = CAMMOD_SHIFT;
    FreeCameraMove();
    // Shift doubles the step from 15 to 30, and the second move starts where the first ended: 15 +
    // 30 = 45.
    EXPECT_NEAR(FreeCamera.CamX, 45.0f, 1e-3);
}

TEST_F(FreeCameraTest, ShiftTurnsTwiceAsFast) {
    CamDir = CAMDIR_LEFT;
    // Left lowers the heading, so a start at 1.0 keeps both turns clear of 0 and the differences
    // simple.
    FreeCamera.CamHeading = 1.0f;
    FreeCameraMove();
    const float slow = 1.0f - FreeCamera.CamHeading;
    FreeCamera.CamHeading = 1.0f;
    CamMod = CAMMOD_SHIFT;
    FreeCameraMove();
    EXPECT_NEAR(1.0f - FreeCamera.CamHeading, 2.0f * slow, 1e-5);
    EXPECT_NEAR(slow, 3.1415927f / 70.0f, 1e-5);
}

TEST_F(FreeCameraTest, EnteringFallsBackToTheCharacterWhenTheViewHasNoUsableFloor) {
    struct Case {
        const char* name;
        float camX, camY, camZ;
        bool useFreeStart;
        float expectX, expectY, expectZ, expectFloor;
    };
    // The fallback takes the character's x and z and a height 10 above its y, 0 - 10 = -10, for
    // both eye and floor. The free start's y of -100 becomes -110, while the floor under x = 150
    // is the platform at -40.
    const Case cases[] = {
        {"view over a floor", 20, -150, 20, false, 20, -150, 20, 0},
        {"view over the hole", -250, -150, 0, false, 40, -10, 50, -10},
        {"view over id 1", 550, -150, 0, false, 40, -10, 50, -10},
        {"view over the shelf, 60 above", 350, -150, 0, false, 40, -10, 50, -10},
        // A free start point is taken as it is, 10 units higher.
        {"free start", 0, 0, 0, true, 150, -110, 30, -40},
    };
    for (const Case& c : cases) {
        ViewSetup[1] = CameraSetup{};
        ViewSetup[1].CamX = c.camX, ViewSetup[1].CamY = c.camY, ViewSetup[1].CamZ = c.camZ;
        ViewSetup[1].HeadingMin = 1.0f, ViewSetup[1].HeadingMax = 2.0f;
        if (c.useFreeStart) {
            ViewSetup[1].UseFreeStart = true;
            ViewSetup[1].FreeStartX = 150, ViewSetup[1].FreeStartY = -100, ViewSetup[1].FreeStartZ = 30;
        }
        // Set again for each case, since entering leaves its own value here, such as -10 after the
        // hole.
        FreeCameraFloor = 0.0f;
        EnterFreeCamera();
        EXPECT_FLOAT_EQ(FreeCamera.CamX, c.expectX) << c.name;
        EXPECT_FLOAT_EQ(FreeCamera.CamY, c.expectY) << c.name;
        EXPECT_FLOAT_EQ(FreeCamera.CamZ, c.expectZ) << c.name;
        EXPECT_FLOAT_EQ(FreeCameraFloor, c.expectFloor) << c.name;
        // The start point is written back into the view, and the limits are gone.
        EXPECT_FLOAT_EQ(ViewSetup[1].CamX, c.expectX) << c.name;
        // Limits of 1 and 2 were set above. LimitHeading takes equal limits as no limit, so 0 and
        // 0 leave the heading free.
        EXPECT_EQ(ViewSetup[1].HeadingMin, 0.0f) << c.name;
        EXPECT_EQ(FreeCamera.HeadingMax, 0.0f) << c.name;
    }
}

}  // namespace
}  // namespace kelvo
