// A strict reader of Standard MIDI Files for the tests: it checks the chunk
// structure while reading and lists every event with its absolute time, so
// the tests can look at the music the way a sequencer would.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kelvo::test {

struct MidiEvent {
    uint32_t tick = 0;
    uint8_t status = 0;         // 0xFF for meta events, else the channel message's status byte
    uint8_t metaType = 0;       // meta events only
    std::vector<uint8_t> data;  // channel message data bytes, or the meta event's body
};

struct MidiTrackData {
    std::vector<MidiEvent> events;
    uint32_t endTick = 0;  // time of the end-of-track meta event
    bool ended = false;    // the end-of-track event was present and last
};

struct MidiFileData {
    int format = -1;
    int division = 0;  // ticks per quarter note
    std::vector<MidiTrackData> tracks;
};

// Reads the whole file; false with a reason in `error` when it is malformed.
bool ReadMidi(const std::vector<uint8_t>& bytes, MidiFileData& file, std::string& error);

}  // namespace kelvo::test
