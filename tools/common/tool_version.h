// Every tool answers `TOOL --version` with its name and the project's version.
#pragma once
#include <cstdio>
#include <cstring>

namespace kelvo::tools {

// True when the first argument asks for the version, which is then printed.
inline bool AnsweredVersion(int argc, char** argv, const char* tool) {
    if (argc < 2 || std::strcmp(argv[1], "--version") != 0) return false;
    std::printf("%s %s\n", tool, KELVO_VERSION);
    return true;
}

}  // namespace kelvo::tools
