// The book reader, the computer and the crystal hunt in the real program on
// the demo island, driven by scripted input on the virtual clock with a fixed
// seed: the desk's computer browsed through every category with its text
// shown and hidden, the field guide from the bookshelf read for two pages and
// closed with Escape; and a hunt started with "let's play" that the hero wins
// while the user does nothing.
//
// Set KELVO_E2E_SHOTS to a folder to keep the screenshots of a run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "e2e/pictures.h"
#include "e2e/run_folder.h"
#include "program/run_program.h"
#include "scratch_dir.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

const fs::path kGame = KELVO_BINARY_DIR "/game";

// A first start at 09:30: after his welcome the hero goes to his desk, and
// the living room's camera shows him there with the bookshelf on the right
// (about 70 s in, one logic tick a pass). A click on the desk switches the
// computer on after his line; its buttons: previous (30, 30), next (90, 30),
// text (160, 30), the tabs people .. maps along the bottom, off at the right.
// After it the bookshelf; the book's next-page arrow lies at (441, 385).
constexpr const char* kDeskAndShelf = R"(100 move 320 240
200 key BACK
70500 move 320 140
71000 click 320 140
80000 click 90 30
81000 click 160 30
82000 shot computer_text.png
82500 click 170 455
83500 click 90 30
84500 click 270 455
85500 click 380 455
86500 click 30 30
87000 shot computer_maps.png
87500 click 160 30
88000 click 600 455
89000 shot computer_off.png
89500 move 600 150
90000 click 600 150
109000 shot book_page1.png
109500 click 441 385
110500 click 441 385
111500 shot book_page3.png
112000 key ESCAPE
113000 shot book_closed.png
113500 text quit
113600 key RETURN
114100 text y
)";

// Five logic ticks a pass: the hero says his line (300 passes), then walks
// from crystal to crystal over the island.
constexpr const char* kHunt = R"(100 move 320 240
200 key BACK
1000 text let's play
1100 key RETURN
75000 shot hunt_score.png
200000 shot hunt_over.png
200500 text quit
200600 key RETURN
201000 text y
)";

class Activities : public testing::Test {
protected:
    void SetUp() override { test::CopyDemoWorldInSmallWindow(kGame, dir); }
    void TearDown() override { test::KeepRunFiles(dir); }

    test::ProgramResult Run(const std::string& script, const char* stepMs, const char* frames) {
        dir.Write("input.txt", script);
        const std::map<std::string, std::string> env = {
            {"DISPLAY", "<unset>"},       {"WAYLAND_DISPLAY", "<unset>"},
            {"SDL_AUDIODRIVER", "dummy"}, {"KELVO_CLOCK", "virtual"},
            {"KELVO_STEP_MS", stepMs},    {"KELVO_START", "2026-06-01 09:30"},
            {"KELVO_SEED", "7"},          {"KELVO_INPUT", "input.txt"},
            {"KELVO_FRAMES", frames},  // a stop for a run the script fails to end
        };
        // Thousands of frames drawn in software: about 85 s on a quiet machine,
        // more under the sanitizers or beside other tests.
        return test::RunProgram(KELVO_BINARY_DIR "/bin/kelvo", {"debug"}, env, dir.path(), std::chrono::seconds(280));
    }

    test::Picture Shot(const char* name) const {
        test::Picture p(dir.path() / name);
        EXPECT_TRUE(p.Loaded()) << name << " was not written";
        return p;
    }

    // Each text appears in the trace, in this order.
    static void ExpectInOrder(const std::string& trace, const std::vector<std::string>& texts) {
        std::size_t at = 0;
        for (const std::string& text : texts) {
            const std::size_t found = trace.find(text, at);
            EXPECT_NE(found, std::string::npos) << "\"" << text << "\" missing or out of order";
            if (found != std::string::npos) at = found + text.size();
        }
    }

    test::ScratchDir dir;
};

auto White = [](const unsigned char* p) { return p[0] > 220 && p[1] > 220 && p[2] > 220; };
auto Amber = [](const unsigned char* p) { return p[0] > 200 && p[1] > 120 && p[1] < 200 && p[2] < 110; };
// The reader's page: deep slate.
auto Slate = [](const unsigned char* p) { return p[0] < 70 && p[1] < 80 && p[2] > p[0] + 10 && p[2] < 110; };
auto Yellow = [](const unsigned char* p) { return p[0] > 180 && p[1] > 180 && p[2] < 90; };
auto Green = [](const unsigned char* p) { return p[1] > 180 && p[0] < 90 && p[2] < 90; };
auto Red = [](const unsigned char* p) { return p[0] > 180 && p[1] < 70 && p[2] < 70; };

