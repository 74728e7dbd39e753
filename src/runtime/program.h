// The windowed program: process entry, the command line, the window and the
// engine, the drawing installed, then the start-up and the main loop.
#pragma once
#include <string>

namespace kelvo {

// Process entry: start-up, then the main loop. Returns only when start-up fails
// or after a crash; an orderly end goes through Quit, which ends the process.
int WinMain(int argc, char** argv);

// The command-line words: "debug", "/s" and "data", found anywhere in the
// line as exact, case-sensitive substrings.
void ReadCommandLine(const std::string& commandLine);

// The arguments joined with single blanks, as one command line.
std::string JoinCommandLine(int argc, char** argv);

}  // namespace kelvo
