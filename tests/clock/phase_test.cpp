// Day phases and time-of-day masks from the local hour.
#include <gtest/gtest.h>

#include <ctime>

#include "world/day_clock.h"

namespace kelvo {
namespace {

// The date fields stay zero: the functions tested here work from the time of day alone.
std::tm At(int hour, int minute) {
    std::tm tm{};
    tm.tm_hour = hour;
    tm.tm_min = minute;
    return tm;
}

// Callers give just the start and end hours, which leaves the colours at 0. The whole table is
// replaced, so no test depends on the one before it.
void SetPhases(DayPhaseEntry sunrise, DayPhaseEntry day, DayPhaseEntry sunset, DayPhaseEntry night) {
    DayPhaseTable = {};
    DayPhaseTable[PHASE_SUNRISE] = sunrise;
    DayPhaseTable[PHASE_DAY] = day;
    DayPhaseTable[PHASE_SUNSET] = sunset;
    DayPhaseTable[PHASE_NIGHT] = night;
}

struct PhaseCase {
    int hour;
    int minute;
    int phase;
};

// A phase includes its start hour and excludes its end hour: 07:59 is still sunrise and 08:00 is
// day. Night runs over midnight, so both 23:59 and 00:15 belong to it.
TEST(PhaseOf, UsualTableGivesEachHourItsPhaseAtTheBoundaries) {
    SetPhases({6, 8}, {8, 18}, {18, 20}, {20, 6});
    const PhaseCase cases[] = {
        {5, 59, PHASE_NIGHT}, {6, 0, PHASE_SUNRISE}, {7, 59, PHASE_SUNRISE}, {8, 0, PHASE_DAY},
        {17, 59, PHASE_DAY},  {18, 0, PHASE_SUNSET}, {18, 30, PHASE_SUNSET}, {19, 59, PHASE_SUNSET},
        {20, 0, PHASE_NIGHT}, {23, 59, PHASE_NIGHT}, {0, 15, PHASE_NIGHT},   {3, 0, PHASE_NIGHT},
    };
    for (const PhaseCase& c : cases) {
        EXPECT_EQ(PhaseOf(At(c.hour, c.minute)), c.phase) << c.hour << ":" << c.minute;
    }
}

// The gap is not filled from its neighbours: 17:00 lies between day and sunset, yet it comes out
// as sunrise.
TEST(PhaseOf, HourInNoPhaseCountsAsSunrise) {
    // Day ends at 17 but sunset starts only at 18.
    SetPhases({6, 8}, {8, 17}, {18, 20}, {20, 6});
    EXPECT_EQ(PhaseOf(At(17, 0)), PHASE_SUNRISE);
    EXPECT_EQ(PhaseOf(At(16, 59)), PHASE_DAY);
    EXPECT_EQ(PhaseOf(At(18, 0)), PHASE_SUNSET);
}

// At 9 both sunrise (6 to 10) and day (8 to 18) apply, and sunrise wins. At 17 day wins over
// sunset in the same way, so the order in which phases are tried matters.
TEST(PhaseOf, OverlappingRangesResolveToTheEarlierPhase) {
    SetPhases({6, 10}, {8, 18}, {16, 20}, {20, 6});
    EXPECT_EQ(PhaseOf(At(9, 0)), PHASE_SUNRISE);
    EXPECT_EQ(PhaseOf(At(10, 0)), PHASE_DAY);
    EXPECT_EQ(PhaseOf(At(17, 0)), PHASE_DAY);
    EXPECT_EQ(PhaseOf(At(18, 0)), PHASE_SUNSET);
}

// An hour in no phase would give sunrise, so a night from 0 to 0 must match each hour, while the
// same range matches nothing for the other phases.
TEST(PhaseOf, EmptyTableMakesEveryHourNight) {
    DayPhaseTable = {};
    for (int hour = 0; hour < 24; ++hour) EXPECT_EQ(PhaseOf(At(hour, 0)), PHASE_NIGHT) << hour;
}

// The periods start at 6, 12, 14, 18, 19 and 23, and the last one runs over midnight to 5. Each
// has a bit of its own, and none depends on DayPhaseTable.
TEST(TimeMaskOf, EachHourFallsInOnePeriod) {
    const int expected[24] = {32, 32, 32, 32, 32, 32, 1, 1, 1, 1, 1, 1, 2, 2, 4, 4, 4, 4, 8, 16, 16, 16, 16, 32};
    for (int hour = 0; hour < 24; ++hour) EXPECT_EQ(TimeMaskOf(At(hour, 30)), expected[hour]) << hour;
}

TEST(PhaseMaterialFile, NamesTheFileOfEachPhase) {
    EXPECT_STREQ(PhaseMaterialFile(PHASE_SUNRISE), "morning.mad");
    EXPECT_STREQ(PhaseMaterialFile(PHASE_DAY), "day.mad");
    EXPECT_STREQ(PhaseMaterialFile(PHASE_SUNSET), "sunset.mad");
    EXPECT_STREQ(PhaseMaterialFile(PHASE_NIGHT), "night.mad");
    // Zero is no phase, and it falls back to the day file, whereas PhaseOf falls back to sunrise.
    EXPECT_STREQ(PhaseMaterialFile(0), "day.mad");
}

}  // namespace
}  // namespace kelvo
