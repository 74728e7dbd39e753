// The QA_ calls: sound slots and an SDL audio device mixing them. A machine
// without a sound device runs on SDL's "dummy" driver: everything works and
// nothing is heard.
#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "alsa_quiet.h"
#include "audio_state.h"
#include "engine_log.h"
#include "qx/qx.h"
#include "scene_state.h"
#include "sound_position.h"

namespace kelvo::qx {

Audio& TheAudio() {
    static Audio audio;
    return audio;
}

namespace {

Audio& g_audio = TheAudio();

void MixCallback(void* /*userdata*/, Uint8* stream, int bytes) {
    g_audio.mixer.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float) * kMixChannels));
}

// Runs f with the audio thread held off the mixer.
template <typename F>
void WithMixer(F&& f) {
    WithAudio([&f](Audio& audio) { f(audio.mixer); });
}

SDL_AudioDeviceID OpenDevice(int setting) {
    SDL_AudioSpec want{};
    want.freq = kMixRate;
    want.format = AUDIO_F32SYS;
    want.channels = kMixChannels;
    want.samples = 1024;
    want.callback = MixCallback;
    SDL_AudioSpec have{};
    const char* name = nullptr;
    if (setting >= 1 && setting <= SDL_GetNumAudioDevices(0)) name = SDL_GetAudioDeviceName(setting - 1, 0);
    // No allowed changes: SDL converts from our mix format to whatever the device wants.
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(name, 0, &want, &have, 0);
    if (!device && name) device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    return device;
}

bool ValidSlot(int slot) {
    return slot >= 0 && slot < kSoundSlots;
}

}  // namespace

bool DecodeWav(SDL_RWops* stream, std::vector<float>& mixFormat) {
    if (!stream) return false;
    SDL_AudioSpec wavFormat{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(stream, 1, &wavFormat, &data, &length)) return false;
    SDL_AudioCVT convert{};
    if (SDL_BuildAudioCVT(&convert, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS, kMixChannels,
                          kMixRate) < 0) {
        SDL_FreeWAV(data);
        return false;
    }
    std::vector<Uint8> work(static_cast<size_t>(length) * static_cast<size_t>(std::max(convert.len_mult, 1)));
    std::memcpy(work.data(), data, length);
    SDL_FreeWAV(data);
    convert.buf = work.data();
    convert.len = static_cast<int>(length);
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) return false;
    const size_t bytes = convert.needed ? static_cast<size_t>(convert.len_cvt) : length;
    const size_t frames = bytes / (sizeof(float) * kMixChannels);
    mixFormat.resize(frames * kMixChannels);
    std::memcpy(mixFormat.data(), work.data(), mixFormat.size() * sizeof(float));
    return frames > 0;
}

}  // namespace kelvo::qx

using namespace kelvo::qx;

