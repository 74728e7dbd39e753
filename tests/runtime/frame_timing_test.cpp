#include <gtest/gtest.h>

#include "session/main_loop.h"

namespace kelvo {
namespace {

struct TimingCase {
    unsigned now, last, remainder;
    int ticks;
    unsigned frameMs, newRemainder;
};

TEST(FrameTiming, TicksClampAndRemainder) {
    const TimingCase cases[] = {
        {1000, 500, 0, 5, 200, 5},       // 500 ms: five ticks, not fifteen; 500 mod 33 carried
        {1000, 1000, 0, 0, 1, 0},        // 0 ms: frame time 1, no tick
        {1000, 1000, 32, 0, 1, 32},      // remainder below a tick stays
        {1001, 1000, 32, 1, 1, 0},       // remainder completes a tick
        {1033, 1000, 0, 1, 33, 0},       // exactly one tick
        {1065, 1000, 0, 1, 65, 32},      // one tick and 32 ms carried
        {1066, 1000, 0, 2, 66, 0},       // two ticks
        {1199, 1000, 0, 5, 199, 1},      // 199 ms: six ticks worth, clamped to five
        {5, 0xFFFFFFF0u, 0, 0, 21, 21},  // the millisecond counter wraps
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "now=" << c.now << " last=" << c.last << " rem=" << c.remainder);
        const FrameTiming t = ComputeFrameTiming(c.now, c.last, c.remainder);
        EXPECT_EQ(t.ticks, c.ticks);
        EXPECT_EQ(t.frameMs, c.frameMs);
        EXPECT_EQ(t.remainder, c.newRemainder);
        EXPECT_FLOAT_EQ(t.factor, static_cast<float>(c.frameMs) * 0.030303031f);
    }
}

TEST(FrameTiming, HugeStallKeepsTheRemainderBelowATick) {
    const FrameTiming t = ComputeFrameTiming(4000000000u, 0, 20);
    EXPECT_EQ(t.ticks, 5);
    EXPECT_EQ(t.frameMs, 200u);
    EXPECT_LT(t.remainder, 33u);
}

}  // namespace
}  // namespace kelvo
