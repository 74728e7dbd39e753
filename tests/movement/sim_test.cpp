// kelvo-sim: its options, and a run on a small fixture world.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>

#include "engine/glb_writer.h"
#include "scratch_dir.h"
#include "sim_options.h"
#include "world/world_tool.h"
#include "shell_command.h"

namespace kelvo {
namespace {

// One command line and whether the parser should take it. The failure message prints args[0], so
// args must never be empty.
struct OptionCase {
    std::vector<std::string> args;
    bool ok;
};

TEST(SimOptions, ReadsEveryOptionAndRefusesMalformedOnes) {
    sim::SimOptions o;
    std::string error;
    // Giving --walk on both sides of --wander shows that it may be repeated and that other options
    // may stand between. Walks keep the order of the command line, so index 1 is "Grand:3", split
    // at the colon into actor "Grand" and object "3", both kept as text.
    ASSERT_TRUE(sim::ParseSimOptions({"--game", "g", "--start", "2026-06-01 08:00", "--minutes", "120", "--seed", "7",
                                      "--walk", "1:chair", "--wander", "--walk", "Grand:3"},
                                     o, error))
        << error;
    EXPECT_TRUE(o.wander);
    EXPECT_EQ(o.game, "g");
    EXPECT_EQ(o.minutes, 120);
    EXPECT_EQ(o.seed, 7u);
    ASSERT_EQ(o.walks.size(), 2u);
    EXPECT_EQ(o.walks[1].actor, "Grand");
    EXPECT_EQ(o.walks[1].object, "3");

    // Each refusal has its own cause: a count of 0, trailing characters after a number, a negative
    // seed, a start that is no date, a walk without a colon or with nothing before it, an unknown
    // option, and an option without its value. The seed 4294967295 is 2^32 - 1, the largest 32-bit
    // unsigned value, and must still be read.
    const OptionCase cases[] = {{{"--minutes", "0"}, false}, {{"--minutes", "2x"}, false},
                                {{"--seed", "-1"}, false},   {{"--start", "tomorrow"}, false},
                                {{"--walk", "1"}, false},    {{"--walk", ":3"}, false},
                                {{"--frames", "3"}, false},  {{"--game"}, false},
                                {{"--help"}, true},          {{"--seed", "4294967295"}, true}};
    for (const OptionCase& c : cases) {
        // Fresh options for each case keep values from an earlier one out of the next.
        sim::SimOptions options;
        EXPECT_EQ(sim::ParseSimOptions(c.args, options, error), c.ok) << c.args[0] << " " << error;
    }
}

// The search finds a word anywhere inside an option, not just as the whole of it. The options are
// listed by hand here, so a new one is checked only once it is added.
TEST(SimOptions, UsageAvoidsTheProgramsCommandLineWords) {
    for (const char* word : {"/s", "data", "debug"})
        for (const char* option : {"--game", "--start", "--minutes", "--seed", "--walk", "--wander", "--help"})
            EXPECT_EQ(std::string(option).find(word), std::string::npos) << option;
}

// Standard error is folded into the returned text, so the searches and the failure messages see
// both streams. The exit status comes back through the second parameter.
std::string RunSimBinary(const std::string& arguments, int& status) {
    const std::string command = std::string(KELVO_SIM_BINARY) + " " + arguments + " 2>&1";
    const test::CommandResult run = test::RunShellCommand(command);
    status = run.status;
    return run.output;
}

// Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives an
// empty string, not an error.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The fixture world compiled into dir/data, with `edit` applied to its source.
void WriteFixtureWorld(const test::ScratchDir& dir, const std::function<void(std::string&)>& edit = {}) {
    // Made first because the compiled world and the room's files go into it. Callers pass the
    // directory above it as --game.
    std::filesystem::create_directory(dir.path() / "data");
    std::string source = ReadText(KELVO_SOURCE_DIR "/tests/movement/fixtures/sim_world.kws");
    // A default std::function is empty and tests false; calling it would throw, hence the test.
    if (edit) edit(source);
    dir.Write("world.kws", source);
    std::ostringstream out, err;
    // A fatal assertion leaves only the function it stands in, so callers wrap this helper in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_EQ(RunWorldTool(
                  {"compile", (dir.path() / "world.kws").string(), "-o", (dir.path() / "data" / "game.aip").string()},
                  out, err),
              0)
        << err.str();
    dir.Write("data/kelvo.dog", "");
    test::GlbBuilder glb;
    dir.Write("data/room.glb", glb.Build({test::FloorNode("floor", 500.0f, 0.0f, 0)}, {{"ground", {1, 1, 1, 1}, ""}}));
}

