/*
 * Answers the program's questions about time, either from the system or from a virtual clock that
 * moves only when it is told to. ConfigureClock picks one from the environment; in virtual mode
 * each ClockPass adds a fixed step, timeGetTime and CalendarTime read the same state, and SleepMs
 * returns at once. The time zone is handled apart from this, through the process-wide TZ variable:
 * the user's value is captured before UseWorldTimeZone first overwrites it, so that it can be put
 * back.
 */
#include "host/clock.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <time.h>

#include "host/env_values.h"

namespace kelvo::win {

namespace {

// ConfigureClock also passes this number as the text "33"; change both together.
constexpr unsigned kDefaultStepMs = 33;
// Has to satisfy ParseStartText: ConfigureClock does not check the result, and a bad text would
// leave the start at 0, in 1970.
constexpr char kDefaultStart[] = "2026-06-01 08:00";

// Keeps two counters because ms wraps after 2^32 milliseconds, about 49.7 days, while the calendar
// has to go on past that.
struct VirtualClock {
    bool active = false;
    std::uint32_t ms = 0;       // what timeGetTime returns; wraps like the real counter
    std::uint64_t elapsed = 0;  // milliseconds since calendarStart, never wraps
    std::time_t calendarStart = 0;
    unsigned stepMs = kDefaultStepMs;
};

VirtualClock virtualClock;

// The zone the island keeps, and the user's TZ as the program found it
// (captured before the first switch to Pacific overwrote it).
struct ZoneChoice {
    IslandZone zone = IslandZone::Pacific;
    bool userCaptured = false;
    bool userHadTz = false;
    std::string userTz;
};

ZoneChoice zoneChoice;

// Only the first call reads TZ; a later one could find the value UseWorldTimeZone has set. An
// unset TZ is remembered apart from an empty one, since restoring it means removing the variable.
void CaptureUserZone() {
    if (zoneChoice.userCaptured) return;
    zoneChoice.userCaptured = true;
    const char* tz = std::getenv("TZ");
    zoneChoice.userHadTz = tz != nullptr;
    zoneChoice.userTz = tz ? tz : "";
}

// Runs mktime with TZ set to the given zone, then puts the previous zone back.
std::time_t MakeTimeInZone(std::tm fields, const char* zone) {
    const char* previous = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer getenv returned.
    const std::string saved = previous ? previous : "";
    setenv("TZ", zone, 1);
    tzset();
    // A negative value lets mktime work out whether daylight saving applies on that date.
    fields.tm_isdst = -1;
    const std::time_t t = std::mktime(&fields);
    if (previous) {
        setenv("TZ", saved.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
    return t;
}

// Demands exactly count digits. The terminating NUL is not a digit, so a short text fails without
// being read past its end.
bool ReadDigits(const char*& p, int count, int& value) {
    value = 0;
    for (int i = 0; i < count; ++i, ++p) {
        if (*p < '0' || *p > '9') return false;
        value = value * 10 + (*p - '0');
    }
    return true;
}

bool Expect(const char*& p, char c) {
    if (*p != c) return false;
    ++p;
    return true;
}

// The month indexes the table, so the caller must have checked 1..12 first. By the leap rule 2000
// has a 29 February and 2100 does not.
bool DaysInMonthFits(int year, int month, int day) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int limit = (month == 2 && leap) ? 29 : kDays[month - 1];
    return day >= 1 && day <= limit;
}

}  // namespace

// Accepts only the padded form: "2026-06-01 08:00" passes, "2026-6-1 8:00" does not. On failure
// out is left untouched.
bool ParseStartText(const char* text, std::time_t& out) {
    if (!text) return false;
    const char* p = text;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    const bool shaped = ReadDigits(p, 4, year) && Expect(p, '-') && ReadDigits(p, 2, month) && Expect(p, '-') &&
                        ReadDigits(p, 2, day) && Expect(p, ' ') && ReadDigits(p, 2, hour) && Expect(p, ':') &&
                        ReadDigits(p, 2, minute) && *p == '\0';
    if (!shaped || year < 1970 || month < 1 || month > 12 || hour > 23 || minute > 59) return false;
    if (!DaysInMonthFits(year, month, day)) return false;
    std::tm fields{};
    // tm counts years from 1900 and months from 0, so June 2026 is stored as 126 and 5.
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    const std::time_t t = MakeTimeInZone(fields, kWorldTimeZone);
    if (t == static_cast<std::time_t>(-1)) return false;
    out = t;
    return true;
}

unsigned timeGetTime() {
    if (virtualClock.active) return virtualClock.ms;
    // A steady clock is not moved by changes to the system time. Its starting point is arbitrary,
    // so only differences between two results mean anything.
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(since).count();
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(ms));
}

std::time_t CalendarTime() {
    // Whole seconds only: 30 steps of 33 ms make 990 ms and add nothing, the 31st makes 1023 ms
    // and adds one second.
    if (virtualClock.active) return virtualClock.calendarStart + static_cast<std::time_t>(virtualClock.elapsed / 1000);
    return std::time(nullptr);
}

// Uses the zone that tzset last put in force, so UseWorldTimeZone has to run first for the chosen
// zone to count.
std::tm LocalTime(std::time_t t) {
    std::tm result{};
    localtime_r(&t, &result);
    return result;
}

void ConfigureClock() {
    const char* mode = EnvText("KELVO_CLOCK");
    if (!mode || std::strcmp(mode, "real") == 0) {
        UseRealClock();
        return;
    }
    if (std::strcmp(mode, "virtual") != 0) {
        ReportMalformedEnv("KELVO_CLOCK", mode, "'virtual' or 'real'", "the real clock");
        UseRealClock();
        return;
    }

    const std::optional<std::uint64_t> step =
        EnvWholeNumber("KELVO_STEP_MS", 1, 3600000, "a whole number of milliseconds from 1 to 3600000", "33");

    std::time_t start = 0;
    // The default is parsed first, so it stands when KELVO_START is absent or malformed.
    ParseStartText(kDefaultStart, start);
    if (const char* text = EnvText("KELVO_START")) {
        std::time_t parsed = 0;
        if (ParseStartText(text, parsed)) {
            start = parsed;
        } else {
            ReportMalformedEnv("KELVO_START", text, "a date and time of the form YYYY-MM-DD HH:MM", kDefaultStart);
        }
    }
    SetVirtualClock(0, start, step ? static_cast<unsigned>(*step) : kDefaultStepMs);
}

bool ClockIsVirtual() {
    return virtualClock.active;
}

void ClockPass() {
    if (virtualClock.active) AdvanceVirtualClock(virtualClock.stepMs);
}

void SetVirtualClock(unsigned ms, std::time_t calendarStart, unsigned stepMs) {
    virtualClock.active = true;
    virtualClock.ms = ms;
    // The calendar counts from here, so it starts exactly at calendarStart even when ms does not
    // start at 0.
    virtualClock.elapsed = 0;
    virtualClock.calendarStart = calendarStart;
    virtualClock.stepMs = stepMs;
}

void AdvanceVirtualClock(unsigned ms) {
    virtualClock.ms += ms;  // unsigned: wraps at 2^32 like the real counter
    virtualClock.elapsed += ms;
}

void UseRealClock() {
    virtualClock = VirtualClock{};
}

// Only records the choice; TZ changes at the next UseWorldTimeZone.
void ChooseIslandZone(IslandZone zone) {
    CaptureUserZone();
    zoneChoice.zone = zone;
}

IslandZone ChosenIslandZone() {
    return zoneChoice.zone;
}

void ForgetIslandZone() {
    zoneChoice = ZoneChoice{};
}

void UseWorldTimeZone() {
    CaptureUserZone();
    if (zoneChoice.zone == IslandZone::Pacific) {
        setenv("TZ", kWorldTimeZone, 1);
    } else if (zoneChoice.userHadTz) {
        setenv("TZ", zoneChoice.userTz.c_str(), 1);
    } else {
        unsetenv("TZ");  // the system's zone (/etc/localtime)
    }
    tzset();
}

void SleepMs(unsigned ms) {
    if (virtualClock.active || ms == 0) return;
    // nanosleep needs the nanoseconds below one billion, hence the split: 1500 ms becomes 1 s and
    // 500000000 ns.
    timespec wait{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    nanosleep(&wait, nullptr);  // EINTR: a stop signal ends the wait early, as intended
}

}  // namespace kelvo::win
