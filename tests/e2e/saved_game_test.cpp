// Two sessions of the real program on the demo island, two days apart on the
// virtual clock: in the first the user tells the hero a name and quits with
// "quit" and "y"; the second finds the island as the first left it, the hero
// welcomes the user back and knows the name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>

#include "host/clock.h"
#include "platform/save_files.h"
#include "platform/saved_state.h"
#include "program/run_program.h"
#include "scratch_dir.h"
#include "world/game_data.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

const fs::path kGame = KELVO_BINARY_DIR "/game";

// At 10:00 the hero sits at the kitchen table, in view. The first start shows
// the title picture until a key is pressed.
constexpr const char* kFirstSession = R"(100 move 320 240
200 key BACK
1000 text my name is Zorba
1100 key RETURN
9000 text quit
9100 key RETURN
9600 text y
)";

// The greeting comes first; the first sentence starts the conversation (and
// is not recorded), the second is.
constexpr const char* kSecondSession = R"(100 move 320 240
200 key BACK
9000 text hello
9100 key RETURN
17000 text what is my name
17100 key RETURN
25000 text quit
25100 key RETURN
25600 text y
)";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::time_t IslandTime(const char* text) {
    std::time_t t = 0;
    EXPECT_TRUE(win::ParseStartText(text, t)) << text;
    return t;
}

test::ProgramResult RunSession(const test::ScratchDir& dir, const char* start, const char* script) {
    dir.Write("input.txt", script);
    std::filesystem::remove(dir.path() / "log.txt");
    const std::map<std::string, std::string> env = {
        {"DISPLAY", "<unset>"},       {"WAYLAND_DISPLAY", "<unset>"}, {"SDL_AUDIODRIVER", "dummy"},
        {"KELVO_CLOCK", "virtual"},   {"KELVO_START", start},         {"KELVO_SEED", "7"},
        {"KELVO_INPUT", "input.txt"}, {"KELVO_FRAMES", "1500"},  // a stop for a run the script fails to end
    };
    return test::RunProgram(KELVO_BINARY_DIR "/bin/kelvo", {"debug"}, env, dir.path());
}

struct SavedPair {
    SaveFile1 first;
    SaveFile2 second;
};

// The pair on the disk, read with the demo world's counts.
std::optional<SavedPair> ReadPair(const test::ScratchDir& dir) {
    std::string problem;
    const auto first = DecodeSave1(dir.Read(kSaveFile1), {ObjectMax, ModelMax, GameVarMax, RunTimeEventMax}, problem);
    EXPECT_TRUE(first) << problem;
    const auto second = DecodeSave2(dir.Read(kSaveFile2), problem);
    EXPECT_TRUE(second) << problem;
    if (!first || !second) return std::nullopt;
    return SavedPair{*first, *second};
}

const SavedVariable* FindVariable(const SaveFile2& save, const std::string& name) {
    for (const SavedVariable& variable : save.Variables)
        if (variable.VarName == name) return &variable;
    return nullptr;
}

int GameVarNumber(const std::string& name) {
    for (int v = 1; v <= GameVarMax; ++v)
        if (GameVar[v].Name == name) return v;
    return 0;
}

TEST(SavedGame, TheSecondSessionFindsWhatTheFirstLeftAndKnowsTheName) {
    ASSERT_TRUE(LoadHabiDataFromPath(KELVO_BINARY_DIR "/content-files/game.aip"));
    test::ScratchDir dir;
    fs::copy_file(kGame / "kelvo.bnk", dir.path() / "kelvo.bnk");
    std::string settings = ReadFile(kGame / "config.ini");
    settings = std::regex_replace(settings, std::regex("VW = [0-9]+"), "VW = 640");
    settings = std::regex_replace(settings, std::regex("VH = [0-9]+"), "VH = 480");
    dir.Write("config.ini", settings);

    // The first session: a first run, so the first welcome fires; the name
    // is kept when the user quits.
    const test::ProgramResult first = RunSession(dir, "2026-06-01 10:00", kFirstSession);
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    const std::string firstLog = ReadFile(dir.path() / "log.txt");
    EXPECT_NE(firstLog.find("CheckRunTimeEvents() i=12: RunScene"), std::string::npos) << firstLog;
    const std::optional<SavedPair> left = ReadPair(dir);
    ASSERT_TRUE(left);
    const std::time_t firstStart = IslandTime("2026-06-01 10:00");
    EXPECT_EQ(left->second.FirstRunTime, firstStart);
    EXPECT_GE(left->second.LastQuitTime, firstStart + 9);
    EXPECT_LT(left->second.LastQuitTime, firstStart + 60);
    const SavedVariable* name = FindVariable(left->second, "_YOURNAME");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->ReplaceText, "Zorba");
    EXPECT_TRUE(name->UserSet);
    EXPECT_FALSE(dir.Exists("save.001.tmp") || dir.Exists("save.002.tmp"));

    // Two days later: a saved game 48 hours away, so the hero welcomes the
    // user back (by name) instead of the first welcome.
    const test::ProgramResult second = RunSession(dir, "2026-06-03 10:30", kSecondSession);
    ASSERT_EQ(second.exitCode, 0) << second.errors;
    const std::string secondLog = ReadFile(dir.path() / "log.txt");
    EXPECT_NE(secondLog.find("CheckRunTimeEvents() i=11: RunScene"), std::string::npos) << secondLog;
    EXPECT_EQ(secondLog.find("CheckRunTimeEvents() i=12: RunScene"), std::string::npos) << secondLog;
    EXPECT_EQ(secondLog.find("was not loaded"), std::string::npos) << secondLog;

    const std::string transcript = ReadFile(dir.path() / "record.txt");
    const std::size_t asked = transcript.find("\nZORBA: what is my name\nKELVO: ");
    ASSERT_NE(asked, std::string::npos) << transcript;
    const std::string answer = transcript.substr(asked, transcript.find('\n', asked + 30) - asked);
    EXPECT_NE(answer.find("Zorba"), std::string::npos) << answer;

    // The island as the first session left it: every object that is not a
    // character where it was and as present as it was (the room load places
    // the characters anew), the events done, the game variables (but those
    // of one session, 6 to 9, and the greeting's own flag), the first run.
    const std::optional<SavedPair> found = ReadPair(dir);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->second.FirstRunTime, firstStart);
    EXPECT_GE(found->second.LastQuitTime, IslandTime("2026-06-03 10:30") + 25);
    for (int objnr = 1; objnr <= ObjectMax; ++objnr) {
        if (Object[objnr].Kind == 2) continue;
        EXPECT_EQ(found->first.Objects[objnr - 1], left->first.Objects[objnr - 1]) << "object " << objnr;
    }
    EXPECT_EQ(found->first.EventDone, left->first.EventDone);
    const int greeted = GameVarNumber("greeted after an absence");
    ASSERT_NE(greeted, 0);
    EXPECT_EQ(left->first.GameVars[greeted - 1], 0);
    EXPECT_EQ(found->first.GameVars[greeted - 1], 1);
    for (int v = 1; v <= GameVarMax; ++v) {
        if ((v >= 6 && v <= 9) || v == greeted) continue;
        EXPECT_EQ(found->first.GameVars[v - 1], left->first.GameVars[v - 1]) << GameVar[v].Name;
    }
}

}  // namespace
}  // namespace kelvo