TEST(SimRun, RunsTheFixtureWorldAndSummarisesIt) {
    test::ScratchDir dir;
    ASSERT_NO_FATAL_FAILURE(WriteFixtureWorld(dir));

    int status = 0;
    const std::string text =
        RunSimBinary("--game " + dir.path().string() + " --minutes 2 --seed 7 --walk 1:chair", status);
    ASSERT_EQ(status, 0) << text;
    // With SHOW_SIM set, the output of a passing run can be read too.
    if (std::getenv("SHOW_SIM")) std::fputs(text.c_str(), stdout);
    // A run of two minutes is expected to report at 08:01 and at 08:02.
    EXPECT_NE(text.find("08:01 | 1 Kelvo r1"), std::string::npos) << text;
    EXPECT_NE(text.find("08:02 | 1 Kelvo r1"), std::string::npos) << text;
    EXPECT_NE(text.find("\"ticks\": "), std::string::npos) << text;
    EXPECT_EQ(text.find("no such"), std::string::npos) << text;
    EXPECT_NE(text.find("\"name\": \"Grandpa\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"stuck_recoveries\""), std::string::npos) << text;
    // Kelvo walked from (50, 50) to the chair at (350, 100), about 304 units.
    std::smatch walked;
    ASSERT_TRUE(std::regex_search(text, walked, std::regex("\"Kelvo\", \"distance\": ([0-9.]+)"))) << text;
    // The straight line is 300 by 50, so sqrt(90000 + 2500) = 304.1; anything from 284 to 324
    // passes.
    EXPECT_NEAR(std::stod(walked[1].str()), 304.0, 20.0) << text;
}

// The soak's checks: a character that stands off the walkable areas (here
// Grandpa, put beyond the edge of the yard's only area) fails the run, and
// walks between the two that may stand there keep arriving.
TEST(SimRun, WanderFailsWhenACharacterStandsOffTheAreas) {
    test::ScratchDir dir;
    ASSERT_NO_FATAL_FAILURE(WriteFixtureWorld(dir));
    int status = 0;
    std::string text = RunSimBinary("--game " + dir.path().string() + " --minutes 3 --seed 2 --wander", status);
    // The unedited world has to pass first, so that the failure further down can be put down to
    // the edit.
    ASSERT_EQ(status, 0) << text;
    EXPECT_NE(text.find("\"walks_completed\": "), std::string::npos) << text;
    std::smatch completed;
    // The dot does not match a line break, so the name and the count must stand on the same line
    // of the output.
    ASSERT_TRUE(std::regex_search(text, completed, std::regex("\"Kelvo\".*\"walks_completed\": ([0-9]+)"))) << text;
    EXPECT_GT(std::stoi(completed[1].str()), 0) << text;

    test::ScratchDir off;
    ASSERT_NO_FATAL_FAILURE(WriteFixtureWorld(off, [](std::string& source) {
        // The replacement is as long as the text it replaces and does not match the search itself,
        // so the loop moves on to the next match and ends.
        for (size_t at = 0; (at = source.find("X 300", at)) != std::string::npos;) source.replace(at, 5, "X 460");
    }));
    text = RunSimBinary("--game " + off.path().string() + " --minutes 2 --seed 2 --wander", status);
    // Any status but 0 will do here; the message checked next tells this failure from others, such
    // as a world that does not load.
    EXPECT_NE(status, 0) << text;
    EXPECT_NE(text.find("! actor 2 stands 60.0 off every walkable area of room 1"), std::string::npos) << text;
    EXPECT_NE(text.find("\"area_violations\": 2"), std::string::npos) << text;
}

// Help has to work without --game, so no world is written for it.
TEST(SimRun, HelpNamesEveryOption) {
    int status = 0;
    const std::string text = RunSimBinary("--help", status);
    EXPECT_EQ(status, 0);
    for (const char* option : {"--game", "--start", "--minutes", "--seed", "--walk", "--wander"})
        EXPECT_NE(text.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace kelvo
