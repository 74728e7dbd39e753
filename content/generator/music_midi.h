// A small Standard MIDI File writer: one tempo, General MIDI programs and
// controllers, notes, and the end of each track. Events are collected with
// absolute times and written sorted, so a tune can be added part by part.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kelvo::content {

class MidiTrack {
public:
    // Meta events; the tempo is microseconds per quarter note.
    void Name(const std::string& text);
    void Tempo(uint32_t tick, uint32_t microsPerQuarter);
    void TimeSignature(uint32_t tick, int beatsPerBar, int beatUnitPower);

    // Channel events; `channel` is 0..15 (9 is General MIDI percussion).
    void Program(uint32_t tick, int channel, int program);
    void Controller(uint32_t tick, int channel, int controller, int value);
    // A note from `tick` for `length` ticks (at least 1).
    void Note(uint32_t tick, uint32_t length, int channel, int key, int velocity);

    // The track chunk ("MTrk"), ending at `endTick`. Notes that would sound
    // past it are cut there (and dropped when they would start there), so
    // nothing hangs when the sequencer loops.
    std::vector<uint8_t> Chunk(uint32_t endTick) const;

private:
    struct SetUp {
        uint32_t tick;
        std::vector<uint8_t> bytes;
    };
    struct NoteSpan {
        uint32_t tick, length;
        uint8_t channel, key, velocity;
    };

    std::vector<SetUp> setUps_;
    std::vector<NoteSpan> notes_;
};

// A format 1 file of the given tracks (the first one conventionally holding
// the tempo), all ending at `endTick`.
std::vector<uint8_t> MidiFileBytes(int ticksPerQuarter, const std::vector<MidiTrack>& tracks, uint32_t endTick);

}  // namespace kelvo::content
