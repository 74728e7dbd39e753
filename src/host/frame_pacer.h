// Pacing the frames: at most a given number per second, the rest of each
// frame's time spent asleep instead of drawing frames nobody needs (a screen
// saver would otherwise keep a core busy). The logic tick does not depend on
// it: the main loop turns whatever time passed into 33 ms ticks.
#pragma once

namespace kelvo::win {

class FramePacer {
public:
    // 0 frames per second: no pacing.
    explicit FramePacer(int framesPerSecond = 0);

    // How long to wait at `now` (host clock milliseconds) before the next
    // frame may start; moves the schedule on by one frame. A late frame
    // starts a new schedule from now instead of hurrying to catch up.
    unsigned DelayBefore(unsigned now);

    // DelayBefore on the host clock, then sleeps that long (SleepMs).
    void Pace();

    int FramesPerSecond() const { return framesPerSecond_; }

private:
    int framesPerSecond_ = 0;
    bool started_ = false;
    unsigned nextDue_ = 0;
    unsigned fraction_ = 0;  // thousandths of a millisecond times fps, carried between frames
};

}  // namespace kelvo::win
