// Showers: some afternoons it rains on the island for most of an hour. Which
// days and when follow from the day number and the session's seed alone, so
// a run with a fixed seed and clock meets the same shower, and a test can
// find one.
#pragma once

namespace kelvo {

struct ShowerTime {
    bool Today = false;
    int StartMinute = 0;  // minutes after midnight
    int Minutes = 0;      // how long it rains
};

// The shower of day `dayNr` for `seed` (Today false: a dry day).
ShowerTime ShowerOfDay(int dayNr, unsigned seed);
// True while that day's shower falls at `minuteOfDay`.
bool ShowerAt(int dayNr, int minuteOfDay, unsigned seed);
// The clock's refresh: `Raining` follows the shower of the current day and
// time, or a passing drizzle (one refresh in fifteen, from `Rnd`); a scene's
// weather action holds until the next refresh.
void UpdateWeather();

}  // namespace kelvo
