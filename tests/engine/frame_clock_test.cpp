#include <gtest/gtest.h>

#include "frame_clock.h"
#include "qx/qx.h"

namespace kelvo::qx {
namespace {

TEST(FrameClock, AssumesThirtyUntilEnoughFlipsThenMeasures) {
    FrameClock clock;
    EXPECT_FLOAT_EQ(clock.FramesPerSecond(), kAssumedFramesPerSecond);
    std::uint64_t now = 5000;
    for (int flip = 0; flip <= kFramesBeforeMeasuring; ++flip, now += 20) {
        EXPECT_FLOAT_EQ(clock.FramesPerSecond(), kAssumedFramesPerSecond) << flip;
        clock.NoteFlip(now);
    }
    EXPECT_NEAR(clock.FramesPerSecond(), 50.0f, 0.01f);
}

TEST(FrameClock, SmoothsAChangeAndSurvivesStallsAndRepeats) {
    FrameClock clock;
    std::uint64_t now = 0;
    for (int i = 0; i < 20; ++i, now += 10) clock.NoteFlip(now);
    EXPECT_NEAR(clock.FramesPerSecond(), 100.0f, 0.01f);
    clock.NoteFlip(now + 40);  // one slow frame moves the rate, but not to 25
    EXPECT_GT(clock.FramesPerSecond(), 50.0f);
    EXPECT_LT(clock.FramesPerSecond(), 100.0f);
    now += 40;
    clock.NoteFlip(now + 3600 * 1000);  // an hour's stall counts as one slow frame
    EXPECT_GT(clock.FramesPerSecond(), 1.0f);
    now += 3600 * 1000;
    for (int i = 0; i < 50; ++i) clock.NoteFlip(now);  // flips in the same millisecond
    EXPECT_LE(clock.FramesPerSecond(), 1000.0f);
    EXPECT_GT(clock.FramesPerSecond(), 0.0f);
}

TEST(FrameClock, TheCallNeverReportsZero) {
    ResetFrameClock();
    EXPECT_FLOAT_EQ(QX_FPS(), kAssumedFramesPerSecond);
    for (int i = 0; i < 10; ++i) QX_PageFlip(nullptr);  // headless flips count as frames too
    EXPECT_GT(QX_FPS(), 0.0f);
}

}  // namespace
}  // namespace kelvo::qx
