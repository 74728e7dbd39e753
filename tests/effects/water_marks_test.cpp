// What characters leave in the water and on the ground: ripples and splashes
// with their quotas, ten wet prints after wading, footprints in their ring.
#include <gtest/gtest.h>

#include <cmath>

#include "behaviour/water_marks.h"
#include "effects_world.h"

namespace kelvo::test {
namespace {

// Puts characters into one box of water, lets them leave marks and steps those marks frame by
// frame. Two things make a character wade: its walk area names the box, and its y is below the
// surface, which means greater than 0 because y points down. WaterMarksFrame compares this with
// the frame before, so a test must run it once in the water and once after leaving before wet
// prints can appear. Ripples and splashes are kept per character and move only when MoveWaterMarks
// is called for that character.
class WaterMarks : public EffectsWorld {
protected:
    void SetUp() override {
        EffectsWorld::SetUp();
        water = AddWater();
    }
    void Wade(int a) {
        WalkArea[static_cast<size_t>(a)] = water;
        Actor[a].Y = 10.0f;
    }
    int water = 0;
};

TEST_F(WaterMarks, ACharacterOwnsAtMostFifteenRipplesUntilSomeOfThemEnd) {
    Wade(1);
    Wade(2);
    for (int i = 0; i < 20; ++i) SpawnRipple(1);
    EXPECT_EQ(RipplesOwnedBy(1), 15);
    SpawnRipple(2);
    EXPECT_EQ(RipplesOwnedBy(2), 1) << "the quota is each character's own";

    const Ripple& first = TheEffects.Ripples[0];
    EXPECT_FLOAT_EQ(first.Size, 8.0f) << "eight times the character's effect size";
    // A twelfth of the size goes each frame: 8 * 0.0833 is about 0.67, so the ripple is gone after
    // some 12 frames and the 13 below are enough.
    EXPECT_FLOAT_EQ(first.Step, 8.0f * 0.083333336f) << "a standing character's ripples shrink faster";
    EXPECT_FLOAT_EQ(first.Y, -1.0f) << "just above the water's level";
    EXPECT_FLOAT_EQ(first.DriftX, 0.5f);

    // A standing character's ripple shrinks away in about 12 frames, drifting with the water.
    for (int frame = 0; frame < 13; ++frame) MoveWaterMarks(1);
    EXPECT_EQ(RipplesOwnedBy(1), 0);
    SpawnRipple(1);
    EXPECT_EQ(RipplesOwnedBy(1), 1);
    EXPECT_EQ(RipplesOwnedBy(2), 1) << "only the character's own marks move with it";
}

TEST_F(WaterMarks, AWalkingCharactersRipplesLastLonger) {
    Wade(1);
    // Any walking shows in WalkStep. The ripple now loses 8 * 0.04 = 0.32 a frame and lasts about
    // 25 frames instead of 12.
    Actor[1].WalkStep = 2;
    SpawnRipple(1);
    EXPECT_FLOAT_EQ(TheEffects.Ripples[0].Step, 8.0f * 0.04f);
}

TEST_F(WaterMarks, NoRippleOutsideAWalkEffectBox) {
    // The box exists in the room, but the character's walk area was not set to it, and that alone
    // must prevent both marks.
    SpawnRipple(1);
    SpawnSplash(1);
    EXPECT_EQ(RipplesOwnedBy(1), 0);
    EXPECT_EQ(SplashesOwnedBy(1), 0);
}

TEST_F(WaterMarks, ASplashRisesFallsBackIntoARingAndEnds) {
    Wade(1);
    for (int i = 0; i < 20; ++i) SpawnSplash(1);
    EXPECT_EQ(SplashesOwnedBy(1), 15);
    const Splash& s = TheEffects.Splashes[0];
    EXPECT_EQ(s.State, SPLASH_RISING);
    // The states pass while the loop runs and cannot be read once the splash has ended, so each is
    // noted when seen. Falling can only follow rising, which makes it the proof of the rise.
    bool rose = false, rang = false;
    for (int frame = 0; frame < 200 && SplashesOwnedBy(1) > 0; ++frame) {
        MoveWaterMarks(1);
        if (s.State == SPLASH_FALLING) rose = true;
        if (s.State == SPLASH_RING) {
            rang = true;
            EXPECT_FLOAT_EQ(s.Y, -0.01f) << "the ring lies on the water";
        }
    }
    EXPECT_TRUE(rose);
    EXPECT_TRUE(rang);
    EXPECT_EQ(SplashesOwnedBy(1), 0);
}

TEST_F(WaterMarks, LeavingTheWaterLeavesExactlyTenWetPrints) {
    Wade(1);
    WaterMarksFrame(1, true);
    EXPECT_EQ(SplashesOwnedBy(1), 1) << "wading splashes on the walk beat";
    EXPECT_FALSE(LeaveWetPrint(1)) << "no wet prints while still in the water";

    WalkArea[1] = 0;  // out on the sand
    // This frame notices that the character waded in the frame before and now does not, and grants
    // the ten prints. Without it the feet would still count as in the water.
    WaterMarksFrame(1, false);
    EXPECT_FALSE(LeaveWetPrint(2)) << "another character's feet are dry";
    for (int step = 1; step <= 10; ++step) EXPECT_TRUE(LeaveWetPrint(1)) << "step " << step;
    EXPECT_FALSE(LeaveWetPrint(1)) << "the eleventh step is dry again";
    // Every entry of the table is checked, so the ten steps must have left none unwritten.
    for (const Print& p : TheEffects.WetPrints) {
        EXPECT_EQ(p.Fade, 40);
        EXPECT_EQ(p.Room, 1);
    }
}

TEST_F(WaterMarks, ClimbingAboveTheSurfaceAlsoDriesTheFeetAndWadingAgainStopsThePrints) {
    Wade(1);
    WaterMarksFrame(1, false);
    // The walk area still names the box; the height alone, 5 units above the surface, ends the
    // wading.
    Actor[1].Y = -5.0f;  // up on a rock inside the box
    WaterMarksFrame(1, false);
    EXPECT_TRUE(LeaveWetPrint(1));
    Actor[1].Y = 10.0f;
    // One of the ten prints has been used; stepping back in cancels the nine that remain.
    WaterMarksFrame(1, false);
    EXPECT_FALSE(LeaveWetPrint(1));
}

TEST_F(WaterMarks, FootprintsFillARingOfAHundredBesideThePath) {
    Actor[1].X = 50.0f;
    Actor[1].Z = 60.0f;
    Actor[1].Y = 3.0f;
    // Prints 101 to 105 overwrite entries 0 to 4: the count stays at 100 and the next entry is 5.
    // Entries 0 and 1 therefore hold two steps in a row, one of each foot.
    for (int i = 0; i < 105; ++i) LeaveFootprint(1);
    EXPECT_EQ(TheEffects.FootprintCount, 100);
    EXPECT_EQ(TheEffects.FootprintNext, 5);
    const Print& right = TheEffects.Footprints[0];
    const Print& left = TheEffects.Footprints[1];
    EXPECT_NE(right.Foot, left.Foot);
    EXPECT_NEAR(std::fabs(right.X - left.X), 2.4f, 1e-4f) << "the feet are 2.4 apart across a heading of 0";
    // The print lies 0.35 above the character's y of 3, as smaller y is higher.
    EXPECT_FLOAT_EQ(right.Y, 2.65f);
    EXPECT_NEAR(right.TiltX, 0.0f, 1e-5f) << "flat ground without an engine to ask";
}

}  // namespace
}  // namespace kelvo::test
