#include "host/process.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "support/scratch_dir.h"

namespace kelvo::win {
namespace {

TEST(ExecutableDirectory, IsTheFolderOfThisTestProgram) {
    const std::string directory = ExecutableDirectory();
    ASSERT_FALSE(directory.empty());
    EXPECT_EQ(directory.front(), '/');
    EXPECT_EQ(directory.back(), '/');
    EXPECT_TRUE(std::filesystem::exists(directory + "host_tests"));
}

// Waits for the started program to leave its mark (it runs on its own).
bool AppearsSoon(const test::ScratchDir& scratch, const std::string& name) {
    for (int i = 0; i < 500; ++i) {
        if (scratch.Exists(name) && !scratch.Read(name).empty()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

TEST(StartDetached, RunsTheProgramInTheSameFolderWithOnlyItsName) {
    test::ScratchDir scratch;
    scratch.Write("tool.sh", "#!/bin/sh\necho \"$0|$#|$(pwd)\" > started.tmp && mv started.tmp started\n");
    chmod((scratch.path() / "tool.sh").c_str(), 0755);
    ASSERT_TRUE(StartDetached((scratch.path() / "tool.sh").string(), "kelvo-config"));
    ASSERT_TRUE(AppearsSoon(scratch, "started"));
    const std::string seen = scratch.Read("started");
    // A shell script sees its own path as $0, so check the argument count and folder.
    EXPECT_NE(seen.find("|0|" + std::filesystem::canonical(scratch.path()).string() + "\n"), std::string::npos) << seen;
}

TEST(StartDetached, LeavesNoChildToReap) {
    test::ScratchDir scratch;
    scratch.Write("tool.sh", "#!/bin/sh\necho done > started.tmp && mv started.tmp started\n");
    chmod((scratch.path() / "tool.sh").c_str(), 0755);
    ASSERT_TRUE(StartDetached((scratch.path() / "tool.sh").string(), "tool"));
    ASSERT_TRUE(AppearsSoon(scratch, "started"));
    // The system reaps it: there is no child left for us to wait for.
    int status = 0;
    pid_t reaped = 0;
    for (int i = 0; i < 500 && reaped == 0; ++i) {
        reaped = waitpid(-1, &status, WNOHANG);
        if (reaped == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(reaped, -1);
}

TEST(StartDetached, FailsWhenTheProgramCannotBeStarted) {
    test::ScratchDir scratch;
    scratch.Write("not-executable", "#!/bin/sh\n");
    EXPECT_FALSE(StartDetached((scratch.path() / "missing").string(), "missing"));
    EXPECT_FALSE(StartDetached((scratch.path() / "not-executable").string(), "x"));
}

}  // namespace
}  // namespace kelvo::win
