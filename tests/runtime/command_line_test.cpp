#include <gtest/gtest.h>

#include "core/run_state.h"
#include "runtime/program.h"

namespace kelvo {
namespace {

struct CommandLineCase {
    const char* line;
    bool debug;
    int runMode;
    bool useBank;
};

TEST(CommandLine, WordsAreCaseSensitiveSubstrings) {
    const CommandLineCase cases[] = {
        {"", false, RM_INTERACTIVE, true},
        {"debug", true, RM_INTERACTIVE, true},
        {"/s", false, RM_SCREENSAVER, true},
        {"/S", false, RM_INTERACTIVE, true},  // upper case is not the screen-saver word
        {"DEBUG", false, RM_INTERACTIVE, true},
        {"data", false, RM_INTERACTIVE, false},
        {"metadatafile", false, RM_INTERACTIVE, false},  // inside a longer word still counts
        {"/s debug data", true, RM_SCREENSAVER, false},
        {"x/sy", false, RM_SCREENSAVER, true},
        {"/p 1234", false, RM_INTERACTIVE, true},
    };
    for (const CommandLineCase& c : cases) {
        SCOPED_TRACE(c.line);
        TheSession.Run = RunState{};
        ReadCommandLine(c.line);
        EXPECT_EQ(DebugMode, c.debug);
        EXPECT_EQ(RunMode, c.runMode);
        EXPECT_EQ(UseBank, c.useBank);
    }
}

TEST(CommandLine, ArgumentsJoinWithSingleBlanks) {
    char a0[] = "kelvo", a1[] = "/s", a2[] = "de", a3[] = "bug";
    char* argv[] = {a0, a1, a2, a3};
    EXPECT_EQ(JoinCommandLine(4, argv), "/s de bug");
    // Split across two arguments the word is not in the line.
    EXPECT_EQ(JoinCommandLine(1, argv), "");
}

}  // namespace
}  // namespace kelvo
