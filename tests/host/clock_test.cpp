/*
 * Checks both forms of the program's clock, real and virtual, and the time zone in which calendar
 * times are read and shown. The virtual cases set a start, move it with ClockPass or
 * AdvanceVirtualClock, and compare the millisecond counter with the calendar. The configuration
 * cases put settings in the environment first and then call ConfigureClock, which picks the mode
 * from them. Clock mode, TZ and the island zone belong to the whole process, so the fixture,
 * EnvGuard and ForgetIslandZone undo them between tests.
 */
#include "host/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "env_guard.h"

namespace kelvo::win {
namespace {

// 2026-06-01 08:00 Pacific daylight time (UTC-7) and 2026-01-15 08:00 Pacific
// standard time (UTC-8), worked out from the UTC dates.
constexpr std::time_t kJune1At8 = 1780326000;
constexpr std::time_t kJan15At8 = 1768492800;

class ClockTest : public testing::Test {
protected:
    void TearDown() override { UseRealClock(); }
};

TEST_F(ClockTest, VirtualClockMovesOneStepPerPassAndCarriesTheCalendar) {
    SetVirtualClock(0, kJune1At8, 33);
    EXPECT_TRUE(ClockIsVirtual());
    EXPECT_EQ(timeGetTime(), 0u);
    // 30 passes of 33 ms make 990 ms; the 31st makes 1023 ms and crosses the first full second.
    for (int i = 0; i < 30; ++i) ClockPass();
    EXPECT_EQ(timeGetTime(), 990u);
    EXPECT_EQ(CalendarTime(), kJune1At8);  // 990 ms: not yet a second
    ClockPass();
    EXPECT_EQ(timeGetTime(), 1023u);
    EXPECT_EQ(CalendarTime(), kJune1At8 + 1);
    AdvanceVirtualClock(3600 * 1000);
    // 1,023 ms plus 3,600,000 ms is 3,601,023 ms, of which 3601 are whole seconds.
    EXPECT_EQ(CalendarTime(), kJune1At8 + 3601);
}

TEST_F(ClockTest, MillisecondCounterWrapsButCalendarKeepsCounting) {
    // The counter starts 16 ms below 2^32, so one pass of 33 ms leaves it at 17, which is 0x11.
    SetVirtualClock(0xFFFFFFF0u, kJune1At8, 33);
    const unsigned before = timeGetTime();
    ClockPass();
    EXPECT_EQ(timeGetTime(), 0x11u);
    EXPECT_EQ(timeGetTime() - before, 33u);  // differences stay right across the wrap
    // Each advance fits in 32 bits, but the two together (8,000,000,000 ms) do not, so the
    // calendar cannot be derived from the wrapping counter.
    AdvanceVirtualClock(4000000000u);
    AdvanceVirtualClock(4000000000u);
    EXPECT_EQ(CalendarTime(), kJune1At8 + 8000000);
}

TEST_F(ClockTest, RealClockIsTheSystemTime) {
    UseRealClock();
    EXPECT_FALSE(ClockIsVirtual());
    const std::time_t before = std::time(nullptr);
    // Bracketed by two system readings, so a second that ticks over in between does not fail the
    // test.
    const std::time_t now = CalendarTime();
    EXPECT_GE(now, before);
    EXPECT_LE(now, std::time(nullptr));
    const unsigned ms = timeGetTime();
    ClockPass();  // does nothing to the real clock
    EXPECT_LT(timeGetTime() - ms, 60000u);
}

TEST_F(ClockTest, ConfigureReadsTheEnvironment) {
    test::EnvGuard mode("KELVO_CLOCK", "virtual");
    test::EnvGuard step("KELVO_STEP_MS", "50");
    // A January date exercises the winter offset: 08:00 at UTC-8 is 16:00 UTC.
    test::EnvGuard start("KELVO_START", "2026-01-15 08:00");
    ConfigureClock();
    ASSERT_TRUE(ClockIsVirtual());
    EXPECT_EQ(timeGetTime(), 0u);
    EXPECT_EQ(CalendarTime(), kJan15At8);
    ClockPass();
    EXPECT_EQ(timeGetTime(), 50u);
}

TEST_F(ClockTest, ConfigureDefaultsToThirtyThreeMsFromJuneFirst) {
    test::EnvGuard mode("KELVO_CLOCK", "virtual");
    // nullptr unsets the variable, so a value from the shell that runs the tests cannot hide the
    // default.
    test::EnvGuard step("KELVO_STEP_MS", nullptr);
    test::EnvGuard start("KELVO_START", nullptr);
    ConfigureClock();
    ASSERT_TRUE(ClockIsVirtual());
    EXPECT_EQ(CalendarTime(), kJune1At8);
    ClockPass();
    EXPECT_EQ(timeGetTime(), 33u);
}

struct MalformedCase {
    const char* variable;
    const char* value;
    const char* expectedForm;  // part of the complaint
};

TEST_F(ClockTest, MalformedSettingsAreReportedAndReplacedByDefaults) {
    const MalformedCase cases[] = {
        {"KELVO_STEP_MS", "0", "whole number of milliseconds"},
        {"KELVO_STEP_MS", "abc", "whole number of milliseconds"},
        {"KELVO_STEP_MS", "-5", "whole number of milliseconds"},
        {"KELVO_STEP_MS", "33ms", "whole number of milliseconds"},
        {"KELVO_START", "2026-6-1 08:00", "YYYY-MM-DD HH:MM"},
        {"KELVO_START", "2026-02-29 08:00", "YYYY-MM-DD HH:MM"},  // not a leap year
        {"KELVO_START", "2026-06-01 24:00", "YYYY-MM-DD HH:MM"},
        {"KELVO_START", "2026-06-01T08:00", "YYYY-MM-DD HH:MM"},
        {"KELVO_START", "2026-06-01 08:00:00", "YYYY-MM-DD HH:MM"},
    };
    for (const MalformedCase& c : cases) {
        test::EnvGuard mode("KELVO_CLOCK", "virtual");
        test::EnvGuard step("KELVO_STEP_MS", nullptr);
        test::EnvGuard start("KELVO_START", nullptr);
        // Created after the two clearing guards, so its value is the one ConfigureClock sees.
        // Guards are destroyed in reverse order, which brings back the values from before the
        // round.
        test::EnvGuard bad(c.variable, c.value);
        testing::internal::CaptureStderr();
        ConfigureClock();
        const std::string complaint = testing::internal::GetCapturedStderr();
        EXPECT_NE(complaint.find(c.variable), std::string::npos) << c.value;
        EXPECT_NE(complaint.find(c.expectedForm), std::string::npos) << complaint;
        // A bad step or start does not turn the virtual clock off. Both defaults are checked
        // whichever variable was at fault.
        ASSERT_TRUE(ClockIsVirtual());
        EXPECT_EQ(CalendarTime(), kJune1At8) << c.value;
        ClockPass();
        EXPECT_EQ(timeGetTime(), 33u) << c.value;
    }
}

TEST_F(ClockTest, UnknownClockModeFallsBackToTheRealClock) {
    // The misspelling is deliberate: an unknown mode is reported by variable name, and the clock
    // stays real.
    test::EnvGuard mode("KELVO_CLOCK", "virtul");
    testing::internal::CaptureStderr();
    ConfigureClock();
    EXPECT_NE(testing::internal::GetCapturedStderr().find("KELVO_CLOCK"), std::string::npos);
    EXPECT_FALSE(ClockIsVirtual());
}

TEST_F(ClockTest, StartTextIsReadInTheWorldZoneWhateverTheMachineZone) {
    for (const char* zone : {"UTC0", "JST-9", "PST8PDT"}) {
        {
            test::EnvGuard tz("TZ", zone);
            // The C library keeps its own copy of the zone, and tzset makes it take up the new TZ.
            tzset();
            std::time_t t = 0;
            ASSERT_TRUE(ParseStartText("2026-06-01 08:00", t)) << zone;
            EXPECT_EQ(t, kJune1At8) << zone;
            EXPECT_STREQ(std::getenv("TZ"), zone);  // the machine zone is left as it was
        }
        // The inner block has ended and its guard has restored TZ, so the library's copy must be
        // refreshed once more.
        tzset();
    }
}

TEST_F(ClockTest, LocalTimeFollowsTheProcessZone) {
    std::tm local{};
    {
        test::EnvGuard tz("TZ", kWorldTimeZone);
        tzset();
        // Converted while the guard still holds the zone; the resulting fields no longer depend on
        // it, so they can be checked after the zone is restored.
        local = LocalTime(kJune1At8 + 59 * 60);
    }
    tzset();
    // tm_year counts from 1900 and tm_mon from 0, so 126 and 5 stand for June 2026.
    EXPECT_EQ(local.tm_year, 126);
    EXPECT_EQ(local.tm_mon, 5);
    EXPECT_EQ(local.tm_mday, 1);
    EXPECT_EQ(local.tm_hour, 8);
    EXPECT_EQ(local.tm_min, 59);
}

// The island's hour for one instant (08:00 Pacific daylight time, 15:00 UTC)
// under each zone choice, with the user's TZ as the program found it.
TEST(IslandTimeZone, PacificByDefaultTheUsersZoneWhenChosen) {
    struct ZoneCase {
        const char* userTz;  // nullptr: unset
        std::optional<IslandZone> chosen;
        int hour;  // -1: the system's zone, whatever it is
    };
    // POSIX writes offsets west of UTC as positive, so JST-9 is nine hours ahead: 15:00 UTC is
    // midnight there, hence hour 0.
    const ZoneCase cases[] = {
        {"JST-9", std::nullopt, 8},  // nothing chosen: Pacific whatever the user's zone
        {"JST-9", IslandZone::Pacific, 8}, {"JST-9", IslandZone::User, 0},
        {"UTC0", IslandZone::User, 15},    {nullptr, IslandZone::User, -1},
    };
    for (const ZoneCase& c : cases) {
        SCOPED_TRACE(c.userTz ? c.userTz : "(unset)");
        const test::EnvGuard tz("TZ", c.userTz);
        // Drops the choice made in the round before, so the case without a choice really starts
        // with none.
        ForgetIslandZone();
        if (c.chosen) ChooseIslandZone(*c.chosen);
        UseWorldTimeZone();
        UseWorldTimeZone();  // a second switch must not take Pacific for the user's zone
        if (c.hour >= 0) {
            EXPECT_EQ(LocalTime(kJune1At8).tm_hour, c.hour);
        } else {
            // With TZ unset the hour depends on the machine, so the test only checks that no zone
            // was put in its place.
            EXPECT_EQ(std::getenv("TZ"), nullptr);  // the system's own zone
        }
        EXPECT_EQ(ChosenIslandZone(), c.chosen.value_or(IslandZone::Pacific));
    }
    ForgetIslandZone();
}

}  // namespace
}  // namespace kelvo::win
