// A conversation with the hero in the real program on the demo island: a typed
// sentence is answered over his head within a second, the name it gave is
// remembered, and with "Record Script" on (the default) the transcript keeps
// the second exchange but not the first.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "e2e/pictures.h"
#include "program/run_program.h"
#include "scratch_dir.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

const fs::path kGame = KELVO_BINARY_DIR "/game";

// At 10:00 the hero sits at the kitchen table, in view. His first reply has
// eight words, so it stays 240 frames of 33 ms (8 s); the second sentence
// comes after it, when the name he heard has been taken.
constexpr const char* kScript = R"(100 move 320 240
200 key BACK
900 shot before.png
1000 text my name is Zorba
1100 key RETURN
1900 shot reply.png
11000 text how are you
11100 key RETURN
13000 quit
)";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(Conversation, TheHeroAnswersAndTheTranscriptKeepsTheSecondExchange) {
    test::ScratchDir dir;
    fs::copy_file(kGame / "kelvo.bnk", dir.path() / "kelvo.bnk");
    std::string settings = ReadFile(kGame / "config.ini");
    settings = std::regex_replace(settings, std::regex("VW = [0-9]+"), "VW = 640");
    settings = std::regex_replace(settings, std::regex("VH = [0-9]+"), "VH = 480");
    dir.Write("config.ini", settings);
    dir.Write("input.txt", kScript);
    const std::map<std::string, std::string> env = {
        {"DISPLAY", "<unset>"},
        {"WAYLAND_DISPLAY", "<unset>"},
        {"SDL_AUDIODRIVER", "dummy"},
        {"KELVO_CLOCK", "virtual"},
        {"KELVO_START", "2026-06-01 10:00"},
        {"KELVO_SEED", "7"},
        {"KELVO_INPUT", "input.txt"},
        {"KELVO_FRAMES", "600"},  // a stop for a run the script fails to end
    };
    const test::ProgramResult run = test::RunProgram(KELVO_BINARY_DIR "/bin/kelvo", {}, env, dir.path());
    EXPECT_EQ(run.exitCode, 0) << run.errors;

    // The hero speaks in red: the upper half of the view gains red text.
    const test::Picture before(dir.path() / "before.png");
    const test::Picture reply(dir.path() / "reply.png");
    ASSERT_TRUE(before.Loaded() && reply.Loaded());
    auto red = [](const unsigned char* p) { return p[0] > 180 && p[1] < 100 && p[2] < 100; };
    const test::LayoutRect upperHalf{0, 0, 640, 240};
    EXPECT_GT(reply.Share(upperHalf, red), before.Share(upperHalf, red) + 0.002);

    const std::string transcript = ReadFile(dir.path() / "record.txt");
    EXPECT_NE(transcript.find("\nZORBA: how are you\n"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("\nKELVO: "), std::string::npos) << transcript;
    EXPECT_EQ(transcript.find("my name is"), std::string::npos) << "the first exchange is not recorded";
}

}  // namespace
}  // namespace kelvo
