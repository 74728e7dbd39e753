// Colour stages of objects whose colour changes with time, and the start-up
// colours of models.
#include <gtest/gtest.h>

#include <ctime>

#include "fresh_state.h"
#include "host/clock.h"
#include "world/day_clock.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

constexpr std::time_t kNow = 1780326000;  // a fixed calendar instant

// Object 1 owns model 1, which carries a colour; object 2 has no model.
class ColorStageTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::StartFresh();
        // The clock starts at kNow, so a stamp of kNow minus some seconds gives an exact age, and
        // a renewed stamp can be compared for equality.
        win::SetVirtualClock(0, kNow, 33);
        Object.assign(3, ObjectRecord{});
        // Index 0 is a placeholder in both tables, so three entries give objects 1 and 2, and the
        // Max values name the last valid index rather than a count.
        ObjectMax = 2;
        Model.assign(2, ModelRecord{});
        ModelMax = 1;
        Model[1].Owner = 1;
        Model[1].HasColor = 5;
        // The tests use this grey as a marker: as long as it is still there, no stage colour has
        // been written to the model's own colour.
        Model[1].R = Model[1].G = Model[1].B = 0.5f;
        Object[1].ColorMode = 1;
    }
    // The virtual clock is global, so it has to be given back or later tests would run on it.
    void TearDown() override { win::UseRealClock(); }
    static void ExpectOwnColor(const ModelRecord& m, const ColorStage& c) {
        EXPECT_EQ(m.R, c.R);
        EXPECT_EQ(m.G, c.G);
        EXPECT_EQ(m.B, c.B);
    }
    // The current colour is the one drawn and is kept apart from the model's own R, G and B.
    // InitTimeRGB writes both when a stage changes, StageStep only this one.
    static void ExpectCurrentColor(const ModelRecord& m, const ColorStage& c) {
        EXPECT_EQ(m.CurrentR, c.R);
        EXPECT_EQ(m.CurrentG, c.G);
        EXPECT_EQ(m.CurrentB, c.B);
    }
};

// One start-up case: the stage before, the age of the stamp in minutes (negative for a stamp in
// the future) and the stage expected after.
struct CatchUpCase {
    int startStage;
    long long minutesAgo;
    int stageAfter;
};

TEST_F(ColorStageTest, StartUpCatchesUpAsManyStagesAsTheMinutesPayFor) {
    const CatchUpCase cases[] = {
        {0, 65, 3},                                           // 20 + 20 + 20 used, 5 left over
        {0, 19, 0},   {0, 20, 1},  {0, 60, 3}, {5, 1000, 7},  // stops at the last stage
        {7, 1000, 7}, {2, -30, 2},                            // a stamp in the future advances nothing
    };
    for (const CatchUpCase& c : cases) {
        Object[1].ColorIndex = c.startStage;
        Object[1].ColorStamp = kNow - c.minutesAgo * 60;
        // An earlier case may have overwritten the colour, so the marker is set again before each
        // run.
        Model[1].R = Model[1].G = Model[1].B = 0.5f;
        InitTimeRGB();
        EXPECT_EQ(Object[1].ColorIndex, c.stageAfter) << c.startStage << " " << c.minutesAgo;
        if (c.stageAfter != c.startStage) {
            // The stamp becomes the present time and not the end of the last paid stage, so after
            // 65 minutes the 5 left over are dropped.
            EXPECT_EQ(Object[1].ColorStamp, kNow);
            ExpectOwnColor(Model[1], ColorStageTable[c.stageAfter]);
            ExpectCurrentColor(Model[1], ColorStageTable[c.stageAfter]);
        } else {
            // Without an advance the old stamp has to stay. Renewing it at 19 minutes would throw
            // that time away, and frequent starts could hold a stage forever.
            EXPECT_EQ(Object[1].ColorStamp, kNow - c.minutesAgo * 60);
            EXPECT_EQ(Model[1].R, 0.5f);
        }
    }
}

TEST_F(ColorStageTest, TenMinuteStepAdvancesAtMostOneStageAndOnlyTheDrawnColour) {
    Object[1].ColorIndex = 0;
    // These 65 minutes would pay for three stages at start-up. StageStep takes one and renews the
    // stamp, so the other 45 minutes are lost.
    Object[1].ColorStamp = kNow - 65 * 60;
    StageStep();
    EXPECT_EQ(Object[1].ColorIndex, 1);
    EXPECT_EQ(Object[1].ColorStamp, kNow);
    ExpectCurrentColor(Model[1], ColorStageTable[1]);
    EXPECT_EQ(Model[1].R, 0.5f) << "the model's own colour stays";

    StageStep();
    EXPECT_EQ(Object[1].ColorIndex, 1) << "the stamp was renewed, no time has passed";

    // The clock is advanced in milliseconds; this is 20 minutes, exactly the length of the stage,
    // which is enough to move on.
    win::AdvanceVirtualClock(20 * 60 * 1000);
    StageStep();
    EXPECT_EQ(Object[1].ColorIndex, 2);
}

