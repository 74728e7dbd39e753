/*
 * Voices sit in one vector in the order they started. Play appends to it and the Stop calls remove
 * from it. Mix adds each voice's next samples to a zeroed buffer, drops the finished voices, adds
 * the stream and clamps the sum last.
 */
#include "sound_mixer.h"

#include <algorithm>

namespace kelvo::qx {

void SoundMixer::Play(int slot, SampleBuffer samples, float leftGain, float rightGain) {
    if (!samples || samples->empty()) return;
    // Appending and order-keeping removal leave the oldest voice at the front.
    if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
    voices_.push_back(
        Voice{slot, std::move(samples), 0, std::clamp(leftGain, 0.0f, 1.0f), std::clamp(rightGain, 0.0f, 1.0f)});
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
        // Samples alternate left, right (position and count are always even).
        for (size_t i = 0; i < take; i += 2) {
            out[i] += samples[voice.position + i] * voice.left;
            out[i + 1] += samples[voice.position + i + 1] * voice.right;
        }
        voice.position += take;
    }
    // Dropping finished voices keeps position below the sample count, so the unsigned subtraction
    // for take cannot wrap on the next call.
    std::erase_if(voices_, [](const Voice& voice) { return voice.position >= voice.samples->size(); });
    if (stream_) stream_->AddTo(out, std::max(frames, 0));
    // Overlapping loud sounds would wrap around in the device's integer format.
    for (size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace kelvo::qx
