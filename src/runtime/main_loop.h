// Process entry, ordered start-up, the main loop and run modes.
#pragma once
#include <string>

#include "core/random.h"

namespace kelvo {

// Process entry: start-up, then the main loop. Returns only when start-up fails
// or after a crash; an orderly end goes through Quit, which ends the process.
int WinMain(int argc, char** argv);

// The command-line words: "debug", "/s" and "data", found anywhere in the
// line as exact, case-sensitive substrings.
void ReadCommandLine(const std::string& commandLine);

// The arguments joined with single blanks, as one command line.
std::string JoinCommandLine(int argc, char** argv);

void Initialize();
void InitializeHabi();
void FrameUpdate();

// One main-loop pass.
void MainLoopPass();
// Cleared by headless runs (kelvo-sim): the passes move the world without
// drawing or flipping a frame.
inline bool DrawingEnabled = true;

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

// Rnd(n): 1 + (generator value modulo n), 0 when n is 0.
}  // namespace kelvo
