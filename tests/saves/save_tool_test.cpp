// kelvo-save, run as a user would: it prints a saved game with the names of
// the game data beside it, and says so when the save does not fit that data.
#include <gtest/gtest.h>

#include <string>

#include "conversation/variables.h"
#include "fresh_state.h"
#include "session/saved_game.h"
#include "sample_world.h"
#include "scratch_dir.h"
#include "shell_command.h"
#include "world/day_clock.h"
#include "world/game_data.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

// The trailing "2>&1" folds the error stream into the captured output, so a test can search the
// listing and the complaints in one string. The quotes protect only the program's path; args reach
// the shell as they are and are split there.
test::CommandResult RunTool(const std::string& args) {
    return test::RunShellCommand("'" KELVO_BINARY_DIR "/bin/kelvo-save' " + args + " 2>&1");
}

class SaveTool : public ::testing::Test {
protected:
    void SetUp() override {
        test::StartFresh();
        BuildSampleWorld(1);
        SetupSubstituteVars();
        ASSERT_TRUE(WriteHabiData("game.aip"));
        SetReplaceText(VAR_YOURNAME, "Zorba");
        // This makes the tool print "absent" for object 2. Like the two changes below, it gives
        // the test a value to look for. All of them must come before SaveGame(), which writes the
        // world as it stands then.
        Object[2].Active = false;
        GameVar[3].Value = 77;
        RunTimeEvent[2].Done = true;
        FirstRunTime = 1780333200;  // 2026-06-01 10:00 on the island
        ASSERT_TRUE(SaveGame());
    }
    test::ScratchDir dir;
};

TEST_F(SaveTool, PrintsTheSavedGameWithTheNamesOfTheGameData) {
    const test::CommandResult run = RunTool("");
    EXPECT_EQ(run.status, 0) << run.output;
    // The expected names come from the world in memory, the same one that wrote game.aip. Each
    // piece is searched for on its own, so the order of the lines is not checked.
    for (const std::string& line : {
             std::string("save.001 (386 bytes)\n"),
             "object 2 " + ObjectName[Object[2].NameIndex] + ": room ",
             "game variable 3 " + GameVar[3].Name + ": 77\n",
             "event 2 " + RunTimeEvent[2].Name + ": done\n",
             std::string("first run 2026-06-01 10:00:00, last end never\n"),
             std::string("variable _YOURNAME (recognised): Zorba\n"),
         })
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\n" << run.output;
    EXPECT_NE(run.output.find(": room 1, absent,"), std::string::npos) << run.output;
}

TEST_F(SaveTool, ASaveThatDoesNotFitTheGameDataIsReported) {
    // The record and ObjectMax grow together. Only game.aip is written again, so the data now has
    // 5 objects while the save on disk still holds 4.
    Object.emplace_back();
    ++ObjectMax;
    ASSERT_TRUE(WriteHabiData("game.aip"));
    const test::CommandResult run = RunTool("");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_NE(run.output.find("save.001 does not fit: the file has 386 bytes where 5 objects"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("variable _YOURNAME"), std::string::npos) << "save.002 is still shown\n" << run.output;
}

}  // namespace
}  // namespace kelvo
