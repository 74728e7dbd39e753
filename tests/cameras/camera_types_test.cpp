#include <gtest/gtest.h>

#include <cmath>

#include "camera/camera_aim.h"
#include "camera/camera_types.h"
#include "camera_world.h"

namespace kelvo {
namespace {

class CameraTypes : public test::CameraWorld {
protected:
    int a = 0;
    void SetUp() override {
        CameraWorld::SetUp();
        a = AddCharacter(100, 0, 100, 120.0f);
        Follow(a);
    }
    CameraSetup& view() { return ViewSetup[a]; }
};

TEST_F(CameraTypes, FixedCamerasTurnToTopMiddleOrFeet) {
    struct {
        int type;
        float aimY;
    } cases[] = {{kCamLookAtTop, -120.0f}, {kCamLookAtMiddle, -60.0f}, {kCamLookAtFeet, 0.0f}};
    for (const auto& c : cases) {
        view() = CameraSetup{};
        view().CamX = 100.0f;
        view().CamY = -240.0f;
        view().CamZ = -20.0f;
        CameraTypeStep(a, c.type);
        CameraSetup expected = view();
        AimCamera(expected, 100.0f, c.aimY, 100.0f);
        EXPECT_FLOAT_EQ(view().CamPitch, expected.CamPitch) << "type " << c.type;
        EXPECT_NEAR(view().CamHeading, 0.0f, 1e-6f);
        EXPECT_FLOAT_EQ(view().CamX, 100.0f);
    }
    // Unknown types leave the camera alone.
    view().CamHeading = 1.25f;
    CameraTypeStep(a, 6);
    EXPECT_FLOAT_EQ(view().CamHeading, 1.25f);
}

TEST_F(CameraTypes, FollowBehindSitsOverTheFloorBehindTheCharacter) {
    Actor[a].Heading = kAnglePi / 2;  // the camera heading becomes π/2
    view().CamDistance = 200.0f;
    engine.floor = [](float, float, float) { return 10.0f; };  // a floor a little lower than the feet
    CameraTypeStep(a, kCamFollowBehind);
    EXPECT_NEAR(view().CamX, -100.0f, 1e-3f);
    EXPECT_NEAR(view().CamZ, 100.0f, 1e-3f);
    const float eye = 120.0f * 0.7f;
    EXPECT_FLOAT_EQ(view().CamY, 0.0f - eye);  // the feet, not the lower floor
    EXPECT_NEAR(view().CamHeading, kAnglePi / 2, 1e-5f);
    ASSERT_FALSE(engine.floorQueries.empty());
    EXPECT_FLOAT_EQ(engine.floorQueries[0][1], -eye);

    // A floor far above (a roof) puts the camera at eye height instead.
    engine.floor = [](float, float, float) { return -500.0f; };
    CameraTypeStep(a, kCamFollowBehind);
    EXPECT_FLOAT_EQ(view().CamY, -eye);

    // No floor at all, but a height from the other query.
    engine.floor = [](float, float, float) { return test::kFloorMissing; };
    engine.floorXZ = [](float, float) { return -50.0f; };
    CameraTypeStep(a, kCamFollowBehind);
    EXPECT_FLOAT_EQ(view().CamY, -50.0f - eye);
    // Neither: the character's own height.
    engine.floorXZ = [](float, float) { return test::kFloorMissing; };
    CameraTypeStep(a, kCamFollowBehind);
    EXPECT_FLOAT_EQ(view().CamY, -eye);
}

TEST_F(CameraTypes, LeashKeepsItsBearingAtTheLeashLength) {
    view().CamX = 100.0f;
    view().CamZ = 600.0f;  // due +z of the character
    view().CamY = -100.0f;
    view().CamDistance = 250.0f;
    engine.floor = [](float, float, float) { return 0.0f; };
    CameraTypeStep(a, kCamLeash);
    EXPECT_NEAR(view().CamX, 100.0f, 1e-3f);
    EXPECT_NEAR(view().CamZ, 350.0f, 1e-3f);
    EXPECT_FLOAT_EQ(view().CamY, -120.0f);  // floor minus the character's height (no 90 minimum)
    EXPECT_NEAR(view().CamHeading, kAnglePi, 1e-5f);

    // A floor more than a height below the feet: the camera stays at the feet's height.
    engine.floor = [](float, float, float) { return 500.0f; };
    CameraTypeStep(a, kCamLeash);
    EXPECT_FLOAT_EQ(view().CamY, 0.0f);
}

TEST_F(CameraTypes, LeashWithoutFloorOnlyTurns) {
    view().CamX = 400.0f;
    view().CamZ = 100.0f;
    view().CamY = -100.0f;
    view().CamDistance = 250.0f;
    CameraTypeStep(a, kCamLeash);  // the fake engine has no floor anywhere
    EXPECT_FLOAT_EQ(view().CamX, 400.0f);
    EXPECT_FLOAT_EQ(view().CamZ, 100.0f);
    EXPECT_FLOAT_EQ(view().CamY, -100.0f);
    EXPECT_NEAR(view().CamHeading, 3 * kAnglePi / 2, 1e-5f);
}

TEST_F(CameraTypes, DuringAConversationHoldFollowingCamerasStandStill) {
    ConvHold = true;
    view().CamX = 7.0f;
    view().CamHeading = 0.5f;
    for (int type : {kCamFollowBehind, kCamLeash}) {
        CameraTypeStep(a, type);
        EXPECT_FLOAT_EQ(view().CamX, 7.0f);
        EXPECT_FLOAT_EQ(view().CamHeading, 0.5f);
    }
    // Fixed cameras keep turning.
    CameraTypeStep(a, kCamLookAtFeet);
    EXPECT_NE(view().CamHeading, 0.5f);

    // The hold is the followed character's only.
    const int other = AddCharacter(0, 0, 0);
    ViewSetup[other].CamX = 7.0f;
    ViewSetup[other].CamDistance = 100.0f;
    engine.floor = [](float, float, float) { return 0.0f; };
    CameraTypeStep(other, kCamFollowBehind);
    EXPECT_NE(ViewSetup[other].CamX, 7.0f);
}

class TwoShotTest : public CameraTypes {
protected:
    int b = 0;
    void SetUp() override {
        CameraTypes::SetUp();
        b = AddCharacter(300, 0, 100, 80.0f);
        Actor[a].MeetPartner = b;
        Actor[b].MeetPartner = a;
    }
};

TEST_F(TwoShotTest, FramesBothFromTheSideAndCutsToIt) {
    for (int type : {kCamLookAtTop, kCamLookAtMiddle, kCamLookAtFeet, kCamFollowBehind, kCamLeash}) {
        SCOPED_TRACE(type);
        view() = CameraSetup{};
        LiveCamera = ShownSetup[a] = CameraSetup{};
        CameraTypeStep(a, type);
        // Midpoint (200, 100); θ = atan2(0, -200) + π/6 = 7π/6.
        const float theta = kAnglePi + kAnglePi / 6;
        EXPECT_NEAR(view().CamX, 200.0f - std::sin(theta) * 410.0f, 1e-3f);
        EXPECT_NEAR(view().CamZ, 100.0f - std::cos(theta) * 410.0f, 1e-3f);
        EXPECT_FLOAT_EQ(view().CamY, -120.0f);
        CameraSetup aimed = view();
        AimCamera(aimed, 200.0f, -120.0f * 0.7f, 100.0f);
        EXPECT_FLOAT_EQ(view().CamHeading, aimed.CamHeading);
        EXPECT_FLOAT_EQ(view().CamPitch, aimed.CamPitch);
        EXPECT_FLOAT_EQ(LiveCamera.CamX, view().CamX);
        EXPECT_FLOAT_EQ(ShownSetup[a].CamZ, view().CamZ);
    }
}

TEST_F(TwoShotTest, OnlyTheFollowedCharacterGetsATwoShot) {
    ViewSetup[b].CamX = 300.0f;
    ViewSetup[b].CamZ = -100.0f;
    CameraTypeStep(b, kCamLookAtFeet);
    EXPECT_FLOAT_EQ(ViewSetup[b].CamX, 300.0f);
    EXPECT_NEAR(ViewSetup[b].CamHeading, 0.0f, 1e-6f);  // simply turned to b
}

TEST_F(TwoShotTest, TheFreeCameraSuppressesItAndTheTurnToo) {
    CamMode = 1;
    view().CamX = 5.0f;
    view().CamHeading = 2.0f;
    LiveCamera.CamX = -3.0f;
    CameraTypeStep(a, kCamLookAtTop);
    EXPECT_FLOAT_EQ(view().CamX, 5.0f);
    EXPECT_FLOAT_EQ(view().CamHeading, 2.0f);
    EXPECT_FLOAT_EQ(LiveCamera.CamX, -3.0f);
}

TEST_F(CameraTypes, PlaceHeightStartsFromTheFloorUnderTheFollowedCharacter) {
    Actor[a].Y = 0.0f;
    Actor[a].Height = 100.0f;
    struct {
        float floor, floorXZ, y, expected;
    } cases[] = {
        {-40.0f, 0.0f, -300.0f, -140.0f},                             // floor found: above it by the height
        {50.0f, 0.0f, -300.0f, -100.0f},                              // below the feet: the feet
        {test::kFloorMissing, -30.0f, -300.0f, -130.0f},              // the other query
        {test::kFloorMissing, test::kFloorMissing, -50.0f, -150.0f},  // neither: the given height
        {test::kFloorMissing, -250.0f, -300.0f, -200.0f},             // too high: one height above the feet
    };
    for (const auto& c : cases) {
        engine.floor = [&](float, float, float) { return c.floor; };
        engine.floorXZ = [&](float, float) { return c.floorXZ; };
        EXPECT_FLOAT_EQ(PlaceHeight(0.0f, c.y, 0.0f), c.expected) << c.floor << " " << c.floorXZ << " " << c.y;
    }
}

TEST_F(CameraTypes, AFollowingCameraEnteringItsTriggerIsPlacedBehindFirst) {
    const int t = AddTrigger(test::Rect(0, 0, 200, 200), kCamLeash);
    CamTrigger[t].CamHeading = 0.0f;  // placed due -z of the character
    CamTrigger[t].CamDistance = 300.0f;
    CamTrigger[t].CamY = -500.0f;
    ListTriggers();
    engine.floor = [](float, float, float) { return 0.0f; };
    UpdateCharacterCamera(a);
    EXPECT_NEAR(ViewSetup[a].CamX, 100.0f, 1e-3f);
    EXPECT_NEAR(ViewSetup[a].CamZ, -200.0f, 1e-3f);
    EXPECT_FLOAT_EQ(ViewSetup[a].CamY, -120.0f);
    ASSERT_FALSE(engine.floorQueries.empty());
    EXPECT_FLOAT_EQ(engine.floorQueries[0][1], -500.0f);  // placement asked at the record's height
}

}  // namespace
}  // namespace kelvo
