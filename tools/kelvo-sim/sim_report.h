// What kelvo-sim reports: one line per simulated minute with every
// character's room, position, walk state and running script, and a JSON
// summary of the run.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "sim_wander.h"

namespace kelvo::sim {

struct ActorTally {
    double distance = 0.0;  // walked, in world units
    int roomChanges = 0;
    int lastRoom = 0;
    float lastX = 0.0f;
    float lastZ = 0.0f;
};

class SimReport {
public:
    // Remembers where every character starts.
    void Begin();
    // After every pass: distances and room changes.
    void AfterPass();
    // "HH:MM" of the island clock, then one field per character.
    std::string MinuteLine(const std::string& clock) const;
    // The summary; ticks per second is the logic ticks run divided by the wall
    // time. With a wanderer, each character also gets the figures of its walks.
    std::string SummaryJson(long long ticks, double wallSeconds, const Wanderer* wanderer = nullptr) const;

    const std::vector<ActorTally>& tallies() const { return tallies_; }

    // --speech: a line said by object objnr, printed as "HH:MM NAME: text";
    // the summary then gives each character's count of lines said.
    std::string SpeechLine(const std::string& clock, int objnr, const std::string& shown);

private:
    std::vector<ActorTally> tallies_;  // by actor slot; 0 unused
    std::vector<int> linesSaid_;       // by actor slot, while speech is counted
};

}  // namespace kelvo::sim
