// The MIDI sequencer as the program uses it: one record per opened track,
// with the operations of a classic sequencer device. The engine synthesises
// the music (docs/sound.md); the record keeps the track the engine gave, the
// result of the last operation, where playing starts and the track's length.
#pragma once

namespace kelvo {

// Results of the operations (`LastError`).
inline constexpr int kMidiOk = 0;
inline constexpr int kMidiOpenFailed = 1;
inline constexpr int kMidiPlayFailed = 2;

struct MidiPlayer {
    int DeviceId = 0;  // the engine's track; 0 when opening failed
    int LastError = kMidiOk;
    int PlayFrom = 0;     // ticks from the track's start
    int TrackLength = 0;  // ticks

    // Opens the MIDI file (a plain file name: a bank entry is extracted first).
    void Open(const char* file);
    // Stops the track and releases it.
    void Close();
    // Plays from PlayFrom; a failure closes the track again.
    void Play();
    void Rewind();
    // True once the track has played to its end.
    bool AtEnd() const;
    // Volume of each channel, 0..100.
    void SetVolume(int left, int right);
};

}  // namespace kelvo
