// The island's day-phase table (content/text/data.val) read by the clock.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "scratch_dir.h"
#include "world/day_clock.h"

namespace kelvo {
namespace {

struct HourCase {
    int hour;
    int minute;
    int phase;
};

// Puts the island's own data.val into a scratch directory and loads the table from there, so the
// tests below check the real content and not made-up values.
class DemoDataVal : public ::testing::Test {
protected:
    void SetUp() override {
        std::ifstream in(std::filesystem::path(KELVO_SOURCE_DIR) / "content" / "text" / "data.val", std::ios::binary);
        // Stops the set-up when the source file cannot be opened, before an empty copy is written
        // and loaded.
        ASSERT_TRUE(in);
        dir.Write("data.val", std::string(std::istreambuf_iterator<char>(in), {}));
        LoadDataVal();
    }
    test::ScratchDir dir;
};

class DemoDayPhases : public DemoDataVal, public ::testing::WithParamInterface<HourCase> {};

// Only the hour and minute are filled in; the date fields stay zero.
TEST_P(DemoDayPhases, HourGivesThePhase) {
    std::tm tm{};
    tm.tm_hour = GetParam().hour;
    tm.tm_min = GetParam().minute;
    EXPECT_EQ(PhaseOf(tm), GetParam().phase);
}

// The cases sit on both sides of each change, such as 5:59 for night and 6:00 for sunrise. 0:15
// checks that night carries on past midnight.
INSTANTIATE_TEST_SUITE_P(Hours, DemoDayPhases,
                         ::testing::Values(HourCase{5, 59, PHASE_NIGHT}, HourCase{6, 0, PHASE_SUNRISE},
                                           HourCase{9, 59, PHASE_SUNRISE}, HourCase{10, 0, PHASE_DAY},
                                           HourCase{17, 59, PHASE_DAY}, HourCase{18, 0, PHASE_SUNSET},
                                           HourCase{20, 59, PHASE_SUNSET}, HourCase{21, 0, PHASE_NIGHT},
                                           HourCase{0, 15, PHASE_NIGHT}));

// Every phase has a light colour, and night is darker than day.
TEST_F(DemoDataVal, EveryPhaseHasALightColour) {
    // Relies on sunrise being the lowest phase number and night the highest.
    for (int phase = PHASE_SUNRISE; phase <= PHASE_NIGHT; ++phase) {
        const DayPhaseEntry& entry = DayPhaseTable[phase];
        for (float channel : {entry.R, entry.G, entry.B}) {
            EXPECT_GT(channel, 0.0f) << phase;
            EXPECT_LE(channel, 1.0f) << phase;
        }
    }
    const DayPhaseEntry& day = DayPhaseTable[PHASE_DAY];
    const DayPhaseEntry& night = DayPhaseTable[PHASE_NIGHT];
    // Compares the sums of the channels, so a single channel may still be brighter at night.
    EXPECT_LT(night.R + night.G + night.B, day.R + day.G + day.B);
}

}  // namespace
}  // namespace kelvo