TEST_F(Activities, TheDesksComputerAndTheBookshelfsFieldGuide) {
    const test::ProgramResult r = Run(kDeskAndShelf, "33", "3700");
    ASSERT_EQ(r.signal, 0) << r.errors;
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const std::string trace = dir.Read("tron.log");
    EXPECT_NE(trace.find("Session Finished"), std::string::npos) << "the typed quit ended the run";

    // The computer: on at the first person, the next person, the text shown,
    // each category's first entry (and the second animal), the previous
    // button on the first map doing nothing, the text hidden, off.
    ExpectInOrder(trace, {"uses Desk (10)", "ComputerOnAction()", "entry 1 'Kelvo Morv'", "entry 2 'Grampa'",
                          "text shown", "entry 4 'Pibbs'", "entry 5 'The Plodderhorn'", "entry 8 'Dalmo's Hover Craft'",
                          "entry 11 'Map of the Island'", "text hidden", "ComputerOff()"});
    // The book: page 1 of 5, two pages on, closed on page 3.
    ExpectInOrder(
        trace, {"ComputerOff()", "uses Bookshelf (63)", "OpenBook(): 'Field Guide to the Island' page 1/5",
                "NextPage(): 'Field Guide to the Island' page 2/5", "NextPage(): 'Field Guide to the Island' page 3/5",
                "CloseBook(): 'Field Guide to the Island' page 3/5"});
    EXPECT_EQ(trace.find("OpenBook()", trace.find("CloseBook()")), std::string::npos)
        << "the clicks on the book's buttons did not open it again";

    const test::Picture text = Shot("computer_text.png");
    const test::Picture maps = Shot("computer_maps.png");
    const test::Picture off = Shot("computer_off.png");
    const test::Picture page1 = Shot("book_page1.png");
    const test::Picture page3 = Shot("book_page3.png");
    const test::Picture closed = Shot("book_closed.png");
    if (HasFailure()) return;

    // The entry's text in white over the left of the picture, the people's
    // tab lit in amber; on the maps the maps' tab is lit instead.
    const test::LayoutRect textBlock{15, 100, 300, 400}, peopleTab{0, 436, 117, 478}, mapsTab{322, 436, 432, 478};
    EXPECT_GT(text.Share(textBlock, White), 0.02);
    EXPECT_GT(text.Share(peopleTab, Amber), 0.3);
    EXPECT_GT(maps.Share(mapsTab, Amber), 0.3);
    EXPECT_LT(maps.Share(peopleTab, Amber), 0.1);
    // Off: the room again, not the computer's picture.
    EXPECT_GT(test::ChangedShare(text, off, {0, 60, 640, 430}), 0.5);

    // The open book stands in the middle of the view: its slate page with the
    // title in red, headings in yellow and green; two pages on the text differs.
    const test::LayoutRect page{180, 100, 480, 420};
    EXPECT_GT(page1.Share(page, Slate), 0.4);
    EXPECT_GT(page1.Share(page, Red) + page1.Share(page, Yellow) + page1.Share(page, Green), 0.002);
    EXPECT_GT(test::ChangedShare(page1, page3, page), 0.01);
    EXPECT_LT(closed.Share(page, Slate), 0.1) << "Escape closed the book";
}

TEST_F(Activities, TheHuntRunsToTheHerosWinWhenTheUserDoesNothing) {
    const test::ProgramResult r = Run(kHunt, "165", "1400");
    ASSERT_EQ(r.signal, 0) << r.errors;
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const std::string trace = dir.Read("tron.log");
    EXPECT_NE(trace.find("Session Finished"), std::string::npos) << "the typed quit ended the run";

    ExpectInOrder(trace,
                  {"RunScene(): matchscene=41 - 'let's play'", "StartHunt(): level 1, Kelvo 5, the user 5 crystals",
                   "HuntUpdate(): Kelvo found 1/5", "HuntUpdate(): Kelvo found 5/5", "HuntUpdate(): Kelvo wins",
                   "StartObjectScript(): scriptnr=11 - 'Kelvo: won the hunt'"});
    EXPECT_EQ(trace.find("the user found"), std::string::npos) << "nobody flew the free camera";

    const test::Picture score = Shot("hunt_score.png");
    const test::Picture over = Shot("hunt_over.png");
    if (HasFailure()) return;
    // "Pelto Hunt!" in green at the top left, the hero's score in red below it.
    const test::LayoutRect title{0, 0, 130, 28}, heroScore{0, 55, 100, 72};
    EXPECT_GT(score.Share(title, Green), 0.05);
    EXPECT_GT(score.Share(heroScore, Red), 0.02);
    EXPECT_LT(over.Share(title, Green), 0.01) << "the score is gone once the hunt is over";
}

}  // namespace
}  // namespace kelvo
