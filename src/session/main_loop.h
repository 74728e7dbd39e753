// The main loop's pass and run modes: the frame update, the cameras, the
// drawing (session/frame_drawing.h), a room change, idle handling, the tour
// and the ten-minute refresh.
#pragma once

#include "core/random.h"

namespace kelvo {

void FrameUpdate();

// One main-loop pass.
void MainLoopPass();

struct FrameTiming {
    int ticks;
    unsigned frameMs;
    float factor;
    unsigned remainder;
};
// Whole 33 ms ticks (at most 5, the remainder carried) and the clamped frame time.
FrameTiming ComputeFrameTiming(unsigned now, unsigned lastFrameTime, unsigned remainder);

// End-of-pass idle handling: heads-up display, typed line, tour start,
// view restore and tour switching.
void IdleAndTour(unsigned now);

void ViewFollow();
void RestoreView();

// Rebuilds SelectableActors and the character-icon rectangles.
void BuildSelectableActors();

}  // namespace kelvo
