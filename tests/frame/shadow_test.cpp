// Shadows lie on the floor under what casts them: characters, models and
// frame sprites, on a level floor, on a slope and where there is no floor;
// floor-aligned characters lean with the slope.
#include <gtest/gtest.h>

#include <cmath>

#include "frame_fixture.h"
#include "overlay/render_actors.h"
#include "overlay/render_models.h"
#include "overlay/render_sprites.h"

namespace kelvo::test {
namespace {

constexpr float kSlope = 0.3f;  // radians the sloped half of the floor rises towards +z

// Whether two angles name the same direction.
::testing::AssertionResult SameAngle(float a, float b) {
    const float d = std::remainder(a - b, 2.0f * kTestPi);
    if (std::fabs(d) < 1e-3f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " and " << b << " differ by " << d;
}

// Room mesh: level at y = 0 for x in -1000..0, a slope rising towards +z for
// x in 0..1000; nothing beyond.
class ShadowTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        const float t = std::tan(kSlope);
        ASSERT_TRUE(LoadTriangles(
            0, {-1000, 0,        -1000, 0,    0,        -1000, -1000, 0,         1000, 0,    0,         1000,  // level
                0,     1000 * t, -1000, 1000, 1000 * t, -1000, 0,     -1000 * t, 1000, 1000, -1000 * t, 1000},
            {0, 1, 2, 1, 3, 2, 4, 5, 6, 5, 7, 6}));
        StartRecording();
    }

    static float SlopeY(float z) { return -z * std::tan(kSlope); }

    int ShadowActor(float x, float y, float z, float heading) {
        const int a = AddActor(x, y, z);
        Actor[a].Heading = heading;
        Object[Actor[a].Object].CastsShadow = true;
        Object[Actor[a].Object].EffectSize = 2.5f;
        return a;
    }

