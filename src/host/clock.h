// Time as the program sees it: the millisecond clock and calendar time.
// By default both are real. With KELVO_CLOCK=virtual both run on a virtual
// clock that advances KELVO_STEP_MS (default 33) per main-loop pass and starts
// at KELVO_START ("YYYY-MM-DD HH:MM", local time), so tests and automation see
// the same world every run.
#pragma once
#include <ctime>
#include <cstdint>

namespace kelvo::win {

// The world keeps US Pacific time: start-up puts this into TZ (InitTime), and
// KELVO_START is read in this zone so that "08:00" means eight in the morning
// on the island whatever the machine's own zone is.
inline constexpr char kWorldTimeZone[] = "PST8PDT";

// Which zone the island keeps: the fixed Pacific zone (the default), or the
// user's own zone (the time zone setting), as TZ said when the program started.
enum class IslandZone { Pacific, User };
void ChooseIslandZone(IslandZone zone);
IslandZone ChosenIslandZone();
// Test hook: back to Pacific, and TZ is read afresh as the user's zone.
void ForgetIslandZone();

// Local times from here on are the world's time: Pacific wherever the machine
// is, or the user's own zone when chosen. InitTime does this too; the run
// record's start line, written before it, calls it so that both lines of the
// record use the same zone.
void UseWorldTimeZone();

// Sleeps on the real clock (a signal ends it early); on the virtual clock
// nothing waits, the clock moves by its step per pass.
void SleepMs(unsigned ms);

// Milliseconds since an arbitrary origin; wraps like a 32-bit counter.
unsigned timeGetTime();

// Calendar time (seconds since the epoch).
std::time_t CalendarTime();

// Local broken-down time of a calendar time (thread-unsafe caller buffers avoided).
std::tm LocalTime(std::time_t t);

// Reads KELVO_CLOCK, KELVO_STEP_MS and KELVO_START. Called once at start-up.
void ConfigureClock();

bool ClockIsVirtual();

// One main-loop pass has ended: the virtual clock moves on by its step.
void ClockPass();

// Test hooks: put the clock in virtual mode at a given millisecond count and
// calendar start, and move it by hand.
void SetVirtualClock(unsigned ms, std::time_t calendarStart, unsigned stepMs);
void AdvanceVirtualClock(unsigned ms);
void UseRealClock();

// "YYYY-MM-DD HH:MM" in kWorldTimeZone -> calendar time; false when malformed.
bool ParseStartText(const char* text, std::time_t& out);

}  // namespace kelvo::win
