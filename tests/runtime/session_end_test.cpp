#include <gtest/gtest.h>

#include <string>

#include "core/logging.h"
#include "core/run_state.h"
#include "engine_fixture.h"
#include "fresh_state.h"
#include "host/clock.h"
#include "scratch_dir.h"
#include "session/session_end.h"
#include "world/day_clock.h"

namespace kelvo {
namespace {

class SessionEnd : public testing::Test {
protected:
    void SetUp() override {
        test::StartFresh();
        test::BindHeadlessEngine();
        ResetQuitGuard();
        win::SetVirtualClock(0, kStart, 33);
        DebugMode = true;
        Initialised = true;
        StartTime = kStart;
    }
    void TearDown() override {
        ResetQuitGuard();
        win::UseRealClock();
    }
    static constexpr std::time_t kStart = 1780000000;
};

TEST_F(SessionEnd, EndsOnceAndWritesTheClosingLines) {
    test::ScratchDir dir;
    win::AdvanceVirtualClock(59000);
    EXPECT_TRUE(EndSession());
    EXPECT_FALSE(EndSession());  // a second close quits nothing
    const std::string tron = dir.Read("tron.log");
    EXPECT_NE(tron.find("Session Finished. Playing Time: 0 mins - QuitSceneMax=0\n\n"), std::string::npos) << tron;
    const std::string run = dir.Read("run.txt");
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
    Initialised = false;
    Trace("step");
    EXPECT_TRUE(EndSession());
    const std::string tron = dir.Read("tron.log");
    EXPECT_EQ(tron.find("step"), std::string::npos);  // no trace dump before start-up finished
    EXPECT_NE(tron.find("Session Finished"), std::string::npos);
}

TEST_F(SessionEnd, QuitEndsTheProcessWithCodeZero) {
    test::ScratchDir dir;
    EXPECT_EXIT(Quit(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace kelvo
