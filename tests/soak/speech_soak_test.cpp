// An hour of the demo island with every line the characters say printed:
// nothing shown may still carry a variable's name ("_NAME", "_DOING", ...),
// whatever the activity texts and the replies put into the lines. The run
// leaves none of the bank's temporary files behind.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <sys/wait.h>

#include "scratch_dir.h"
#include "shell_command.h"

namespace kelvo {
namespace {

std::string RunSpeechSim(const std::string& game, const std::string& start) {
    const std::string command = std::string(KELVO_SIM_BINARY) + " --game " + game +
                                " --speech --minutes 60 --seed 3 --start \"" + start + "\" 2>&1";
    const test::CommandResult run = test::RunShellCommand(command);
    EXPECT_EQ(run.status, 0) << run.output.substr(0, 2000);
    return run.output;
}

TEST(SpeechSoak, NoVariableNameIsEverShown) {
    const std::filesystem::path bank = std::filesystem::path(KELVO_GAME_DIR) / "kelvo.bnk";
    if (!std::filesystem::exists(bank)) GTEST_SKIP() << "no demo world at " << bank;
    // A copy of its own: the run writes its log files into the game folder.
    test::ScratchDir dir;
    std::filesystem::copy_file(bank, dir.path() / "kelvo.bnk");
    // A line said: "HH:MM Name: text" (the minute lines have " | " after the time).
    static const std::regex said("^[0-9]{2}:[0-9]{2} ([^|:]+): (.*)$");
    static const std::regex variableName("_[A-Z]");
    for (const char* start : {"2026-06-01 07:30"}) {  // the morning: everyone is up and about
        const std::string text = RunSpeechSim(dir.path().string(), start);
        int lines = 0;
        size_t from = 0;
        while (from < text.size()) {
            size_t end = text.find('\n', from);
            if (end == std::string::npos) end = text.size();
            const std::string line = text.substr(from, end - from);
            from = end + 1;
            std::smatch m;
            if (!std::regex_match(line, m, said)) continue;
            ++lines;
            EXPECT_FALSE(std::regex_search(m[2].str(), variableName)) << start << ": " << line;
        }
        EXPECT_GT(lines, 0) << "the characters say something in an hour from " << start;
        EXPECT_NE(text.find("\"lines_said\": "), std::string::npos);
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_NE(entry.path().filename().string().rfind("FB$$$$$$.", 0), 0u) << "left behind: " << entry.path();
}

}  // namespace
}  // namespace kelvo
