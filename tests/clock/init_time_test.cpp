// Start-up clock: the world's time zone, the day number, the hours away and
// the clock refresh.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "fresh_state.h"
#include "host/clock.h"
#include "world/day_clock.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

// The fields are taken as UTC whatever TZ holds, which matters because the tests below change TZ.
// Years count from 1900 and months from 0, so June 2026 becomes 126 and 5.
std::time_t Utc(int year, int month, int day, int hour, int minute) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    return timegm(&tm);
}

// DayNr and HoursAway start at -1, a value InitTime is not expected to give, so a 0 found later
// was really written by it. The virtual clock is shared by the whole process and must be handed
// back in TearDown.
class InitTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::StartFresh();
        DayNr = -1;
        HoursAway = -1;
    }
    void TearDown() override { win::UseRealClock(); }
    void StartAt(std::time_t when) { win::SetVirtualClock(0, when, 33); }
};

// The last four fields are the Pacific wall-clock values expected in NowTm, not those of
// machineZone.
struct ZoneCase {
    const char* machineZone;  // POSIX zone strings, so no zone database is needed
    std::time_t instant;
    int hour;
    int minute;
    int mday;
    int isdst;
};

// 15:00 UTC in June less 7 hours is 08:00 with isdst 1. In January 8 hours come off, so 07:30 UTC
// on the 15th is 23:30 on the 14th. The last two rows are one minute apart and jump from 01:59 to
// 03:00.
TEST_F(InitTimeTest, LocalTimeIsPacificWhateverTheMachineZone) {
    const ZoneCase cases[] = {
        {"JST-9", Utc(2026, 6, 1, 15, 0), 8, 0, 1, 1},  // summer: UTC-7
        {"UTC0", Utc(2026, 6, 1, 15, 0), 8, 0, 1, 1},
        {"CET-1CEST,M3.5.0,M10.5.0/3", Utc(2026, 1, 15, 16, 0), 8, 0, 15, 0},  // winter: UTC-8
        {"AEST-10AEDT,M10.1.0,M4.1.0/3", Utc(2026, 1, 15, 7, 30), 23, 30, 14, 0},
        {"EST5EDT", Utc(2026, 3, 8, 9, 59), 1, 59, 8, 0},  // a minute before the spring change
        {"EST5EDT", Utc(2026, 3, 8, 10, 0), 3, 0, 8, 1},   // the hour from 2 to 3 does not exist
    };
    for (const ZoneCase& c : cases) {
        // InitTime leaves TZ set to the world's zone, so the machine zone has to be put back for
        // each row. The tzset call makes the C library take up the new value before InitTime runs.
        setenv("TZ", c.machineZone, 1);
        tzset();
        StartAt(c.instant);
        InitTime();
        EXPECT_EQ(StartTime, c.instant) << c.machineZone;
        EXPECT_EQ(NowTm.tm_hour, c.hour) << c.machineZone;
        EXPECT_EQ(NowTm.tm_min, c.minute) << c.machineZone;
        EXPECT_EQ(NowTm.tm_mday, c.mday) << c.machineZone;
        EXPECT_EQ(NowTm.tm_isdst, c.isdst) << c.machineZone;
        EXPECT_STREQ(std::getenv("TZ"), win::kWorldTimeZone);
    }
}

// The quit time lies 100 hours back, so HoursAway would be 100 if it were used without a saved
// first run.
TEST_F(InitTimeTest, FirstRunStartsTheCountsAtZero) {
    const std::time_t start = Utc(2026, 6, 1, 15, 0);
    LastQuitTime = start - 100 * 3600;  // a stale quit time without a first run means nothing
    StartAt(start);
    InitTime();
    EXPECT_EQ(FirstRunTime, start);
    EXPECT_EQ(DayNr, 0);
    EXPECT_EQ(HoursAway, 0);
    EXPECT_EQ(TimeMask, 1);  // 08:00 on the island
}

struct ReturnCase {
    long long sinceFirstRun;  // seconds
    long long sinceLastQuit;
    int dayNr;
    int hoursAway;
};

