// The room's point lights: which lights of the room's list take the engine's
// omni slots 1..7 in a frame, and which slots are switched off.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "frame_fixture.h"
#include "overlay/effects_hooks.h"

namespace kelvo {
namespace {

using ::testing::ElementsAre;

// Runs DrawOmniLights against a replaced engine table and checks which slots it turns on and off.
// The fixture swaps the two omni calls for lambdas that append to Enabled and Disabled, and tests
// fill the room's list through AddLight before drawing. The lambdas capture nothing, so both
// records live at namespace scope; they grow with every draw until SetUp or a test clears them.
struct OmniCall {
    int slot;
    float x;  // the light's x tells which light took the slot
    float range;
};
std::vector<OmniCall> Enabled;
std::vector<int> Disabled;

class OmniLights : public test::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        Enabled.clear();
        Disabled.clear();
        // Copied before the two entries are replaced, so TearDown can put the whole table back for
        // later tests.
        saved = Engine;
        Engine.QX_EnableOmni = [](int slot, float x, float, float, float, float, float, float range) {
            Enabled.push_back({slot, x, range});
        };
        Engine.QX_DisableOmni = [](int slot) { Disabled.push_back(slot); };
    }
    void TearDown() override {
        Engine = saved;
        FrameTest::TearDown();
    }
    // A light of the room at x, owned by `owner` (0 = none), range 100.
    OmniLightRecord& AddLight(float x, int owner = 0) {
        // Set fields through the returned reference before the next AddLight, since push_back may
        // move the records.
        OmniLight.push_back({});
        ++OmniLightMax;
        OmniLightRecord& light = OmniLight.back();
        light.Room = 1;
        light.X = x;
        light.Owner = owner;
        light.Range = 100.0f;
        // The count is raised before the write, so list entries start at 1 and entry 0 stays
        // unused.
        OmniLightBox[++OmniLightBoxMax] = OmniLightMax;
        return light;
    }
    std::vector<float> EnabledXs() {
        std::vector<float> xs;
        for (const OmniCall& c : Enabled) xs.push_back(c.x);
        return xs;
    }
    EngineTable saved;
};

TEST_F(OmniLights, OwnersAndTriggersDecideWhichLightsShine) {
    const int lampOn = AddObject(0, 0, 0);
    const int lampOff = AddObject(0, 0, 0);
    Object[lampOff].Active = false;
    AddLight(1.0f);
    AddLight(2.0f, lampOn);
    AddLight(3.0f, lampOff);
    AddLight(4.0f).Triggered = true;  // the followed character is not inside its area
    OmniLightRecord& entered = AddLight(5.0f);
    entered.Triggered = true;
    entered.Inside = true;

    DrawOmniLights();
    // Skipped lights leave no gap in the slots: the light at x 5 is fifth in the list but takes
    // slot 3.
    EXPECT_THAT(EnabledXs(), ElementsAre(1.0f, 2.0f, 5.0f));
    EXPECT_EQ(Enabled[0].slot, 1);
    EXPECT_EQ(Enabled[2].slot, 3);
    EXPECT_THAT(Disabled, ElementsAre(4, 5, 6, 7, 8)) << "the rest up to the particles' slot go dark";
}

TEST_F(OmniLights, AtMostSevenRoomLightsAndTheCarriedLightSlotIsLeftAlone) {
    for (int i = 1; i <= 9; ++i) AddLight(static_cast<float>(i));
    DrawOmniLights();
    ASSERT_EQ(Enabled.size(), 7u);
    EXPECT_EQ(Enabled.front().slot, 1);
    EXPECT_EQ(Enabled.back().slot, 7);
    EXPECT_EQ(Enabled.back().x, 7.0f);
    // Lights 8 and 9 get no slot. Slot 8 is switched off because no particle glows, and slot 0
    // appears in neither record.
    EXPECT_THAT(Disabled, ElementsAre(8));
}

TEST_F(OmniLights, TheParticleLightAndTheCarriedLightKeepTheirOwnSlots) {
    for (int i = 1; i <= 8; ++i) AddLight(static_cast<float>(i));
    TheEffects.ParticleLightOn = true;
    DrawOmniLights();
    EXPECT_EQ(Enabled.size(), 7u) << "the eighth eligible light stays dark";
    EXPECT_TRUE(Disabled.empty()) << "a glowing particle keeps its light";

    const int a = AddActor(100.0f, 0.0f, 200.0f, 120.0f);
    Actor[a].Heading = 0.0f;
    TheEffects.CarryLight = true;
    TheEffects.CarrierActor = a;
    Enabled.clear();
    DrawOmniLights();
    ASSERT_EQ(Enabled.size(), 8u);
    EXPECT_EQ(Enabled.back().slot, 0);
    // With heading 0 the step ahead does not show in x, which stays at the actor's 100.
    EXPECT_FLOAT_EQ(Enabled.back().x, 100.0f) << "held 30 ahead along the heading";
    EXPECT_FLOAT_EQ(Enabled.back().range, 40.0f);

    TheEffects = EffectState{};
    Enabled.clear();
    DrawOmniLights();
    EXPECT_EQ(Enabled.size(), 7u);
    // Disabled was not cleared, but it was empty until the reset effects let this draw switch slot
    // 8 off.
    EXPECT_EQ(Disabled.back(), 8);
}

TEST_F(OmniLights, FlickerOnlyEverReachesFurther) {
    AddLight(1.0f).Flicker = 25.0f;
    for (int frame = 0; frame < 50; ++frame) DrawOmniLights();
    float lowest = 1e9f, highest = 0.0f;
    for (const OmniCall& c : Enabled) {
        lowest = std::min(lowest, c.range);
        highest = std::max(highest, c.range);
    }
    // Range 100 with Flicker 25 must stay within 101 to 125.
    EXPECT_GE(lowest, 101.0f);
    EXPECT_LE(highest, 125.0f);
    // Also fails if no light was enabled, as highest would stay 0 and lowest 1e9.
    EXPECT_GT(highest, lowest) << "the reach changes from frame to frame";
}

}  // namespace
}  // namespace kelvo
