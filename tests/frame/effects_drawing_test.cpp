// The effects as the frame draws them: prints only in their room, wet prints
// fading with the ticks, fireflies only in the evening, a landed rain drop
// splashing for a few frames, the splash mesh under a wading character.
#include <gtest/gtest.h>

#include "behaviour/effect_state.h"
#include "frame_fixture.h"
#include "overlay/effects_hooks.h"
#include "world/day_clock.h"

namespace kelvo::test {
namespace {

class EffectsDrawing : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        TheEffects = EffectState{};
        // Has to follow the base set-up, which binds the engine: the recorder copies the table it
        // will pass calls on to.
        StartRecording();
    }
    void TearDown() override {
        // The base TearDown stops recording again; by then RealEngine is empty, so that second
        // call leaves the engine table as it is.
        StopRecording();
        TheEffects = EffectState{};
        FrameTest::TearDown();
    }
    static Print PrintIn(int room, int fade = 0) {
        Print p;
        p.Room = room;
        p.Fade = fade;
        return p;
    }
};

TEST_F(EffectsDrawing, PrintsShowOnlyInTheirRoomAndWetOnesFadeWithTheTicks) {
    TheEffects.Footprints[0] = PrintIn(CurrentRoom);
    TheEffects.Footprints[1] = PrintIn(CurrentRoom + 1);
    // Foot 1 is looked for in slot 2 and the default foot in slot 3. Both prints are within the
    // count, so only the room can keep this one out.
    TheEffects.Footprints[1].Foot = 1;
    TheEffects.FootprintCount = 2;
    DrawFootprints();
    EXPECT_EQ(ObjectsInSlot(3).size(), 1u);
    EXPECT_EQ(ObjectsInSlot(2).size(), 0u) << "the left print lies in the other room";

    TheEffects.WetPrints[0] = PrintIn(CurrentRoom, 40);
    RecordedCalls.clear();
    LogicTicks = 0;
    for (int frame = 0; frame < 10; ++frame) DrawWetPrints();
    EXPECT_EQ(TheEffects.WetPrints[0].Fade, 40) << "frames without a tick do not fade them";
    LogicTicks = 1;
    int drawn = 0;
    // Sixty frames outlast a fade of 40, so the count shows both that the print is drawn while it
    // fades and that it then stays away. Clearing the calls makes each frame count on its own.
    for (int frame = 0; frame < 60; ++frame) {
        RecordedCalls.clear();
        DrawWetPrints();
        drawn += ObjectsInSlot(3).empty() ? 0 : 1;
    }
    EXPECT_EQ(drawn, 40) << "gone after forty ticking frames";
}

TEST_F(EffectsDrawing, FirefliesShowOnlyAtSunsetAndNight) {
    TheEffects.Particles[5].Kind = PK_FIREFLY;
    TheEffects.Particles[5].Life = 100;
    TheEffects.Particles[6].Kind = PK_SPARK;
    TheEffects.Particles[6].Life = 10;
    TheEffects.Particles[6].Delay = 3;
    // The spark is the control: it is drawn in each phase, so a single sprite in phases 1 and 2
    // means that just the firefly is held back.
    for (int phase = 1; phase <= 4; ++phase) {
        DayPhase = phase;
        RecordedCalls.clear();
        DrawEffectParticles();
        EXPECT_EQ(CallsNamed("AddSprite").size(), phase >= 3 ? 2u : 1u) << "phase " << phase;
    }
}

TEST_F(EffectsDrawing, ALandedDropSplashesForEightFramesThenFallsAgainFromAbove) {
    RainDrop& drop = TheEffects.Rain[0];
    TheEffects.RainReady = true;
    // Y points down, so the other drops are parked far above and only drop 0 takes part.
    for (int i = 1; i < kRainDropMax; ++i) TheEffects.Rain[static_cast<size_t>(i)].Y = -1.0e6f;
    drop.State = 1;
    drop.X = 10.0f;
    drop.Z = 20.0f;
    drop.Floor = 5.0f;
    int splashing = 0;
    for (int frame = 0; frame < 20 && drop.State == 1; ++frame) {
        DrawRain();
        ++splashing;
    }
    // Nine and not eight, because the draw that sends the drop back to state 0 is counted too.
    EXPECT_EQ(splashing, 9);
    EXPECT_EQ(drop.State, 0);
    EXPECT_LT(drop.Y, 0.0f) << "above the viewer";
}

TEST_F(EffectsDrawing, AWadingCharacterStandsInTheSplashMesh) {
    const int a = AddActor(50.0f, 10.0f, 60.0f);
    WalkEffectRecord box;
    box.Room = CurrentRoom;
    box.Effect[2] = true;
    box.EffectHeight = 0.0f;
    box.Level = 0.0f;
    WalkEffect.push_back(box);
    WalkEffectMax = static_cast<int>(WalkEffect.size()) - 1;
    WalkArea.resize(static_cast<size_t>(ActorMax) + 1);
    // WalkArea holds an index into WalkEffect for each actor; pointing it at the new box puts the
    // character in the water.
    WalkArea[static_cast<size_t>(a)] = WalkEffectMax;
    Object[Actor[a].Object].EffectSize = 0.5f;
    DrawWaterEffects(a);
    const auto meshes = ObjectsInSlot(5);
    ASSERT_EQ(meshes.size(), 1u);
    // The slot comes first in args, so 2 is y and 7 is the scale, here 8 * 0.5.
    EXPECT_FLOAT_EQ(meshes[0].args[2], -0.01f) << "just under the surface";
    EXPECT_FLOAT_EQ(meshes[0].args[7], 4.0f) << "eight times the effect size";
    // With y down, -10 lifts the character above the water level of 0; at 10 it stood ten units
    // deep.
    Actor[a].Y = -10.0f;
    RecordedCalls.clear();
    DrawWaterEffects(a);
    EXPECT_TRUE(ObjectsInSlot(5).empty()) << "out of the water, no splash mesh";
}

}  // namespace
}  // namespace kelvo::test
