/*
 * Runs the end of a session on a headless engine with a virtual clock and checks what it leaves in
 * a scratch directory: log lines, removed temporary files and the two save files. The base fixture
 * puts the engine in the state after start-up; the derived one adds a small compiled world and
 * queues quit scenes for EndSession to play before it saves. Engine state is global, so SetUp
 * resets it before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/logging.h"
#include "core/run_state.h"
#include "engine_fixture.h"
#include "fresh_state.h"
#include "host/clock.h"
#include "behaviour/behaviour.h"
#include "behaviour/script_state.h"
#include "conversation/variables.h"
#include "session/saved_game.h"
#include "scratch_dir.h"
#include "session/session_end.h"
#include "world/day_clock.h"
#include "world/world_records.h"
#include "world/world_source.h"

namespace kelvo {
namespace {

class SessionEnd : public testing::Test {
protected:
    void SetUp() override {
        test::StartFresh();
        test::BindHeadlessEngine();
        win::SetVirtualClock(0, kStart, 33);
        DebugMode = true;
        Initialised = true;
        // Equal to the clock's own start, so the playing time is exactly what a test advances the
        // clock by.
        StartTime = kStart;
    }
    // The virtual clock would otherwise stay in force for tests that run later in the same
    // process.
    void TearDown() override { win::UseRealClock(); }
    static constexpr std::time_t kStart = 1780000000;
};

TEST_F(SessionEnd, EndsOnceAndWritesTheClosingLines) {
    test::ScratchDir dir;
    // One second short of a minute: 59 s / 60 rounds down to the "0 mins" expected below.
    win::AdvanceVirtualClock(59000);
    EXPECT_TRUE(EndSession());
    EXPECT_FALSE(EndSession());  // a second close quits nothing
    const std::string tron = dir.Read("tron.log");
    EXPECT_NE(tron.find("Session Finished. Playing Time: 0 mins - QuitSceneMax=0\n\n"), std::string::npos) << tron;
    const std::string run = dir.Read("run.txt");
    // rfind with position 0 can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(run.rfind("End Time: ", 0), 0u) << run;
    EXPECT_EQ(run.substr(run.size() - 2), "\n\n");
}

TEST_F(SessionEnd, PlayingTimeCountsWholeMinutes) {
    test::ScratchDir dir;
    win::AdvanceVirtualClock(60000);
    EXPECT_TRUE(EndSession());
    EXPECT_NE(dir.Read("tron.log").find("Playing Time: 1 mins"), std::string::npos);
}

TEST_F(SessionEnd, RemovesTheTemporaryBankFilesOnly) {
    test::ScratchDir dir;
    dir.Write("FB$$$$$$.3df", "x");
    dir.Write("FB$$$$$$.WAV", "x");
    dir.Write("fb$$$$$$.dog", "x");
    // Shares its stem with the files above; only the extension differs, and that must be enough to
    // keep it.
    dir.Write("FB$$$$$$.txt", "keep");
    dir.Write("game.aip", "keep");
    EXPECT_TRUE(EndSession());
    EXPECT_FALSE(dir.Exists("FB$$$$$$.3df"));
    EXPECT_FALSE(dir.Exists("FB$$$$$$.WAV"));
    EXPECT_FALSE(dir.Exists("fb$$$$$$.dog"));
    EXPECT_TRUE(dir.Exists("FB$$$$$$.txt"));
    EXPECT_TRUE(dir.Exists("game.aip"));
}

TEST_F(SessionEnd, BeforeStartUpFinishedNothingIsSavedOrDumped) {
    test::ScratchDir dir;
    // Overrides what SetUp set, to stand for a close that comes during loading. The closing line
    // is still written, but the trace is not.
    Initialised = false;
    Trace("step");
    EXPECT_TRUE(EndSession());
    const std::string tron = dir.Read("tron.log");
    EXPECT_EQ(tron.find("step"), std::string::npos);  // no trace dump before start-up finished
    EXPECT_NE(tron.find("Session Finished"), std::string::npos);
}

// Quit scenes that set a game variable at their end, one after a short wait,
// one after a long one, and one that waits far longer than the step limit.
constexpr const char* kQuitScenes = R"(
Header {
    StartRoom 1
}
Room 1 {
    Name "House"
}
GameVar 1 short_done {
    Name "short done"
}
GameVar 2 long_done {
    Name "long done"
}
Condition 1 set_short_done {
    Name "set short done"
    Test var=short_done op=0 value=1
}
Condition 2 set_long_done {
    Name "set long done"
    Test var=long_done op=0 value=1
}
SceneScript 1 short_scene {
    Name "short"
    Code {
        T_WAIT count=2
        T_GAMESTATE cond=set_short_done
    }
}
SceneScript 2 long_scene {
    Name "long"
    Code {
        T_WAIT count=60
        T_GAMESTATE cond=set_long_done
    }
}
SceneScript 3 endless {
    Name "endless"
    Code {
        T_WAIT count=9999
    }
}
)";

class QuitScenes : public SessionEnd {
protected:
    void SetUp() override {
        SessionEnd::SetUp();
        std::vector<std::string> errors;
        // A fatal failure here makes gtest skip the test body, so no test runs on a world that did
        // not compile; the first compile error is printed.
        ASSERT_TRUE(CompileWorldSource({{"quit_scenes.kws", kQuitScenes}}, errors))
            << (errors.empty() ? "" : errors.front());
        ClearScriptSlots();
        SetupSubstituteVars();
        CurrentRoom = 1;
    }
    void Queue(std::initializer_list<int> scenes) {
        // The list is 1-based: QuitSceneMax is raised first, so slot 0 stays unused and
        // QuitSceneMax is also the index of the last entry.
        for (const int scene : scenes) QuitScene[++QuitSceneMax] = QuitSceneEntry{scene, 0};
    }
    // The game variables as the saved game holds them.
    static std::vector<int32_t> SavedGameVars() {
        std::string bytes, problem;
        EXPECT_TRUE(ReadWholeFile("save.001", bytes));
        // Decoding needs the record counts of the world compiled in SetUp, so call this only while
        // that world is loaded. A failed decode marks the test failed and gives an empty list.
        const auto save = DecodeSave1(bytes, LoadedSaveCounts(), problem);
        EXPECT_TRUE(save) << problem;
        return save ? save->GameVars : std::vector<int32_t>{};
    }
};

TEST_F(QuitScenes, BothPlayToTheirEndBeforeTheWorldIsSaved) {
    test::ScratchDir dir;
    // 90 s serves two checks: it rounds down to 1 minute in the log, and it gives kStart + 90 as
    // the saved quit time.
    win::AdvanceVirtualClock(90000);
    // The long scene goes first, so the log order shows that scenes start in queue order and not
    // by number.
    Queue({2, 1});
    EXPECT_TRUE(EndSession());
    // Saved variables count from 0, so GameVar 1 (short_done) comes first. Both are 1 only if each
    // scene got past its T_WAIT before the save.
    EXPECT_EQ(SavedGameVars(), (std::vector<int32_t>{1, 1}));
    const std::string tron = dir.Read("tron.log");
    EXPECT_NE(tron.find("QuitScene - run scene 2\nQuitScene - run scene 1\n"), std::string::npos) << tron;
    EXPECT_NE(tron.find("Playing Time: 1 mins - QuitSceneMax=2"), std::string::npos) << tron;

    std::string bytes, problem;
    ASSERT_TRUE(ReadWholeFile("save.002", bytes));
    const auto second = DecodeSave2(bytes, problem);
    ASSERT_TRUE(second) << problem;
    EXPECT_EQ(second->LastQuitTime, kStart + 90);
}

TEST_F(QuitScenes, AQuitSceneThatNeverEndsIsGivenUpAndTheWorldStillSaved) {
    test::ScratchDir dir;
    // The endless scene is first in the queue, so this also shows that it does not keep the next
    // one from playing.
    Queue({3, 1});
    EXPECT_TRUE(EndSession());
    // short_done was set by scene 1; long_done stays 0 because scene 2 was not queued.
    EXPECT_EQ(SavedGameVars(), (std::vector<int32_t>{1, 0}));
    EXPECT_NE(dir.Read("log.txt").find("quit scenes still playing after 20000 steps"), std::string::npos);
}

TEST_F(QuitScenes, BeforeStartUpFinishedNoSceneIsPlayedAndNothingSaved) {
    test::ScratchDir dir;
    Initialised = false;
    Queue({1});
    EXPECT_TRUE(EndSession());
    EXPECT_FALSE(dir.Exists("save.001"));
    EXPECT_FALSE(dir.Exists("save.002"));
    EXPECT_EQ(GameVar[1].Value, 0);
}

TEST_F(SessionEnd, QuitEndsTheProcessWithCodeZero) {
    test::ScratchDir dir;
    // gtest runs the statement in a child process, so the exit does not end the test program.
    EXPECT_EXIT(Quit(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace kelvo
