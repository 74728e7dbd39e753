// Process entry, ordered start-up, the main loop and run modes.
#pragma once

namespace kelvo {

// Process entry: start-up, then the main loop. Returns only when start-up fails
// or after a crash; an orderly end goes through Quit, which ends the process.
int WinMain(int argc, char** argv);

}  // namespace kelvo
