// Running one of the project's programs from a test through the shell, as a
// user would, and collecting what it prints.
#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace kelvo::test {

struct CommandResult {
    int status = -1;     // the exit code; -1 when the command did not exit normally
    std::string output;  // its standard output (add " 2>&1" to the command for both)
};

inline CommandResult RunShellCommand(const std::string& command) {
    CommandResult result;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.output.append(buffer, got);
    const int raw = pclose(pipe);
    result.status = raw >= 0 && WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

}  // namespace kelvo::test
