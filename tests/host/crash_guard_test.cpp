/*
 * Checks what the crash guard does with fatal signals: it calls the handler with the signal's name
 * and ends the process with status 1. Faults happen in a forked child, so the test process
 * survives to read the wait status and the marker file the handler wrote. The marker path must be
 * set before the fork, because the child works on its own copy of memory.
 */
#include "host/crash_guard.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "support/scratch_dir.h"

namespace kelvo::win {
namespace {

// A fixed array, so the handler can use the path without allocating memory.
char markerPath[4096];

// Only async-signal-safe calls: this runs inside the signal handler.
void AppendMarker(const char* text) {
    // Opened for appending, so a handler that ran twice would leave two lines and fail the
    // comparison.
    const int fd = open(markerPath, O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return;
    ssize_t ignored = write(fd, text, std::strlen(text));
    ignored = write(fd, "\n", 1);
    (void)ignored;
    close(fd);
}

void RecordingHandler(const char* what) {
    AppendMarker(what);
}

// The sanitizers are kept out of this function, as they would report the bad write themselves
// before the guard could deal with it.
__attribute__((no_sanitize("address", "undefined"))) void WriteThroughNull() {
    volatile int* volatile nowhere = nullptr;
    *nowhere = 1;
}

volatile int recursionFloor = 0;

// Each call takes at least 1 KiB of stack. The addition after the inner call and the volatile
// frame keep the compiler from turning the recursion into a loop.
__attribute__((noinline)) int Recurse(int depth) {
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    if (depth == recursionFloor) return frame[0];  // never true: recursionFloor stays 0, depth grows
    return Recurse(depth + 1) + frame[0];
}

void OverflowTheStack() {
    Recurse(1);
}
void Abort() {
    std::abort();
}
void RaiseFpe() {
    raise(SIGFPE);
}
void RaiseBus() {
    raise(SIGBUS);
}
void RaiseIll() {
    raise(SIGILL);
}

// Runs fault in a child that has installed the guard; returns the wait status.
int RunGuardedChild(CrashHandler handler, void (*fault)()) {
    signal(SIGCHLD, SIG_DFL);  // so that the child can be waited for
    const pid_t child = fork();
    if (child == 0) {
        InstallCrashGuard(handler);
        fault();
        // _exit skips the exit handlers and buffered output inherited from the test process.
        // Status 0 differs from the guard's 1, so a missed fault shows.
        _exit(0);  // the fault did not end the process
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

struct FaultCase {
    const char* what;
    void (*fault)();
    const char* signalName;
};

TEST(CrashGuard, CallsTheHandlerOnceAndExitsWithOne) {
    const FaultCase cases[] = {
        {"null write", WriteThroughNull, "SIGSEGV"},
        {"stack overflow", OverflowTheStack, "SIGSEGV"},
        {"abort", Abort, "SIGABRT"},
        {"floating point", RaiseFpe, "SIGFPE"},
        {"bus error", RaiseBus, "SIGBUS"},
        {"illegal instruction", RaiseIll, "SIGILL"},
    };
    for (const FaultCase& c : cases) {
        test::ScratchDir scratch;
        std::snprintf(markerPath, sizeof markerPath, "%s/marker", scratch.path().c_str());
        const int status = RunGuardedChild(RecordingHandler, c.fault);
        ASSERT_TRUE(WIFEXITED(status)) << c.what << ": ended by signal " << WTERMSIG(status);
        EXPECT_EQ(WEXITSTATUS(status), 1) << c.what;
        EXPECT_EQ(scratch.Read("marker"), std::string(c.signalName) + "\n") << c.what;
    }
}

void FaultingHandler(const char* what) {
    AppendMarker(what);
    WriteThroughNull();
}

TEST(CrashGuard, FaultInsideTheHandlerEndsTheProcess) {
    test::ScratchDir scratch;
    std::snprintf(markerPath, sizeof markerPath, "%s/marker", scratch.path().c_str());
    const int status = RunGuardedChild(FaultingHandler, WriteThroughNull);
    // Ended, by the default action of the second fault or by the guard, but
    // never by running the handler again.
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 1)) << status;
    // A single line proves that the second fault did not enter the handler again.
    EXPECT_EQ(scratch.Read("marker"), "SIGSEGV\n");
}

TEST(CrashGuard, RemovedGuardLeavesTheFaultToTheSystem) {
    test::ScratchDir scratch;
    std::snprintf(markerPath, sizeof markerPath, "%s/marker", scratch.path().c_str());
    signal(SIGCHLD, SIG_DFL);
    const pid_t child = fork();
    if (child == 0) {
        // A child inherits signal settings across fork, so the default action is set before the
        // guard goes in.
        signal(SIGABRT, SIG_DFL);
        InstallCrashGuard(RecordingHandler);
        RemoveCrashGuard();
        std::abort();
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGABRT);
    EXPECT_FALSE(scratch.Exists("marker"));
}

}  // namespace
}  // namespace kelvo::win
