// Head turning: the blend that eases a head towards its target, the neck
// limits, relaxing back to rest and the hand-over to a new target.
#include <gtest/gtest.h>

#include <cmath>

#include "frame_fixture.h"
#include "behaviour/behaviour.h"
#include "behaviour/look_targets.h"
#include "overlay/render_actors.h"
#include "runtime/overlay_drawing.h"
#include "session/layer_hooks.h"

namespace kelvo::test {
namespace {

constexpr float kStep = kTestPi / 32.0f;
constexpr float kNeckYaw = 0.58469f;
constexpr float kNeckPitch = kTestPi / 4.0f;
constexpr int kHeadNode = 3;

// A character at the origin facing -z (heading 0), its head 100 units up.
class HeadTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        a_ = AddActor(0.0f, 0.0f, 0.0f, 100.0f);
        Actor[a_].HeadNode = kHeadNode;
        Actor[a_].Looking = true;
        Actor[a_].LookObject = 7;
        StartRecording();
    }

    // Look at a point `side` radians to the side (towards +x) and `up` radians
    // above the level of the head, 200 units away. The head's yaw towards +x
    // and its pitch upwards come out negative.
    void LookAt(float side, float up) {
        const float flat = 200.0f * std::cos(up);
        Actor[a_].LookPoint = {flat * std::sin(side), -100.0f - 200.0f * std::sin(up), -flat * std::cos(side)};
    }

    HeadState& Head() { return DrawStateOf(a_).Head; }

    // Draws frames until the head has taken the new target and turned fully.
    void TurnFully() {
        for (int frame = 0; frame < 14; ++frame) DrawActors();
    }

    std::vector<int> NodeModes() {
        std::vector<int> modes;
        for (const EngineCall& call : CallsNamed("SetNode")) {
            EXPECT_EQ(static_cast<int>(call.args[0]), 499 + a_);
            EXPECT_EQ(static_cast<int>(call.args[1]), kHeadNode);
            modes.push_back(static_cast<int>(call.args[2]));
        }
        return modes;
    }

    int a_ = 0;
};

// The first frame only takes the new target; from then on the blend used is
// 0, pi/32, 2pi/32, ... so the full turn shows on the 12th turning frame.
TEST_F(HeadTest, TheTurnBlendsInOverTwelveFrames) {
    const float side = 0.35f;
    LookAt(side, 0.0f);
    DrawActors();
    EXPECT_EQ(Head().Object, 7);
    EXPECT_FALSE(Head().Turned);
    for (int n = 1; n <= 13; ++n) {
        DrawActors();
        const float blend = std::min(1.0f, static_cast<float>(n - 1) * kStep);
        EXPECT_NEAR(Head().Yaw, -side * blend, 1e-4f) << "turning frame " << n;
        EXPECT_NEAR(Head().Pitch, 0.0f, 1e-4f);
    }
    EXPECT_NEAR(Head().Blend, 1.0f, 1e-6f);
    EXPECT_TRUE(Head().Turned);
    const std::vector<int> modes = NodeModes();
    ASSERT_EQ(modes.size(), 13u);
    for (const int mode : modes) EXPECT_EQ(mode, 2);
}

// A target just to either side turns the head, whatever way the character's
// heading has to be added to reach it.
TEST_F(HeadTest, TargetsOnEitherSideTurnTheHeadAtAnyHeading) {
    struct Case {
        float side;
        float heading;
        float yaw;
    };
    const Case cases[] = {
        {0.35f, 0.0f, -0.35f},
        {-0.35f, 0.0f, 0.35f},
        {0.35f, 2.0f * kTestPi - 0.01f, -0.36f},
        {-0.35f, 0.01f, 0.36f},
    };
    for (const Case& c : cases) {
        Head() = HeadState{};
        Actor[a_].Heading = c.heading;
        LookAt(c.side, 0.0f);
        TurnFully();
        EXPECT_TRUE(Head().Turned) << c.side << " at heading " << c.heading;
        EXPECT_NEAR(Head().Yaw, c.yaw, 1e-3f) << c.side << " at heading " << c.heading;
    }
}

TEST_F(HeadTest, TheTurnStaysWithinTheNeck) {
    struct Case {
        float side, up;
        float yaw, pitch;
    };
    const Case cases[] = {
        {0.3f, 0.0f, -0.3f, 0.0f},        // within reach
        {1.2f, 0.0f, -kNeckYaw, 0.0f},    // far to the side: the neck's limit
        {0.0f, 0.4f, 0.0f, -0.4f},        // a little above
        {0.0f, 1.2f, 0.0f, -kNeckPitch},  // high above
        {0.0f, -1.2f, 0.0f, kNeckPitch},  // far below
        {1.0f, 1.0f, -kNeckYaw, -kNeckPitch},
    };
    for (const Case& c : cases) {
        Head() = HeadState{};
        LookAt(c.side, c.up);
        TurnFully();
        EXPECT_NEAR(Head().Yaw, c.yaw, 1e-3f) << c.side << ", " << c.up;
        EXPECT_NEAR(Head().Pitch, c.pitch, 1e-3f) << c.side << ", " << c.up;
    }
}

