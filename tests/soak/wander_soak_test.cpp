// The wander soak on the demo island: fifteen simulated minutes of every
// character walking to random objects, in the house, outdoors and through the
// doors. Catches walks that stick, characters pushed or placed off the
// walkable areas, and walks that no longer reach their end.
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

struct SimOutput {
    std::string text;
    int exitCode = -1;
};

SimOutput RunSim(const std::string& game, const std::string& arguments) {
    const std::string command = std::string(KELVO_SIM_BINARY) + " --game " + game + " " + arguments + " 2>&1";
    const test::CommandResult run = test::RunShellCommand(command);
    return {run.output, run.status};
}

// The summary line of one character.
struct CharacterFigures {
    std::string name;
    double distance = 0;
    int roomChanges = 0, started = 0, completed = 0, givenUp = 0, interrupted = 0, violations = 0;
    double longestStuck = 0;
};

std::vector<CharacterFigures> ReadSummary(const std::string& text) {
    static const std::regex line(
        "\"name\": \"([^\"]*)\", \"distance\": ([0-9.]+), \"room_changes\": ([0-9]+), \"stuck_recoveries\": [0-9]+, "
        "\"walks_started\": ([0-9]+), \"walks_completed\": ([0-9]+), \"walks_given_up\": ([0-9]+), "
        "\"walks_interrupted\": ([0-9]+), \"no_path\": [0-9]+, \"longest_stuck_seconds\": ([0-9.]+), "
        "\"area_violations\": ([0-9]+)");
    std::vector<CharacterFigures> found;
    for (std::sregex_iterator it(text.begin(), text.end(), line), end; it != end; ++it) {
        const std::smatch& m = *it;
        found.push_back({m[1].str(), std::stod(m[2].str()), std::stoi(m[3].str()), std::stoi(m[4].str()),
                         std::stoi(m[5].str()), std::stoi(m[6].str()), std::stoi(m[7].str()), std::stoi(m[9].str()),
                         std::stod(m[8].str())});
    }
    return found;
}

class WanderSoak : public ::testing::Test {
protected:
    void SetUp() override {
        const std::filesystem::path bank = std::filesystem::path(KELVO_GAME_DIR) / "kelvo.bnk";
        if (!std::filesystem::exists(bank)) GTEST_SKIP() << "no demo world at " << bank;
        // A copy of its own: the run writes its log files into the game folder.
        std::filesystem::copy_file(bank, dir.path() / "kelvo.bnk");
    }
    test::ScratchDir dir;
};

TEST_F(WanderSoak, EveryCharacterKeepsWalkingInsideTheAreas) {
    const SimOutput run = RunSim(dir.path().string(), "--wander --minutes 15 --seed 11");
    ASSERT_EQ(run.exitCode, 0) << run.text;
    EXPECT_EQ(run.text.find(" ! actor"), std::string::npos) << "a minute check found someone off the areas";

    const std::vector<CharacterFigures> figures = ReadSummary(run.text);
    ASSERT_EQ(figures.size(), 18u) << run.text;  // the residents, Dalmo and eleven critters
    int roomChanges = 0;
    int away = 0;
    for (const CharacterFigures& c : figures) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.violations, 0);
        if (c.started == 0) {
            ++away;  // not on the island (its object inactive): nothing to walk
            continue;
        }
        EXPECT_GT(c.started, 3) << "walks keep being found";
        // Every walk but the one under way at the end has ended, most of them
        // at their last waypoint.
        EXPECT_GE(c.completed + c.interrupted + c.givenUp, c.started - 1);
        EXPECT_GE(c.completed, c.started / 2);
        EXPECT_EQ(c.givenUp, 0);
        EXPECT_LT(c.longestStuck, 60.0);
        EXPECT_GT(c.distance, 1000.0) << "about 200 units a minute or more";
        roomChanges += c.roomChanges;
    }
    EXPECT_LE(away, 1) << "only Dalmo may be away at that hour";
    EXPECT_GT(roomChanges, 0) << "some walks lead through the doors";
}

TEST_F(WanderSoak, TheSameSeedRunsTheSameWalks) {
    const SimOutput first = RunSim(dir.path().string(), "--wander --minutes 3 --seed 5");
    const SimOutput second = RunSim(dir.path().string(), "--wander --minutes 3 --seed 5");
    ASSERT_EQ(first.exitCode, 0) << first.text;
    const auto figuresOnly = [](const std::string& text) { return text.substr(text.find("\"characters\"")); };
    EXPECT_EQ(figuresOnly(first.text), figuresOnly(second.text));
}

}  // namespace
}  // namespace kelvo
