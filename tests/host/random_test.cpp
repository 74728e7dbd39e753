/*
 * Pins the random generator to known sequences and checks how the starting seed is chosen. The
 * generator keeps its state between calls, so sequences are drawn through a helper that reseeds
 * first. The seed tests set KELVO_SEED and watch both the returned value and what is written to
 * stderr.
 */
#include "host/random.h"

#include <gtest/gtest.h>

#include <vector>

#include "env_guard.h"

namespace kelvo::win {
namespace {

std::vector<int> Draw(unsigned seed, int count) {
    // Reseeding makes each sequence independent of whatever was drawn earlier.
    SeedRandom(seed);
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(RandomValue());
    return values;
}

// Seed 4294967295 acts as -1 modulo 2^32, so its first state is 2531011 - 214013 = 2316998, and
// 2316998 >> 16 = 35.
TEST(RandomValue, FollowsTheClassicGenerator) {
    // seed 1: state 1 * 214013 + 2531011 = 2745024, 2745024 >> 16 = 41, ...
    EXPECT_EQ(Draw(1, 5), (std::vector<int>{41, 18467, 6334, 26500, 19169}));
    // seed 0: state 2531011, 2531011 >> 16 = 38
    EXPECT_EQ(Draw(0, 3), (std::vector<int>{38, 7719, 21238}));
    // The state is 32 bits: the product wraps instead of growing.
    EXPECT_EQ(Draw(4294967295u, 3), (std::vector<int>{35, 29739, 3374}));
}

TEST(RandomValue, SameSeedGivesSameSequenceWithinRange) {
    const std::vector<int> first = Draw(20260601, 1000);
    EXPECT_EQ(Draw(20260601, 1000), first);
    for (int v : first) {
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 32767);
    }
    EXPECT_NE(Draw(20260602, 1000), first);
}

struct SeedCase {
    const char* env;  // nullptr: unset
    unsigned expected;
    bool complains;
};

// An empty variable counts as unset and falls back silently, while malformed or too large text
// falls back with a complaint. 4294967295 is the largest accepted value; one more gives 1234.
TEST(StartupSeed, TakesKelvoSeedOrTheCalendarTime) {
    const SeedCase cases[] = {
        {nullptr, 1234, false},
        {"", 1234, false},
        {"42", 42, false},
        {"0", 0, false},
        {"4294967295", 4294967295u, false},
        {"4294967296", 1234, true},
        {"-1", 1234, true},
        {"12abc", 1234, true},
        {" 7", 1234, true},
    };
    for (const SeedCase& c : cases) {
        // Scoped to one pass, so each row's setting is undone before the next.
        test::EnvGuard seed("KELVO_SEED", c.env);
        testing::internal::CaptureStderr();
        EXPECT_EQ(StartupSeed(1234), c.expected) << (c.env ? c.env : "(unset)");
        const std::string complaint = testing::internal::GetCapturedStderr();
        EXPECT_EQ(complaint.find("KELVO_SEED") != std::string::npos, c.complains) << complaint;
    }
}

}  // namespace
}  // namespace kelvo::win
