// Background music: a Standard MIDI File played by FluidSynth with a General
// MIDI sound font, rendered into the mix by the audio thread. One track at a
// time: a track that is closed fades out over 20 ms (no click), then its
// notes are cut and its reverb runs down unheard before the next track
// starts, so two never sound together. The caller serialises access (the
// audio device's lock).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <fluidsynth.h>

#include "midi_scan.h"
#include "sound_mixer.h"

namespace kelvo::qx {

// The sound font: the file named by the environment variable QX_SOUNDFONT
// when it exists, else the first General MIDI font of the usual Debian places;
// "" when there is none.
std::string FindSoundFont();

class MusicSynth : public StreamSource {
public:
    MusicSynth() = default;
    MusicSynth(const MusicSynth&) = delete;
    MusicSynth& operator=(const MusicSynth&) = delete;
    ~MusicSynth() override;

    // Makes the synthesiser and loads the sound font the first time; false
    // when either cannot be had (the music then stays silent).
    bool Start();
    // A new track from a file's bytes (replacing the open one): its number
    // (1, 2, ...), or 0 when the bytes are no MIDI file or there is no
    // synthesiser. The instruments it uses are loaded now.
    int Open(std::vector<std::uint8_t> bytes);
    void Close(int track);
    // Starts the track from a tick (again from there when it played before).
    bool Play(int track, int fromTick);
    // Where the track is, in ticks; its length once it has played to the end.
    int Position(int track) const;
    int Length(int track) const;
    // Volume of each channel, 0..100.
    void SetVolume(int track, int left, int right);
    // Drops the track and the synthesiser (the engine's sound shuts down).
    void Shutdown();

    void AddTo(float* out, int frames) override;

private:
    struct Track {
        int number = 0;
        std::vector<std::uint8_t> bytes;
        MidiSummary summary;
        fluid_player_t* player = nullptr;
        bool startPending = false;
        int from = 0;
        float left = 1.0f, right = 1.0f;
    };
    void StartPlayer(Track& track);
    void DropPlayer(Track& track);
    // Adds `frames` of the synthesiser's sound into out (nullptr: renders it
    // unheard), fading from one gain factor to another; returns the peak of
    // the sound before the gains.
    float Render(float* out, int frames, float leftGain, float rightGain, float fadeFrom, float fadeTo);

    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    int font_ = -1;
    bool failed_ = false;
    std::optional<Track> track_;
    int nextNumber_ = 1;
    // A closed track's sound fading out: frames left, and its volumes.
    int fadeLeft_ = 0;
    float fadeLeftGain_ = 0.0f, fadeRightGain_ = 0.0f;
    // After the fade: frames left of running the reverb down unheard.
    int drainLeft_ = 0;
    std::vector<float> left_, right_;
};

}  // namespace kelvo::qx