TEST_F(ColorStageTest, LastStageNeverAdvances) {
    Object[1].ColorIndex = 7;
    // A full day would pay for any stage, so only the end of the table at stage 7 can hold the
    // object back. The stamp is not renewed either.
    Object[1].ColorStamp = kNow - 24 * 3600;
    StageStep();
    InitTimeRGB();
    EXPECT_EQ(Object[1].ColorIndex, 7);
    EXPECT_EQ(Object[1].ColorStamp, kNow - 24 * 3600);
}

TEST_F(ColorStageTest, UnstampedObjectIsStampedNowAndWaitsAFullStage) {
    Object[1].ColorIndex = 2;
    // Zero means that no stamp was set yet. Taken as a time it would lie decades back and send the
    // object straight to the last stage.
    Object[1].ColorStamp = 0;
    InitTimeRGB();
    EXPECT_EQ(Object[1].ColorIndex, 2);
    EXPECT_EQ(Object[1].ColorStamp, kNow);

    Object[1].ColorStamp = 0;
    StageStep();
    EXPECT_EQ(Object[1].ColorIndex, 2);
    EXPECT_EQ(Object[1].ColorStamp, kNow);
}

TEST_F(ColorStageTest, OnlyColourModeOneAndValidStagesChange) {
    struct Case {
        int colorMode;
        int stage;
    };
    // Modes 0 and 2 are not the timed one, and stages -1 and 8 lie just outside the valid range of
    // 0 to 7, where a table lookup would leave its bounds.
    const Case cases[] = {{0, 0}, {2, 0}, {1, -1}, {1, 8}};
    for (const Case& c : cases) {
        Object[1].ColorMode = c.colorMode;
        Object[1].ColorIndex = c.stage;
        // An hour is more than a stage needs, so the mode or the stage number is what stops the
        // change, not a lack of time.
        Object[1].ColorStamp = kNow - 3600;
        InitTimeRGB();
        StageStep();
        EXPECT_EQ(Object[1].ColorIndex, c.stage) << c.colorMode << " " << c.stage;
        EXPECT_EQ(Object[1].ColorStamp, kNow - 3600);
    }
}

TEST_F(ColorStageTest, ObjectWithoutModelStillAdvances) {
    Object[2].ColorMode = 1;
    Object[2].ColorIndex = 0;
    // 45 minutes pay for two stages of 20, and the stage must be counted even though there is no
    // model to colour.
    Object[2].ColorStamp = kNow - 45 * 60;
    InitTimeRGB();
    EXPECT_EQ(Object[2].ColorIndex, 2);
    EXPECT_EQ(Model[1].CurrentR, 0.0f) << "the other object's model is left alone";
}

TEST_F(ColorStageTest, StartUpModelColours) {
    // Model 1: owner in colour mode 1 at stage 4. Model 2: owner in colour
    // mode 0. Model 3: no owner. Model 4: no colour material.
    Model.assign(5, ModelRecord{});
    ModelMax = 4;
    Object[1].ColorMode = 1;
    Object[1].ColorIndex = 4;
    Object[2].ColorMode = 0;
    Object[2].ColorIndex = 4;
    // Indexed by model number, with entry 0 unused. An owner of 0 means that the model belongs to
    // no object.
    const int owners[] = {0, 1, 2, 0, 1};
    for (int m = 1; m <= 4; ++m) {
        Model[m].Owner = owners[m];
        // Model 4 shares its owner with model 1 and differs in having no colour material, so that
        // alone must keep its current colour at 0.
        Model[m].HasColor = m == 4 ? 0 : 3;
        // A red value that depends on the model number shows that each model's current colour is
        // copied from its own and not from a neighbour's.
        Model[m].R = 0.1f * m;
        Model[m].G = 0.2f;
        Model[m].B = 0.3f;
    }
    InitModelColors();
    ExpectOwnColor(Model[1], ColorStageTable[4]);
    ExpectCurrentColor(Model[1], ColorStageTable[4]);
    for (int m : {2, 3}) {
        EXPECT_EQ(Model[m].R, 0.1f * m) << m;
        EXPECT_EQ(Model[m].CurrentR, 0.1f * m) << m;
        EXPECT_EQ(Model[m].CurrentG, 0.2f) << m;
        EXPECT_EQ(Model[m].CurrentB, 0.3f) << m;
    }
    EXPECT_EQ(Model[4].CurrentR, 0.0f);
}

}  // namespace
}  // namespace kelvo
