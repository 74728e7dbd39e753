// Mixes the playing sounds into the device's buffer. Every sound is kept in
// the mix format (32-bit float, stereo, kMixRate) from the moment it is
// loaded, so the audio callback only adds. The caller serialises access: the
// audio thread mixes while the device is locked against the other calls.
#pragma once
#include <memory>
#include <vector>

namespace kelvo::qx {

inline constexpr int kMixRate = 44100;
inline constexpr int kMixChannels = 2;
// More voices than this at once: the oldest one stops for the new one.
inline constexpr size_t kMaxVoices = 32;

using SampleBuffer = std::shared_ptr<const std::vector<float>>;  // interleaved stereo frames

class SoundMixer {
public:
    void Play(int slot, SampleBuffer samples, float gain);
    // Stops every voice playing that slot's sound.
    void StopSlot(int slot);
    void StopAll();
    // Writes frames stereo frames into out (overwriting it) and advances the voices.
    void Mix(float* out, int frames);
    size_t PlayingCount() const { return voices_.size(); }

private:
    struct Voice {
        int slot;
        SampleBuffer samples;
        size_t position;  // next sample (not frame) to play
        float gain;
    };
    std::vector<Voice> voices_;
};

}  // namespace kelvo::qx
