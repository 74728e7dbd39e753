// The real program on the demo island, driven like a user would drive it:
// menus, the icon bar, a click on an object and the typed quit, with
// screenshots along the way. Runs on SDL's offscreen driver on the virtual
// clock with a fixed seed, so every run sees the same island.
//
// Set KELVO_E2E_SHOTS to a folder to keep the screenshots of a run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "e2e/pictures.h"
#include "e2e/run_folder.h"
#include "program/run_program.h"
#include "scratch_dir.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

const std::string kBin = KELVO_BINARY_DIR "/bin/";
const fs::path kGame = KELVO_BINARY_DIR "/game";

// Times in virtual milliseconds from the first frame; every pass moves the
// clock by 99 ms (three logic ticks), so the island lives at full speed with
// a third of the frames.
//
// Clicks come a little after the pointer got there: a frame handles the click
// before it finds the object (and the icon) under the pointer, so a click acts
// on what the previous frame saw there.
const std::string kScript = R"(# the pointer starts in the corner, where it would open the icon bar; a
# first start shows the title picture until a key is pressed, and backspace
# on the empty input line does nothing else
100 move 320 240
200 key BACK
500 shot start.png
# options menu: one level less music, then close it
600 key ESCAPE
800 key DOWN
1000 key LEFT
1200 shot options.png
1300 key ESCAPE
# help screen; only a typed key or escape closes it
1500 key F1
1700 shot help.png
1800 key ESCAPE
# the icon bar slides down while the pointer touches the top rows and stays
# while it is above row 65; the first icon is the second character's
2000 move 400 5
2700 move 390 24
2900 shot iconbar.png
3000 click 390 24
3700 shot followed.png
# back to the hero (now the first icon)
3900 move 390 24
4100 click 390 24
)";

// Then the pointer sweeps the lower half of the view and clicks at every
// point, each after a pass of resting there: the hero goes for the last
// object hit. A sweep keeps the check independent of where the demo island
// puts its furniture in the hero's view.
std::string ObjectSweep() {
    std::string lines;
    int at = 4500;
    for (int y : {260, 340, 420})
        for (int x : {80, 200, 320, 440, 560}) {
            const std::string point = std::to_string(x) + " " + std::to_string(y);
            lines += std::to_string(at) + " move " + point + "\n";
            lines += std::to_string(at + 100) + " click " + point + "\n";
            at += 300;
        }
    return lines;
}

constexpr const char* kScriptEnd = R"(# let him get there
14000 shot walked.png
# the typed quit asks the question, "y" ends the session
14200 text quit
14300 key RETURN
14800 shot question.png
15000 text y
# never taken when "y" ended the run
18000 shot late.png
)";

class Interaction : public testing::Test {
protected:
    void SetUp() override { test::CopyDemoWorldInSmallWindow(kGame, dir); }
    void TearDown() override { test::KeepRunFiles(dir); }

    test::ProgramResult RunScript(const std::string& script) {
        dir.Write("input.txt", script);
        const std::map<std::string, std::string> env = {
            {"DISPLAY", "<unset>"},       {"WAYLAND_DISPLAY", "<unset>"},
            {"SDL_AUDIODRIVER", "dummy"}, {"KELVO_CLOCK", "virtual"},
            {"KELVO_STEP_MS", "99"},      {"KELVO_START", "2026-06-01 08:00"},
            {"KELVO_SEED", "7"},          {"KELVO_INPUT", "input.txt"},
            {"KELVO_FRAMES", "400"},  // a stop for a run the script fails to end
        };
        return test::RunProgram(kBin + "kelvo", {"debug"}, env, dir.path());
    }

    test::Picture Shot(const char* name) const {
        test::Picture p(dir.path() / name);
        EXPECT_TRUE(p.Loaded()) << name << " was not written";
        return p;
    }

    test::ScratchDir dir;
};

