// Encounters and blocked lines: two actors that meet while walking may start
// an encounter activity together, and an actor that finds another in its way
// now and then says something about it.
#pragma once

namespace kelvo {

inline constexpr float kEncounterRange = 200.0f;
inline constexpr int kEncounterCooldownUnit = 1800;  // frames; the cooldown is 3 to 10 of them

// The scheduler's choice of an encounter activity for a with b as partner:
// the number of candidates found, 0 when nothing started.
int StartEncounter(int a, int b);

// Looks for an actor to meet near (nx, nz) and starts the encounter.
void TryEncounter(int actindex, float nx, float nz);
// a finds b in its way: the lines they may say.
void SayBlockedLine(int a, int b);

}  // namespace kelvo
