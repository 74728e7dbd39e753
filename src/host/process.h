// Starting helper programs and ending the process.
#pragma once
#include <string>

namespace kelvo::win {

// Directory of the running executable, with a trailing '/'.
std::string ExecutableDirectory();

// Starts the configuration tool (kelvo-config beside the executable) without
// waiting for it. Returns false when it could not be started.
bool StartConfigTool();

// Starts the program at path with argv[0] = programName and no other
// arguments, in the same working directory, without waiting for it.
bool StartDetached(const std::string& path, const char* programName);

// Ends the process at once with the exit code.
[[noreturn]] void ExitProcess(int code);

}  // namespace kelvo::win
