// A quick read of a Standard MIDI File before it plays: its length in ticks
// and the instruments it chooses, so that the synthesiser can load their
// samples before the first note instead of in the middle of the audio.
#pragma once
#include <cstdint>
#include <vector>

namespace kelvo::qx {

struct ProgramChoice {
    int channel = 0;  // 0..15
    int bank = 0;     // 128 on the percussion channel
    int program = 0;  // 0..127
};

struct MidiSummary {
    bool valid = false;
    int endTick = 0;                      // the last track's end, in the file's ticks
    std::vector<ProgramChoice> programs;  // each distinct choice once, in file order
};

// Reads the header and every track chunk. A file that is not a Standard MIDI
// File, or whose chunks run past its end, is not valid.
MidiSummary ScanMidi(const std::vector<std::uint8_t>& bytes);

}  // namespace kelvo::qx