// Where a text line appears in the trace, npos when it does not.
std::size_t Find(const std::string& trace, const std::string& what, std::size_t from = 0) {
    return trace.find(what, from);
}

TEST_F(Interaction, MenusIconBarObjectClickAndTypedQuit) {
    const test::ProgramResult r = RunScript(kScript + ObjectSweep() + kScriptEnd);
    ASSERT_EQ(r.signal, 0) << r.errors;
    ASSERT_EQ(r.exitCode, 0) << r.errors;

    // The orderly end came from the typed "y", long before the frame limit.
    const std::string trace = dir.Read("tron.log");
    EXPECT_NE(Find(trace, "Session Finished"), std::string::npos) << trace;
    EXPECT_NE(dir.Read("run.txt").find("End Time"), std::string::npos);
    EXPECT_FALSE(dir.Exists("late.png"));

    const test::Picture start = Shot("start.png");
    const test::Picture options = Shot("options.png");
    const test::Picture help = Shot("help.png");
    const test::Picture iconBar = Shot("iconbar.png");
    const test::Picture followed = Shot("followed.png");
    const test::Picture walked = Shot("walked.png");
    const test::Picture question = Shot("question.png");
    if (HasFailure()) return;

    // The menus replace the view: the item column differs from the island,
    // and the two menus differ from each other where their texts lie.
    const test::LayoutRect items{100, 90, 540, 380};
    EXPECT_GT(test::ChangedShare(start, options, items), 0.3);
    EXPECT_GT(test::ChangedShare(start, help, items), 0.3);
    EXPECT_GT(test::ChangedShare(options, help, items), 0.02);
    // The music bar lost a level: its last dash is drawn darker than the
    // first. Bars are red on the selected item, at 360.. on the item's row.
    auto reddish = [](const unsigned char* p) { return p[0] > 150 && p[1] < 90 && p[2] < 90; };
    EXPECT_GT(options.Share({360, 140, 420, 160}, reddish), 0.0);

    // The icon bar slid down over the top rows.
    EXPECT_GT(test::ChangedShare(start, iconBar, {310, 0, 500, 48}), 0.2);

    // The click on the second icon followed another character, and the
    // second click the hero again.
    const std::regex switched(R"(SwitchToCharacter\(\): actindex=(\d+))");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(trace, m, switched)) << trace;
    EXPECT_NE(m[1].str(), "1") << "the first icon click should follow someone other than the hero";
    const std::size_t other = static_cast<std::size_t>(m.position(0));
    const std::size_t back = Find(trace, "SwitchToCharacter(): actindex=1 ", other + 1);
    EXPECT_NE(back, std::string::npos) << trace;
    // The followed character's camera shows something else than the hero's.
    EXPECT_GT(test::ChangedShare(iconBar, followed, {0, 60, 640, 480}), 0.2);

    // A click of the sweep hit an object and sent the hero there; the view
    // that follows him changed. (His action there waits until he has finished
    // speaking, and on a first start he is busy with his welcome for the
    // whole run, so the action itself is not checked here.)
    const std::regex actedOn(R"(ActOnPicked\(\): actindex=1 at [-0-9.,]+ uses (.+) \((\d+)\))");
    std::smatch hit;
    const std::string afterBack = back == std::string::npos ? std::string() : trace.substr(back);
    EXPECT_TRUE(std::regex_search(afterBack, hit, actedOn)) << "no click of the sweep hit an object\n" << trace;
    EXPECT_GT(test::ChangedShare(followed, walked, {0, 60, 640, 480}), 0.2);

    // The quit question is written in its green over the middle of the view.
    auto questionGreen = [](const unsigned char* p) { return p[1] > 200 && p[0] > 120 && p[0] < 220 && p[2] < 140; };
    const test::LayoutRect questionBand{60, 185, 580, 215};
    EXPECT_GT(question.Share(questionBand, questionGreen), 0.01);
    EXPECT_LT(walked.Share(questionBand, questionGreen), 0.005);
}

}  // namespace
}  // namespace kelvo
