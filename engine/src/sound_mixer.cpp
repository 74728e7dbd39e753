#include "sound_mixer.h"

#include <algorithm>

namespace kelvo::qx {

void SoundMixer::Play(int slot, SampleBuffer samples, float gain) {
    if (!samples || samples->empty()) return;
    if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
    voices_.push_back(Voice{slot, std::move(samples), 0, std::clamp(gain, 0.0f, 1.0f)});
}

void SoundMixer::StopSlot(int slot) {
    std::erase_if(voices_, [slot](const Voice& voice) { return voice.slot == slot; });
}

void SoundMixer::StopAll() {
    voices_.clear();
}

void SoundMixer::Mix(float* out, int frames) {
    const size_t count = static_cast<size_t>(std::max(frames, 0)) * kMixChannels;
    std::fill(out, out + count, 0.0f);
    for (Voice& voice : voices_) {
        const std::vector<float>& samples = *voice.samples;
        const size_t take = std::min(count, samples.size() - voice.position);
        for (size_t i = 0; i < take; ++i) out[i] += samples[voice.position + i] * voice.gain;
        voice.position += take;
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.position >= voice.samples->size(); });
    // Overlapping loud sounds would wrap around in the device's integer format.
    for (size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace kelvo::qx
