// What the tests look for in a read MIDI file: the notes as spans, the tempo,
// the bar length and the problems a looping sequencer would trip over.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "midi_reader.h"

namespace kelvo::test {

struct PlayedNote {
    int track, channel, key, velocity;
    uint32_t start, end;
};

struct MusicSummary {
    std::vector<PlayedNote> notes;
    std::vector<std::string> problems;  // hanging, doubled or unmatched notes, notes before a program
    std::vector<uint32_t> tempos;       // microseconds per quarter, every tempo event
    uint32_t firstTempoTick = 0;
    uint32_t barTicks = 0;  // from the time signature (4/4 when there is none)
    uint32_t endTick = 0;   // the latest end of track
    double Seconds(int division) const;
};

MusicSummary Summarise(const MidiFileData& file);

}  // namespace kelvo::test