    static void ExpectShadow(const EngineCall& call, float x, float y, float z, float rx, float ry, float rz,
                             float scale) {
        EXPECT_FLOAT_EQ(call.args[1], x);
        EXPECT_NEAR(call.args[2], y, 1e-3f);
        EXPECT_FLOAT_EQ(call.args[3], z);
        EXPECT_TRUE(SameAngle(call.args[4], rx));
        EXPECT_FLOAT_EQ(call.args[5], ry);
        EXPECT_TRUE(SameAngle(call.args[6], rz));
        EXPECT_FLOAT_EQ(call.args[7], scale);
    }
};

TEST_F(ShadowTest, ACharactersShadowLiesOnTheFloorUnderIt) {
    struct Case {
        const char* where;
        float x, y, z;
        float aboutX, aboutZ;
    };
    const Case cases[] = {
        {"level", -500.0f, 0.0f, 100.0f, 0.0f, 0.0f},
        {"slope", 500.0f, SlopeY(200.0f), 200.0f, kSlope, 0.0f},
        {"no floor", 5000.0f, 0.0f, 0.0f, -kTestPi, kTestPi / 2.0f},  // drawn untilted, on its side
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        ClearObjects();
        ShadowActor(c.x, c.y, c.z, 1.0f);
        RecordedCalls.clear();
        DrawActors();
        const std::vector<EngineCall> shadows = ObjectsInSlot(1);
        ASSERT_EQ(shadows.size(), 1u);
        ExpectShadow(shadows[0], c.x, c.y - 0.3f, c.z, c.aboutX, 1.0f, c.aboutZ, 2.5f);
    }
}

TEST_F(ShadowTest, OutdoorCharactersCastNoShadowAtNight) {
    struct Case {
        int timeMask;
        bool outdoors;
        bool shadow;
    };
    const Case cases[] = {{4, true, true},   {8, true, true},   {16, true, false},
                          {32, true, false}, {16, false, true}, {32, false, true}};
    for (const Case& c : cases) {
        ClearObjects();
        const int a = ShadowActor(-500.0f, 0.0f, 0.0f, 0.0f);
        Actor[a].Outdoors = c.outdoors;
        TimeMask = c.timeMask;
        RecordedCalls.clear();
        DrawActors();
        EXPECT_EQ(ObjectsInSlot(1).size(), c.shadow ? 1u : 0u) << "mask " << c.timeMask << " outdoors " << c.outdoors;
        EXPECT_EQ(ObjectsInSlot(500).size(), 1u);
    }
}

TEST_F(ShadowTest, AModelsShadowLiesOnTheFloorAtAQuarterOfItsShadowSize) {
    Model.assign(2, ModelRecord{});
    ModelMax = 1;
    Model[1] = {};
    Model[1].X = 600.0f;
    Model[1].Z = -300.0f;
    Model[1].Y = SlopeY(-300.0f);
    Model[1].RotY = 0.7f;
    Model[1].Scale = 2.0f;
    Model[1].CastsShadow = true;
    Model[1].ShadowSize = 4.0f;
    RoomModel = {0, 1};
    RoomModelMax = 1;
    DrawModels();
    const std::vector<EngineCall> shadows = ObjectsInSlot(1);
    ASSERT_EQ(shadows.size(), 1u);
    ExpectShadow(shadows[0], 600.0f, Model[1].Y - 0.3f, -300.0f, kSlope, 0.7f, 0.0f, 1.0f);
    const std::vector<EngineCall> model = ObjectsInSlot(1001);
    ASSERT_EQ(model.size(), 1u);
    EXPECT_NEAR(model[0].args[2], Model[1].Y - 0.5f, 1e-4f);
}

// A sprite's shadow is flat on the floor below it, as wide as the sprite;
// over no floor the sprite is drawn without one.
TEST_F(ShadowTest, AFrameSpritesShadowLiesFlatOnTheFloorBelowIt) {
    SetFrameSprite(1, 3, 5, 0, -300.0f, -80.0f, 50.0f, 0.25f, 56.0f, 40.0f, 0.0f, 1.0f, 1);
    SetFrameSprite(2, 3, 5, 0, 3000.0f, -80.0f, 50.0f, 0.0f, 56.0f, 40.0f, 0.0f, 1.0f, 1);
    DrawFrameSprites();
    const std::vector<EngineCall> shadows = ObjectsInSlot(1);
    ASSERT_EQ(shadows.size(), 1u);
    const std::vector<float> expected = {1, -300.0f, -0.3f, 50.0f, 0.0f, 0.0f, 0.25f, 56.0f / 280.0f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(shadows[0].args[i], expected[i], 1e-5f) << i;
    EXPECT_EQ(CallsNamed("AddSprite").size(), 2u);
}

// A floor-aligned character leans a tenth of the way to the slope's tilt per
// frame, placed by the matrix (feature 3) instead of its angles.
TEST_F(ShadowTest, AFloorAlignedCharacterLeansTowardsTheSlope) {
    const int a = AddActor(500.0f, SlopeY(100.0f), 100.0f);
    Object[Actor[a].Object].FloorAlign = true;
    Actor[a].Heading = 0.5f;
    const float targetPitch = kTestPi + kSlope, targetRoll = kTestPi;
    DrawActors();
    EXPECT_NEAR(Actor[a].Pitch, targetPitch * 0.1f, 1e-4f);
    EXPECT_NEAR(Actor[a].Roll, targetRoll * 0.1f, 1e-4f);
    for (int frame = 0; frame < 80; ++frame) DrawActors();
    EXPECT_NEAR(Actor[a].Pitch, targetPitch, 1e-3f);
    EXPECT_NEAR(Actor[a].Roll, targetRoll, 1e-3f);

    RecordedCalls.clear();
    DrawActors();
    const std::vector<std::string> trace = CallTrace();
    const std::vector<std::string> placed = {"Enable",        "MatriceRotate", "MatriceRotate",
                                             "MatriceRotate", "AddObject 500", "Disable"};
    ASSERT_GE(trace.size(), placed.size() + 1);
    EXPECT_EQ(std::vector<std::string>(trace.end() - 1 - static_cast<long>(placed.size()), trace.end() - 1), placed);
    const std::vector<EngineCall> body = ObjectsInSlot(500);
    ASSERT_EQ(body.size(), 1u);
    EXPECT_EQ(body[0].args[4], 0.0f);
    EXPECT_EQ(body[0].args[5], 0.0f);
    EXPECT_EQ(body[0].args[6], 0.0f);
    EXPECT_NEAR(CallsNamed("MatriceRotate")[2].args[0], 0.5f + kTestPi, 1e-5f);
}

}  // namespace
}  // namespace kelvo::test
