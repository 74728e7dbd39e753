#include "host/crash_guard.h"

#include <signal.h>
#include <unistd.h>

#include <cstddef>

namespace kelvo::win {

namespace {

struct GuardedSignal {
    int number;
    const char* name;
};

constexpr GuardedSignal kGuarded[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}, {SIGABRT, "SIGABRT"},
};
constexpr std::size_t kGuardedCount = sizeof kGuarded / sizeof kGuarded[0];

CrashHandler crashHandler = nullptr;
struct sigaction previousActions[kGuardedCount];
bool installed = false;
volatile sig_atomic_t handling = 0;

// The handler runs on its own stack so that a stack overflow, which leaves no
// room on the faulting stack, still reaches it.
alignas(16) char alternateStack[64 * 1024];

void RestoreDefaults() {
    for (const GuardedSignal& guarded : kGuarded) signal(guarded.number, SIG_DFL);
}

void OnFatalSignal(int number) {
    // A fault while handling a fault: the process is beyond saving.
    if (handling) _exit(1);
    handling = 1;
    // From here a fault of the signal being handled kills the process with the
    // default action rather than re-entering (it is blocked, and the kernel
    // forces the default for a blocked synchronous fault).
    RestoreDefaults();
    const char* name = "fatal signal";
    for (const GuardedSignal& guarded : kGuarded) {
        if (guarded.number == number) name = guarded.name;
    }
    if (CrashHandler handler = crashHandler) handler(name);
    _exit(1);
}

}  // namespace

void InstallCrashGuard(CrashHandler handler) {
    crashHandler = handler;
    if (installed) return;

    stack_t stack{};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    stack.ss_flags = 0;
    sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    // While one fault is handled, the other guarded signals wait.
    for (const GuardedSignal& guarded : kGuarded) sigaddset(&action.sa_mask, guarded.number);
    for (std::size_t i = 0; i < kGuardedCount; ++i) sigaction(kGuarded[i].number, &action, &previousActions[i]);
    installed = true;
}

void RemoveCrashGuard() {
    if (!installed) return;
    for (std::size_t i = 0; i < kGuardedCount; ++i) sigaction(kGuarded[i].number, &previousActions[i], nullptr);
    crashHandler = nullptr;
    installed = false;
}

}  // namespace kelvo::win
