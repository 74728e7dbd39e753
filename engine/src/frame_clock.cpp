#include "frame_clock.h"

#include <algorithm>

#include "qx/qx.h"

namespace kelvo::qx {
namespace {

// Weight of the newest frame in the running average (about a third of a second at 30 fps).
constexpr float kSmoothing = 0.1f;
// A frame longer than this is a stall (loading, a dragged window), not a rate.
constexpr float kLongestFrameMs = 1000.0f;

FrameClock g_clock;

}  // namespace

void FrameClock::NoteFlip(std::uint64_t nowMs) {
    if (flips_ > 0) {
        const float frameMs = std::clamp(static_cast<float>(nowMs - last_), 1.0f, kLongestFrameMs);
        // The first measured frames set the average outright instead of easing out of the assumption.
        averageMs_ = flips_ <= kFramesBeforeMeasuring
                         ? (averageMs_ * static_cast<float>(flips_ - 1) + frameMs) / static_cast<float>(flips_)
                         : averageMs_ + (frameMs - averageMs_) * kSmoothing;
    }
    last_ = nowMs;
    ++flips_;
}

float FrameClock::FramesPerSecond() const {
    if (flips_ <= kFramesBeforeMeasuring) return kAssumedFramesPerSecond;
    return 1000.0f / averageMs_;
}

void NoteFrameShown(std::uint64_t nowMs) {
    g_clock.NoteFlip(nowMs);
}
void ResetFrameClock() {
    g_clock = FrameClock{};
}

}  // namespace kelvo::qx

extern "C" QX_EXPORT float QX_FPS(void) {
    return kelvo::qx::g_clock.FramesPerSecond();
}
