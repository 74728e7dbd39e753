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

// Sound made while mixing rather than loaded (the music): adds `frames`
// stereo frames into out.
class StreamSource {
public:
    virtual ~StreamSource() = default;
    virtual void AddTo(float* out, int frames) = 0;
};

class SoundMixer {
public:
    void Play(int slot, SampleBuffer samples, float gain) { Play(slot, std::move(samples), gain, gain); }
    // With a gain of its own for each channel (a sound placed to one side).
    void Play(int slot, SampleBuffer samples, float leftGain, float rightGain);
    // Stops every voice playing that slot's sound.
    void StopSlot(int slot);
    void StopAll();
    // The stream mixed in with the voices (nullptr: none).
    void SetStream(StreamSource* stream) { stream_ = stream; }
    // Writes frames stereo frames into out (overwriting it) and advances the
    // voices and the stream.
    void Mix(float* out, int frames);
    size_t PlayingCount() const { return voices_.size(); }

private:
    struct Voice {
        int slot;
        SampleBuffer samples;
        size_t position;  // next sample (not frame) to play
        float left, right;
    };
    std::vector<Voice> voices_;
    StreamSource* stream_ = nullptr;
};

}  // namespace kelvo::qx
