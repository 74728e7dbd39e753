/*
 * Works out from a hash of day number and seed whether and when a shower falls, and joins it with
 * a random drizzle to set Raining.
 */
#include "behaviour/weather.h"

#include <cstdint>

#include "core/random.h"
#include "core/render_state.h"
#include "world/day_clock.h"

namespace kelvo {
namespace {

// One day in three has a shower.
constexpr unsigned kShowerOneIn = 3;
constexpr int kEarliestHour = 13;
constexpr int kStartHours = 4;  // starts between 13:00 and 16:50
constexpr int kMinutes = 50;
// Besides the showers, a passing drizzle: one refresh in fifteen.
constexpr int kDrizzleOneIn = 15;

std::uint32_t Mix(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

}  // namespace

ShowerTime ShowerOfDay(int dayNr, unsigned seed) {
    const std::uint32_t h = Mix(static_cast<std::uint32_t>(dayNr) * 0x9e3779b9U ^ Mix(seed));
    ShowerTime shower;
    if (h % kShowerOneIn != 0) return shower;
    shower.Today = true;
    // Different bits of the hash pick the hour and the tens of minutes. The latest start, 16:50,
    // is minute 1010 and ends at 1060, so a shower stays within its day.
    const int hour = kEarliestHour + static_cast<int>((h >> 8) % kStartHours);
    const int tens = static_cast<int>((h >> 16) % 6);
    shower.StartMinute = hour * 60 + tens * 10;
    shower.Minutes = kMinutes;
    return shower;
}

bool ShowerAt(int dayNr, int minuteOfDay, unsigned seed) {
    const ShowerTime s = ShowerOfDay(dayNr, seed);
    return s.Today && minuteOfDay >= s.StartMinute && minuteOfDay < s.StartMinute + s.Minutes;
}

void UpdateWeather() {
    // Drawn before the shower test, so each refresh takes one Rnd value, shower or not.
    const bool drizzle = Rnd(kDrizzleOneIn) == 1;
    Raining = drizzle || ShowerAt(DayNr, NowTm.tm_hour * 60 + NowTm.tm_min, WeatherSeed);
}

}  // namespace kelvo