// Both counts round down: 50 hours and 3599 seconds is still 50 hours, and one second short of a
// day is day 0. A negative span gives 0, so a last quit two hours in the future yields 0 and not
// -2.
TEST_F(InitTimeTest, ReturningRunCountsWholeDaysAndHours) {
    const std::time_t start = Utc(2026, 6, 1, 15, 0);
    const ReturnCase cases[] = {
        {3 * 86400 + 7200, 50 * 3600, 3, 50},
        {3 * 86400, 50 * 3600 + 3599, 3, 50},
        {86400 - 1, 3600 - 1, 0, 0},
        {86400, 3600, 1, 1},
        {400 * 86400, 0, 400, 0},
        // A clock set back before the last end or the first run counts nothing.
        {2 * 86400, -7200, 2, 0},
        {-3600, -2 * 86400, 0, 0},
    };
    for (const ReturnCase& c : cases) {
        // Both saved times are set anew for each row, since InitTime tells a returning run from a
        // first one by them.
        FirstRunTime = start - c.sinceFirstRun;
        LastQuitTime = start - c.sinceLastQuit;
        StartAt(start);
        InitTime();
        EXPECT_EQ(FirstRunTime, start - c.sinceFirstRun) << "a saved first run is kept";
        EXPECT_EQ(DayNr, c.dayNr) << c.sinceFirstRun;
        EXPECT_EQ(HoursAway, c.hoursAway) << c.sinceLastQuit;
    }
}

// Objects are numbered from 1 to ObjectMax, so the vector needs one slot more than there are
// objects. Mode 0 gets no stamp, while modes 1 and 2 both get the start time.
TEST_F(InitTimeTest, FirstRunStampsEveryObjectWithAColourMode) {
    const std::time_t start = Utc(2026, 6, 1, 15, 0);
    Object.assign(4, ObjectRecord{});
    ObjectMax = 3;
    Object[1].ColorMode = 0;
    Object[2].ColorMode = 1;
    Object[3].ColorMode = 2;
    StartAt(start);
    InitTime();
    EXPECT_EQ(Object[1].ColorStamp, 0);
    EXPECT_EQ(Object[2].ColorStamp, start);
    EXPECT_EQ(Object[3].ColorStamp, start);
}

// The stamp is set ten minutes before the start, so it would visibly change if a returning run
// stamped objects as a first run does.
TEST_F(InitTimeTest, ReturningRunKeepsTheSavedStamps) {
    const std::time_t start = Utc(2026, 6, 1, 15, 0);
    Object.assign(2, ObjectRecord{});
    ObjectMax = 1;
    Object[1].ColorMode = 1;
    Object[1].ColorStamp = start - 600;
    FirstRunTime = start - 86400;
    LastQuitTime = start - 3600;
    StartAt(start);
    InitTime();
    EXPECT_EQ(Object[1].ColorStamp, start - 600);
}

// RefreshClock returns true when the phase differs from the one last applied, and records it in
// AppliedDayPhase. A second call at the same time therefore returns false.
TEST_F(InitTimeTest, RefreshReportsAPhaseChangeOnce) {
    DayPhaseTable = {};
    DayPhaseTable[PHASE_SUNRISE] = {6, 8};
    DayPhaseTable[PHASE_DAY] = {8, 18};
    DayPhaseTable[PHASE_SUNSET] = {18, 20};
    DayPhaseTable[PHASE_NIGHT] = {20, 6};
    StartAt(Utc(2026, 6, 1, 14, 50));  // 07:50 on the island
    InitTime();

    EXPECT_TRUE(RefreshClock()) << "the first refresh always applies its phase";
    EXPECT_EQ(DayPhase, PHASE_SUNRISE);
    EXPECT_EQ(AppliedDayPhase, PHASE_SUNRISE);
    EXPECT_FALSE(RefreshClock());

    // Ten minutes take the clock from 07:50 to exactly 08:00, where sunrise has ended and day
    // begins.
    win::AdvanceVirtualClock(10 * 60 * 1000);  // 08:00
    EXPECT_TRUE(RefreshClock());
    EXPECT_EQ(DayPhase, PHASE_DAY);
    EXPECT_EQ(TimeMask, 1);
    EXPECT_EQ(NowTm.tm_hour, 8);
    EXPECT_FALSE(RefreshClock());

    // At noon TimeMask goes from 1 to 2 but the phase is still day. The result is false because it
    // reports phase changes, not mask changes; a caller that needs the mask has to read it for
    // itself.
    win::AdvanceVirtualClock(4 * 3600 * 1000);  // 12:00
    EXPECT_FALSE(RefreshClock());
    EXPECT_EQ(TimeMask, 2);
}

}  // namespace
}  // namespace kelvo
