// The wander soak of kelvo-sim: every present character, whenever it is not
// walking, walks to a random object it can reach (in its room or through a
// door), and the runner watches the walks: how many start, arrive, are given
// up or cut short, how long a walker goes without progress, and whether every
// character stands inside a walkable area at every simulated minute.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

namespace kelvo::sim {

// A walk that makes no progress for this long is given up (and fails the run).
inline constexpr int kGiveUpTicks = 60 * 1000 / 33;  // one simulated minute of 33 ms ticks
// Picks tried per character and pass before it waits for the next pass.
inline constexpr int kPicksPerPass = 4;
// How far off the walkable areas a walker may be at a minute check. Areas end
// at the portal corners that straightened paths run through, walkers turn in
// arcs round those corners, and one actor pushes another onto a ring of 48
// round itself; where there is no wall (outdoors, or in the room not loaded)
// nothing keeps the body inside. A character standing still must be inside.
inline constexpr float kWalkingSlack = 60.0f;

struct WanderTally {
    int walksStarted = 0;
    int walksCompleted = 0;    // ended at their last waypoint
    int walksGivenUp = 0;      // no progress for kGiveUpTicks: stopped by the runner
    int walksInterrupted = 0;  // stopped by the program before their end (a scene, an encounter)
    int noPath = 0;            // picks the path finder found no way to
    int areaViolations = 0;    // minute checks that found the character off the walkable areas
    long long longestStuckTicks = 0;
    float farthestOff = 0.0f;  // the farthest a minute check found it off every area

    // The walk under way.
    bool walking = false;
    int target = 0;          // destination object
    int lastStep = 0;        // waypoint reached at the last progress
    float bestDistance = 0;  // closest to the current segment end so far
    long long progressTick = 0;
};

class Wanderer {
public:
    // Takes the characters off their scripts and the scheduler: in the soak
    // only the runner sends them anywhere. Call after the world has started.
    void Begin();
    // After every pass: notes ended walks, measures progress, gives up walks
    // without progress and sends every character that stands still on a new
    // walk. `tick` counts the logic ticks run so far.
    void AfterPass(long long tick);
    // The minute check: one text per character that stands still outside
    // every walkable area of its room, or walks more than kWalkingSlack off
    // them (empty when all are where they may be).
    std::vector<std::string> CheckAreas();
    // Whether every invariant held so far.
    bool Healthy() const;

    const std::vector<WanderTally>& tallies() const { return tallies_; }

private:
    void StartWalk(int actindex, long long tick);
    void WatchWalk(int actindex, long long tick);

    std::vector<WanderTally> tallies_;  // by actor slot; 0 unused
    std::vector<int> targets_;          // objects a walk may go to
};

// How far (x, y, z) lies off the walkable areas of the room: 0 inside an area
// box whose floor is within 200 of y, or whose height stands for any height;
// else the distance to the nearest such box (a large value when there is none).
float DistanceOffAreas(int room, float x, float y, float z);

}  // namespace kelvo::sim
