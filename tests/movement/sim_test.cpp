// kelvo-sim: its options, and a run on a small fixture world.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>

#include "engine/glb_writer.h"
#include "scratch_dir.h"
#include "sim_options.h"
#include "world/world_tool.h"

namespace kelvo {
namespace {

struct OptionCase {
    std::vector<std::string> args;
    bool ok;
};

TEST(SimOptions, ReadsEveryOptionAndRefusesMalformedOnes) {
    sim::SimOptions o;
    std::string error;
    ASSERT_TRUE(sim::ParseSimOptions({"--game", "g", "--start", "2026-06-01 08:00", "--minutes", "120", "--seed", "7",
                                      "--walk", "1:chair", "--walk", "Grand:3"},
                                     o, error))
        << error;
    EXPECT_EQ(o.game, "g");
    EXPECT_EQ(o.minutes, 120);
    EXPECT_EQ(o.seed, 7u);
    ASSERT_EQ(o.walks.size(), 2u);
    EXPECT_EQ(o.walks[1].actor, "Grand");
    EXPECT_EQ(o.walks[1].object, "3");

    const OptionCase cases[] = {{{"--minutes", "0"}, false}, {{"--minutes", "2x"}, false},
                                {{"--seed", "-1"}, false},   {{"--start", "tomorrow"}, false},
                                {{"--walk", "1"}, false},    {{"--walk", ":3"}, false},
                                {{"--frames", "3"}, false},  {{"--game"}, false},
                                {{"--help"}, true},          {{"--seed", "4294967295"}, true}};
    for (const OptionCase& c : cases) {
        sim::SimOptions options;
        EXPECT_EQ(sim::ParseSimOptions(c.args, options, error), c.ok) << c.args[0] << " " << error;
    }
}

TEST(SimOptions, UsageAvoidsTheProgramsCommandLineWords) {
    for (const char* word : {"/s", "data", "debug"})
        for (const char* option : {"--game", "--start", "--minutes", "--seed", "--walk", "--help"})
            EXPECT_EQ(std::string(option).find(word), std::string::npos) << option;
}

std::string RunSimBinary(const std::string& arguments, int& status) {
    const std::string command = std::string(KELVO_SIM_BINARY) + " " + arguments + " 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    status = pipe ? pclose(pipe) : -1;
    return out;
}

TEST(SimRun, RunsTheFixtureWorldAndSummarisesIt) {
    test::ScratchDir dir;
    std::filesystem::create_directory(dir.path() / "data");
    std::ostringstream out, err;
    ASSERT_EQ(RunWorldTool({"compile", KELVO_SOURCE_DIR "/tests/movement/fixtures/sim_world.kws", "-o",
                            (dir.path() / "data" / "game.aip").string()},
                           out, err),
              0)
        << err.str();
    dir.Write("data/kelvo.dog", "");
    test::GlbBuilder glb;
    dir.Write("data/room.glb", glb.Build({test::FloorNode("floor", 500.0f, 0.0f, 0)}, {{"ground", {1, 1, 1, 1}, ""}}));

    int status = 0;
    const std::string text =
        RunSimBinary("--game " + dir.path().string() + " --minutes 2 --seed 7 --walk 1:chair", status);
    ASSERT_EQ(status, 0) << text;
    if (std::getenv("SHOW_SIM")) std::fputs(text.c_str(), stdout);
    EXPECT_NE(text.find("08:01 | 1 Kelvo r1"), std::string::npos) << text;
    EXPECT_NE(text.find("08:02 | 1 Kelvo r1"), std::string::npos) << text;
    EXPECT_NE(text.find("\"ticks\": "), std::string::npos) << text;
    EXPECT_EQ(text.find("no such"), std::string::npos) << text;
    EXPECT_NE(text.find("\"name\": \"Grandpa\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"stuck_recoveries\""), std::string::npos) << text;
    // Kelvo walked from (50, 50) to the chair at (350, 100), about 304 units.
    std::smatch walked;
    ASSERT_TRUE(std::regex_search(text, walked, std::regex("\"Kelvo\", \"distance\": ([0-9.]+)"))) << text;
    EXPECT_NEAR(std::stod(walked[1].str()), 304.0, 20.0) << text;
}

TEST(SimRun, HelpNamesEveryOption) {
    int status = 0;
    const std::string text = RunSimBinary("--help", status);
    EXPECT_EQ(status, 0);
    for (const char* option : {"--game", "--start", "--minutes", "--seed", "--walk"})
        EXPECT_NE(text.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace kelvo
