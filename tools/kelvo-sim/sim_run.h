// Runs the world of a game folder without a window: the engine headless, the
// clock virtual, the random choices seeded, every pass the program's own
// frame update without drawing.
#pragma once
#include <cstdio>
#include <string>

#include "sim_options.h"

namespace kelvo::sim {

// The engine library: beside the executable, else the one this build made.
std::string SimEngineLibrary();

// Starts the world of options.game headless on the virtual clock (the folder
// becomes the working directory); 0, or the exit status of a failed start.
int StartSimWorld(const SimOptions& options, std::FILE* err);
// One pass of the main loop without drawing, then the virtual clock's step.
void SimPass();

// Starts the world, runs options.minutes of island time and reports to out;
// problems go to err. Returns the process exit status. The start-up is the
// program's own: a missing essential file ends the process as it would there.
int RunSim(const SimOptions& options, std::FILE* out, std::FILE* err);

}  // namespace kelvo::sim