extern "C" {

QX_EXPORT int QA_CaptureTo(const char* file) {
    if (g_audio.device || g_audio.capture || !file || !*file) return 0;
    g_audio.capturePath = file;
    return 1;
}

QX_EXPORT void QA_Advance(int milliseconds) {
    if (!g_audio.capture || milliseconds <= 0) return;
    // Whole frames for the time so far, so that no rounding drifts over a long run.
    g_audio.capturedMs += milliseconds;
    const long long due = g_audio.capturedMs * kMixRate / 1000 - g_audio.capturedFrames;
    std::vector<float> block(static_cast<size_t>(kMixChannels) * 1024);
    for (long long left = due; left > 0;) {
        const int frames = static_cast<int>(std::min<long long>(left, 1024));
        g_audio.mixer.Mix(block.data(), frames);
        std::fwrite(block.data(), sizeof(float) * kMixChannels, static_cast<size_t>(frames), g_audio.capture);
        left -= frames;
    }
    g_audio.capturedFrames += due;
}

QX_EXPORT int QA_Init(void* window, int device) {
    (void)window;  // sound does not follow a window here
    if (g_audio.device || g_audio.capture || device < 0) return 1;
    if (!g_audio.capturePath.empty()) {
        g_audio.capture = std::fopen(g_audio.capturePath.c_str(), "wb");
        if (!g_audio.capture) ReportOnce("cannot write the sound recording " + g_audio.capturePath);
        g_audio.capturedFrames = g_audio.capturedMs = 0;
        g_audio.mixer.SetStream(&g_audio.music);
        return 1;
    }
    QuietAlsaErrors();
    if (!g_audio.subsystem && !g_audio.dummyInit) g_audio.subsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (g_audio.subsystem) g_audio.device = OpenDevice(device);
    if (!g_audio.device) {
        ReportOnce(std::string("no sound device, playing silently: ") + SDL_GetError());
        // Replaces whatever driver failed; SDL's own quit of the subsystem ends it as well.
        if (SDL_AudioInit("dummy") == 0) {
            g_audio.dummyInit = !g_audio.subsystem;
            g_audio.device = OpenDevice(0);
        }
    }
    g_audio.mixer.SetStream(&g_audio.music);
    if (g_audio.device) SDL_PauseAudioDevice(g_audio.device, 0);
    // Without even the dummy driver the slots still load and play into nothing.
    return 1;
}

QX_EXPORT void QA_Exit(void) {
    if (g_audio.device) SDL_CloseAudioDevice(g_audio.device);
    g_audio.device = 0;
    if (g_audio.capture) std::fclose(g_audio.capture);
    g_audio.capture = nullptr;
    g_audio.capturePath.clear();
    g_audio.mixer.StopAll();
    g_audio.music.Shutdown();
    for (SoundSlot& slot : g_audio.slots) slot = SoundSlot{};
    if (g_audio.subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (g_audio.dummyInit) SDL_AudioQuit();
    g_audio.subsystem = g_audio.dummyInit = false;
}

QX_EXPORT int QA_LoadSound(int slot, const char* file, const char* name, int positioned) {
    if (!ValidSlot(slot) || !file || !*file) return 0;
    // The program hands the name of a file it has already resolved (extracted from a bank).
    auto samples = std::make_shared<std::vector<float>>();
    if (!DecodeWav(SDL_RWFromFile(file, "rb"), *samples)) {
        ReportOnce(std::string("sound not readable: ") + file);
        return 0;
    }
    WithMixer([slot](SoundMixer& mixer) { mixer.StopSlot(slot); });
    SoundSlot& target = g_audio.slots[static_cast<size_t>(slot)];
    target.samples = std::move(samples);
    target.name = name ? name : "";
    target.positioned = positioned != 0;
    return 1;
}

QX_EXPORT void QA_FreeSound(int slot) {
    if (!ValidSlot(slot)) return;
    WithMixer([slot](SoundMixer& mixer) { mixer.StopSlot(slot); });
    g_audio.slots[static_cast<size_t>(slot)] = SoundSlot{};
}

QX_EXPORT void QA_PlaySound(int slot, int flags) {
    (void)flags;  // always 0 from the program: play once
    if (!ValidSlot(slot)) return;
    const SoundSlot& source = g_audio.slots[static_cast<size_t>(slot)];
    if (!source.samples) return;
    const float gain = static_cast<float>(source.volume) / 100.0f;
    WithMixer([&](SoundMixer& mixer) { mixer.Play(slot, source.samples, gain); });
}

QX_EXPORT void QA_PlaySoundAt(int slot, float x, float y, float z) {
    if (!ValidSlot(slot)) return;
    const SoundSlot& source = g_audio.slots[static_cast<size_t>(slot)];
    if (!source.samples) return;
    const float gain = static_cast<float>(source.volume) / 100.0f;
    // A sound loaded without the positioned flag plays centred wherever it is.
    const StereoGain place = source.positioned ? PlaceSound(Scene().camera, x, y, z) : StereoGain{};
    WithMixer([&](SoundMixer& mixer) { mixer.Play(slot, source.samples, gain * place.left, gain * place.right); });
}

QX_EXPORT void QA_SetSoundVolume(int slot, int volume) {
    if (!ValidSlot(slot)) return;
    g_audio.slots[static_cast<size_t>(slot)].volume = std::clamp(volume, 0, 100);
}

}  // extern "C"
