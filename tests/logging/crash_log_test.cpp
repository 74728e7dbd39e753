// The crash log is written from a signal handler: it must not need the
// allocator, because the crash may have happened inside it, with its lock held.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "core/logging.h"
#include "host/crash_guard.h"
#include "support/scratch_dir.h"

namespace kelvo {
namespace {

char g_crashLog[4096];

void WriteCrashLog(const char* what) {
    Trace(what);
    DumpTrace(g_crashLog);
}

// A block freed twice makes the allocator abort while it holds its arena's
// lock (a second thread has run, so the allocator locks). The handler then
// writes the trace; a handler that used stdio would wait for that lock for
// ever, and the alarm would end the child instead.
TEST(CrashLog, ACrashInsideTheAllocatorStillWritesTheTrace) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator reports a double free itself";
#else
    test::ScratchDir dir;
    const std::string path = (dir.path() / "crash.log").string();
    std::snprintf(g_crashLog, sizeof g_crashLog, "%s", path.c_str());
    signal(SIGCHLD, SIG_DFL);
    const pid_t child = fork();
    if (child == 0) {
        alarm(20);
        std::thread([] {}).join();
        Trace("the step before the crash");
        win::InstallCrashGuard(WriteCrashLog);
        void* before = std::malloc(4000);
        char* volatile block = static_cast<char*>(std::malloc(4000));
        void* after = std::malloc(4000);
        std::free(block);
        std::free(block);
        std::free(before);
        std::free(after);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    std::ifstream in(path);
    const std::string log{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(log.find("the step before the crash\n"), std::string::npos) << log;
    EXPECT_NE(log.find("SIGABRT\n"), std::string::npos) << log;
#endif
}

}  // namespace
}  // namespace kelvo
