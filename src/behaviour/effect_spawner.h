// The effect spawner: one particle of a kind into the particle table, with the
// kind's starting motion, size and life.
#pragma once

namespace kelvo {

struct ParticleSpawn {
    int Kind = 0;
    int Owner = 0;        // 0 = none; a spawn for an owner that has its quota live is dropped
    int Material = 0;     // engine material number
    int MaxPerOwner = 0;  // ignored for owner 0
    float X = 0, Y = 0, Z = 0;
    float Size = 0;  // the kinds that take their size from the caller (2, 5, 6, 7, 8)
    float Radius = 0;
    bool UseTiming = false;  // take Life and the delay below instead of the kind's own
    int Life = 0;
    int DelayBase = 0;
    int DelayRange = 0;
};

// Kinds 9, 10 and those outside 1..13 spawn nothing; a firefly only at sunset
// and night. The entry taken is the last free one; a full table gives up
// entry 0. Returns the entry, or -1 when nothing was spawned.
int SpawnParticle(const ParticleSpawn& spawn);

// True for the kinds that light their surroundings while they live.
bool ParticleGlows(int kind);

// Fireflies are awake (moved and drawn) at sunset and night only.
bool FirefliesAwake();

}  // namespace kelvo
