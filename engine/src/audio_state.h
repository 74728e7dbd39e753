// The engine's sound as one state: the audio device, the mixer it pulls
// from, the sound slots and the music. The audio thread mixes while holding
// the device's lock; every call that changes the mixer or the music takes the
// lock too (WithAudio).
#pragma once
#include <SDL.h>

#include <array>
#include <cstdio>
#include <string>

#include "music_synth.h"
#include "sound_mixer.h"
#include "sound_slots.h"

namespace kelvo::qx {

struct SoundSlot {
    SampleBuffer samples;
    std::string name;
    bool positioned = false;
    int volume = 100;
};

struct Audio {
    Audio() = default;
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    // A program that ends without QA_Exit still has the audio thread pulling
    // from the mixer and the music: stop it before they are destroyed.
    ~Audio() {
        if (device) SDL_CloseAudioDevice(device);
    }

    bool subsystem = false;  // we hold a reference on SDL's audio subsystem
    bool dummyInit = false;  // we started the dummy driver ourselves
    SDL_AudioDeviceID device = 0;
    // Recording in place of a device: the mix goes to this file as QA_Advance asks.
    std::string capturePath;
    std::FILE* capture = nullptr;
    long long capturedFrames = 0;
    long long capturedMs = 0;
    SoundMixer mixer;
    MusicSynth music;
    std::array<SoundSlot, kSoundSlots> slots{};
};

Audio& TheAudio();

// Runs f with the audio thread held off the mixer and the music.
template <typename F>
void WithAudio(F&& f) {
    Audio& audio = TheAudio();
    if (audio.device) SDL_LockAudioDevice(audio.device);
    f(audio);
    if (audio.device) SDL_UnlockAudioDevice(audio.device);
}

}  // namespace kelvo::qx
