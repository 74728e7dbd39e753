// What every tool answers, whatever it does: --help on standard output with
// status 0, and --version with its name and the project's version.
#include <gtest/gtest.h>

#include <string>

#include "shell_command.h"

namespace {

using kelvo::test::RunShellCommand;

class ToolConventions : public ::testing::TestWithParam<const char*> {
protected:
    // The single quotes keep a build directory with spaces in its path as one word for the shell.
    std::string Tool() const { return std::string("'" KELVO_BINARY_DIR "/bin/") + GetParam() + "'"; }
};

TEST_P(ToolConventions, HelpGoesToStandardOutputWithSuccess) {
    // Standard error is thrown away, so help printed there would leave the output empty and fail
    // the test.
    const auto help = RunShellCommand(Tool() + " --help 2>/dev/null");
    EXPECT_EQ(help.status, 0);
    // Searching backwards from position 0 can only match at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(help.output.rfind(std::string("usage: ") + GetParam(), 0), 0u) << help.output;
}

TEST_P(ToolConventions, VersionNamesTheToolAndTheProjectsVersion) {
    const auto version = RunShellCommand(Tool() + " --version 2>&1");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.output, std::string(GetParam()) + " " KELVO_VERSION "\n");
}

INSTANTIATE_TEST_SUITE_P(EveryTool, ToolConventions,
                         ::testing::Values("kelvo-bank", "kelvo-config", "kelvo-content", "kelvo-dialogue",
                                           "kelvo-save", "kelvo-sim", "kelvo-view", "kelvo-world"),
                         [](const auto& info) {
                             // Test names may not contain a dash, so the part up to it is dropped:
                             // "kelvo-bank" becomes "bank".
                             std::string name = info.param;
                             name.erase(0, name.find('-') + 1);
                             return name;
                         });

}  // namespace
