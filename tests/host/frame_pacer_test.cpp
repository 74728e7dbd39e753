#include "host/frame_pacer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "host/clock.h"
#include "host/stop_signals.h"

namespace kelvo::win {
namespace {

TEST(FramePacer, ThirtyFramesASecondSpreadOverExactlyOneSecond) {
    FramePacer pacer(30);
    unsigned now = 5000;
    EXPECT_EQ(pacer.DelayBefore(now), 0u);  // the first frame starts at once
    unsigned waited = 0;
    for (int frame = 1; frame <= 30; ++frame) {
        now += 2;  // a frame that takes 2 ms to draw
        const unsigned delay = pacer.DelayBefore(now);
        EXPECT_GE(delay, 31u);
        EXPECT_LE(delay, 32u);
        now += delay;
        waited += delay;
    }
    EXPECT_EQ(now, 6000u);  // 33, 33, 34, ...: no drift
    EXPECT_EQ(waited, 940u);
}

TEST(FramePacer, LateFramesStartANewScheduleAndTheClockMayWrap) {
    FramePacer pacer(10);
    unsigned now = 0xFFFFFF00u;  // 256 ms before the 32-bit counter wraps
    pacer.DelayBefore(now);
    now += 250;  // slower than 100 ms: no catching up with a burst of frames
    EXPECT_EQ(pacer.DelayBefore(now), 0u);
    now += 40;  // across the wrap
    EXPECT_EQ(pacer.DelayBefore(now), 60u);

    FramePacer none(0);
    EXPECT_EQ(none.DelayBefore(1), 0u);
    EXPECT_EQ(none.DelayBefore(2), 0u);
}

TEST(FramePacer, PacingSleepsOnTheRealClockAndNotOnTheVirtualOne) {
    UseRealClock();
    FramePacer pacer(20);
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 6; ++i) pacer.Pace();  // the first starts at once, then 5 x 50 ms
    const auto real = std::chrono::steady_clock::now() - start;
    EXPECT_GE(real, std::chrono::milliseconds(230));
    EXPECT_LT(real, std::chrono::milliseconds(1000));

    SetVirtualClock(0, 0, 33);
    const auto virtualStart = std::chrono::steady_clock::now();
    FramePacer paced(1);
    for (int i = 0; i < 5; ++i) paced.Pace();  // the virtual clock never moves here: nothing may wait
    EXPECT_LT(std::chrono::steady_clock::now() - virtualStart, std::chrono::milliseconds(200));
    UseRealClock();
}

TEST(StopSignals, TermAndIntAreRequestsAndEndASleepEarly) {
    CatchStopSignals();
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        ClearStopRequest();
        EXPECT_FALSE(StopRequested());
        const pthread_t self = pthread_self();
        std::thread sender([self, sig] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            pthread_kill(self, sig);
        });
        const auto start = std::chrono::steady_clock::now();
        SleepMs(5000);
        const auto slept = std::chrono::steady_clock::now() - start;
        sender.join();
        EXPECT_TRUE(StopRequested());
        EXPECT_LT(slept, std::chrono::milliseconds(2000));
    }
    ClearStopRequest();
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
}

}  // namespace
}  // namespace kelvo::win
