/*
 * Advances one shared 32-bit state per draw, so equal seeds repeat the same sequence.
 */
#include "host/random.h"

#include <cstdint>

#include "host/env_values.h"

namespace kelvo::win {

namespace {
std::uint32_t state = 1;
}

void SeedRandom(unsigned seed) {
    state = seed;
}

int RandomValue() {
    // Unsigned arithmetic wraps modulo 2^32. From state 1 this gives 2745024, whose upper half
    // yields 41.
    state = state * 214013u + 2531011u;
    return static_cast<int>((state >> 16) & 0x7FFF);
}

unsigned StartupSeed(unsigned calendarTime) {
    const std::optional<std::uint64_t> seed =
        EnvWholeNumber("KELVO_SEED", 0, UINT32_MAX, "a whole decimal number from 0 to 4294967295", "the calendar time");
    return seed ? static_cast<unsigned>(*seed) : calendarTime;
}

}  // namespace kelvo::win
