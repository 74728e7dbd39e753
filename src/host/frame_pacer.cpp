#include "host/frame_pacer.h"

#include <cstdint>

#include "host/clock.h"

namespace kelvo::win {

FramePacer::FramePacer(int framesPerSecond) : framesPerSecond_(framesPerSecond > 0 ? framesPerSecond : 0) {}

unsigned FramePacer::DelayBefore(unsigned now) {
    if (framesPerSecond_ == 0) return 0;
    const auto fps = static_cast<unsigned>(framesPerSecond_);
    // 1000 / fps milliseconds per frame, the remainder carried so 30 fps is 33, 33, 34...
    fraction_ += 1000;
    const unsigned step = fraction_ / fps;
    fraction_ %= fps;

    // The host clock wraps like a 32-bit counter: compare through the signed difference.
    const auto ahead = static_cast<std::int32_t>(nextDue_ - now);
    if (!started_ || ahead <= 0) {
        started_ = true;
        nextDue_ = now + step;
        return 0;
    }
    const auto delay = static_cast<unsigned>(ahead);
    nextDue_ += step;
    return delay;
}

void FramePacer::Pace() {
    if (const unsigned delay = DelayBefore(timeGetTime())) SleepMs(delay);
}

}  // namespace kelvo::win