// A target 90 degrees or more to the side is not followed: the head eases back
// by 80% a frame and lets go of the node once both angles are below pi/32.
TEST_F(HeadTest, ATargetOutOfReachReturnsTheHeadToRest) {
    LookAt(0.5f, 0.0f);
    TurnFully();
    RecordedCalls.clear();
    LookAt(kTestPi / 2.0f + 0.01f, 0.0f);
    float yaw = Head().Yaw;
    for (int frame = 0; frame < 20 && Head().Turned; ++frame) {
        DrawActors();
        yaw *= 0.8f;
        if (Head().Turned) {
            EXPECT_NEAR(Head().Yaw, yaw, 1e-5f);
        }
    }
    EXPECT_FALSE(Head().Turned);
    EXPECT_LT(std::fabs(yaw), kStep);
    EXPECT_EQ(Head().Yaw, 0.0f);
    EXPECT_EQ(Head().Blend, 0.0f);
    const std::vector<int> modes = NodeModes();
    ASSERT_GE(modes.size(), 2u);
    EXPECT_EQ(modes.back(), 0);
    for (size_t i = 0; i + 1 < modes.size(); ++i) EXPECT_EQ(modes[i], 1);
}

// A new target: the head first returns to rest, then turns from nothing.
TEST_F(HeadTest, ANewTargetIsTakenAfterTheHeadHasRelaxed) {
    LookAt(0.5f, 0.0f);
    TurnFully();
    Actor[a_].LookObject = 8;
    LookAt(0.2f, 0.0f);
    DrawActors();
    EXPECT_EQ(Head().Object, 7);
    EXPECT_NEAR(Head().Yaw, -0.5f * 0.8f, 1e-4f);
    for (int frame = 0; frame < 20 && Head().Object != 8; ++frame) DrawActors();
    EXPECT_EQ(Head().Object, 8);
    DrawActors();
    DrawActors();
    EXPECT_NEAR(Head().Yaw, -0.2f * kStep, 1e-4f);
}

// When a place (here the free camera) becomes the target after another
// character was, the head turns to it at once instead of relaxing first.
TEST_F(HeadTest, APlaceBecomingTheTargetIsTurnedToAtOnce) {
    InstallOverlayDrawing();
    InstallLayerHooks();
    LookAt(0.5f, 0.0f);
    TurnFully();
    ASSERT_EQ(Head().Object, 7);
    ASSERT_TRUE(Head().Turned);
    Actor[a_].LookRange = 1000.0f;
    DrawStateOf(a_).Drawn = true;
    CamMode = 1;
    FreeCamera.CamX = 100.0f, FreeCamera.CamY = -100.0f, FreeCamera.CamZ = -200.0f;
    UpdateLookTargets();
    ASSERT_EQ(Actor[a_].LookObject, 0);
    EXPECT_EQ(Head().Object, 0) << "the drawing's copy is cleared with the target";
    RecordedCalls.clear();
    DrawActors();
    ASSERT_FALSE(NodeModes().empty());
    EXPECT_EQ(NodeModes().back(), 2) << "turned towards the camera, not relaxing";
}

// Without a target the head relaxes, but not while the character speaks.
TEST_F(HeadTest, ASpeakingCharacterKeepsItsPose) {
    LookAt(0.5f, 0.0f);
    TurnFully();
    const float yaw = Head().Yaw;
    Actor[a_].Looking = false;
    SpeechOf(a_).SpeakTimer = 40;
    RecordedCalls.clear();
    DrawActors();
    EXPECT_EQ(Head().Yaw, yaw);
    EXPECT_TRUE(CallsNamed("SetNode").empty());
    SpeechOf(a_).SpeakTimer = 0;
    DrawActors();
    EXPECT_NEAR(Head().Yaw, yaw * 0.8f, 1e-5f);
}

// Head state changes only while the character is drawn.
TEST_F(HeadTest, ACharacterInAnotherRoomKeepsItsHeadPose) {
    LookAt(0.5f, 0.0f);
    TurnFully();
    const HeadState before = Head();
    Object[Actor[a_].Object].Room = 2;
    LookAt(2.0f, 0.0f);
    DrawActors();
    EXPECT_EQ(Head().Yaw, before.Yaw);
    EXPECT_TRUE(Head().Turned);
    EXPECT_FALSE(ActorDrawn(a_));
}

}  // namespace
}  // namespace kelvo::test
