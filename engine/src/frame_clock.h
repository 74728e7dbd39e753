// Frames per second as the program sees them: measured between page flips and
// smoothed, so effects scaled by it (rain speed) do not jitter.
#pragma once
#include <cstdint>

namespace kelvo::qx {

// Reported until enough flips were seen to measure (and after a reset).
inline constexpr float kAssumedFramesPerSecond = 30.0f;
// Flips needed before the measurement is trusted.
inline constexpr int kFramesBeforeMeasuring = 4;

class FrameClock {
public:
    // A frame was shown at this millisecond clock reading.
    void NoteFlip(std::uint64_t nowMs);
    // Smoothed frames per second; never 0.
    float FramesPerSecond() const;

private:
    std::uint64_t last_ = 0;
    int flips_ = 0;
    float averageMs_ = 1000.0f / kAssumedFramesPerSecond;
};

void NoteFrameShown(std::uint64_t nowMs);
void ResetFrameClock();

}  // namespace kelvo::qx
