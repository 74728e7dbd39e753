// The program's random-number generator: a linear congruential generator with
// the classic C library constants, giving 0..32767. Seeded once at start-up
// with the calendar time, or with KELVO_SEED when that is set.
#pragma once

namespace kelvo::win {

void SeedRandom(unsigned seed);
// 0..32767
int RandomValue();
// Start-up seeding: KELVO_SEED when set, otherwise the given calendar time.
unsigned StartupSeed(unsigned calendarTime);

}  // namespace kelvo::win
