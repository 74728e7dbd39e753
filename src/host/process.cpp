#include "host/process.h"

#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <cstdio>
#include <string>

extern char** environ;

namespace kelvo::win {

std::string ExecutableDirectory() {
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return "./";
    const std::string exe(path, static_cast<std::size_t>(length));
    const std::size_t slash = exe.rfind('/');
    return slash == std::string::npos ? std::string("./") : exe.substr(0, slash + 1);
}

bool StartDetached(const std::string& path, const char* programName) {
    // The caller ends right after starting the tool and never waits for it:
    // ignoring SIGCHLD lets the system reap the child, so no zombie is left
    // behind should the caller live on for a while.
    signal(SIGCHLD, SIG_IGN);

    // The tool itself starts with the ordinary disposition of SIGCHLD.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGCHLD);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    std::string argv0 = programName;
    char* argv[] = {argv0.data(), nullptr};
    pid_t child = 0;
    const int result = posix_spawn(&child, path.c_str(), nullptr, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    return result == 0;
}

bool StartConfigTool() {
    return StartDetached(ExecutableDirectory() + "kelvo-config", "kelvo-config");
}

void ExitProcess(int code) {
    std::fflush(nullptr);
    _exit(code);
}

}  // namespace kelvo::win
