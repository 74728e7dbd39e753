// Run-time events: which qualify, what firing does, the quit-scene queue and
// the synchronous play of the scenes they start.
#include "scheduler_world.h"
#include "world/room_hooks.h"

namespace kelvo::test {
namespace {

using RunTimeEventTest = SchedulerWorld;

TEST_F(RunTimeEventTest, AtRoomLoadFiresPlaysTheSceneToItsEndAndStartsTheScripts) {
    CheckRunTimeEvents(true);

    EXPECT_TRUE(RunTimeEvent[1].Done);
    // The slot number can still be asked for after the scene has ended, which is how the test
    // tells a scene that played to its end from one that never started.
    const int slot = RunTimeEventSceneSlot(1);
    ASSERT_NE(slot, 0);
    EXPECT_FALSE(SceneSlotPlaying(slot));  // over before the check returned
    EXPECT_EQ(Object[kKelvo].Script, kWelcome);
    EXPECT_EQ(RunningScript(kKelvo), kWelcome);
    EXPECT_EQ(Object[kKelvo].ScriptState, 1);  // a Once event's script keeps the character out of encounters
    EXPECT_EQ(LogicTicks, 1);
    const std::string log = LogContents();
    EXPECT_NE(log.find("CheckRunTimeEvents() i=1: RunScene(1,0)"), std::string::npos);
    EXPECT_NE(log.find("CheckRunTimeEvents(): i=1, k=1,  StartObjectScript(1,6,0)"), std::string::npos);
}

TEST_F(RunTimeEventTest, TheRoomLoadReachesTheCheckThroughItsHook) {
    // The hook is a function pointer. ASSERT ends the test if it is not set, since calling a null
    // pointer would bring down the whole test program.
    ASSERT_NE(RoomHooks.CheckRoomLoadEvents, nullptr);
    RoomHooks.CheckRoomLoadEvents();
    EXPECT_TRUE(RunTimeEvent[1].Done);
}

TEST_F(RunTimeEventTest, AnEventForTheRoomLoadNeverFiresAtARefresh) {
    CheckRunTimeEvents(false);
    EXPECT_FALSE(RunTimeEvent[1].Done);
    EXPECT_EQ(RunningScript(kKelvo), 0);
}

TEST_F(RunTimeEventTest, OnceFiresInOneSessionAndNeverAfterASavedGame) {
    CheckRunTimeEvents(true);
    // Another script takes the place of the welcome, so a second firing would show: the running
    // script would be kWelcome again.
    StartObjectScript(kKelvo, kSit, 0);
    CheckRunTimeEvents(true);
    EXPECT_EQ(RunningScript(kKelvo), kSit);

    // The next session: Done came back with the saved game.
    SavedGameLoaded = true;
    HoursAway = 30;
    CheckRunTimeEvents(true);
    EXPECT_EQ(RunningScript(kKelvo), kSit);
}

TEST_F(RunTimeEventTest, ChanceZeroNeverFiresAndHundredAlways) {
    ClearEvents();
    // An event without a scene of its own leaves its mark through QuitScene. The queue then tells
    // which of the two events fired.
    RunTimeEventRecord never = Event(0);
    never.Chance = 0;
    never.QuitScene = kGoodbye;
    RunTimeEventRecord always = Event(0);
    always.QuitScene = kShortWait;
    AddEvent(never);
    AddEvent(always);
    // Chance is random, so one check would prove little. In 200 checks the queue must hold exactly
    // one scene each time, and it must be that of the second event.
    for (int k = 0; k < 200; ++k) {
        CheckRunTimeEvents(false);
        ASSERT_EQ(QuitSceneMax, 1);
        ASSERT_EQ(QuitScene[1].scene, kShortWait);
    }
}

TEST_F(RunTimeEventTest, ConditionDayPeriodAndDateMustAllHold) {
    struct Case {
        const char* what;
        void (*change)(RunTimeEventRecord&);
    };
    // Each case spoils one single requirement of an event that would otherwise fire. The first
    // case changes nothing and proves that the starting event does qualify.
    const Case cases[] = {
        {"fires", [](RunTimeEventRecord&) {}},
        {"condition", [](RunTimeEventRecord& e) { e.Condition = kVisitedCondition; }},
        {"day", [](RunTimeEventRecord& e) { e.DayMin = 3; }},
        {"period", [](RunTimeEventRecord& e) { e.PeriodMask = 2; }},
        {"date",
         [](RunTimeEventRecord& e) {
             e.FromDay = 2;  // 2 June only; today is the 1st
             e.FromMonth = 6;
         }},
        {"away", [](RunTimeEventRecord& e) { e.AwayMin = 1; }},
        {"disabled", [](RunTimeEventRecord& e) { e.Enabled = false; }},
    };
    // The events are cleared and built anew each time, so neither a change nor a Done flag carries
    // over to the next case.
    for (const Case& c : cases) {
        ClearEvents();
        RunTimeEventRecord event = Event(0);
        event.QuitScene = kShortWait;
        c.change(event);
        AddEvent(event);
        CheckRunTimeEvents(true);
        EXPECT_EQ(QuitSceneMax, std::string(c.what) == "fires" ? 1 : 0) << c.what;
    }
}

// The first two are the limits of the event and hours is the time away. saved says whether there
// was a saved game to count from.
struct AwayCase {
    int awayMin;
    int awayMax;
    int hours;
    bool saved;
    bool passes;
};

// A limit of 0 is no limit on that side: (24, 0) needs 24 hours or more, and (0, 5) allows 5 at
// most. If either limit is negative the test passes whatever the hours, as (-1, 7) does after 100.
// Without a saved game only (0, 0) and negative limits pass, so (0, 5) fails although the hours
// are 0.
TEST(AwayTest, HoursAwayWindow) {
    const AwayCase cases[] = {
        {24, 0, 30, true, true},  {24, 0, 10, true, false}, {0, 5, 3, true, true},   {0, 5, 6, true, false},
        {-1, 7, 100, true, true}, {7, -1, 0, true, true},   {2, 4, 3, true, true},   {2, 4, 5, true, false},
        {0, 0, 500, true, true},  {0, 0, 0, false, true},   {-1, 9, 0, false, true}, {1, 0, 0, false, false},
        {0, 5, 0, false, false},
    };
    for (const AwayCase& c : cases)
        EXPECT_EQ(AwayTestPasses(c.awayMin, c.awayMax, c.hours, c.saved), c.passes)
            << "(" << c.awayMin << ", " << c.awayMax << ") after " << c.hours << " h, saved " << c.saved;
}

TEST_F(RunTimeEventTest, TheTenthQuitSceneIsNotQueued) {
    ClearEvents();
    for (int k = 1; k <= 10; ++k) {
        RunTimeEventRecord event = Event(0);
        // The scene number equals the event's position, so the check below shows that the first
        // nine are kept in order and the tenth is the one left out.
        event.QuitScene = k;
        AddEvent(event);
    }
    CheckRunTimeEvents(false);
    ASSERT_EQ(QuitSceneMax, C_QUITSCENEMAX);
    for (int k = 1; k <= C_QUITSCENEMAX; ++k) EXPECT_EQ(QuitScene[k].scene, k);
    EXPECT_NE(LogContents().find("> CheckRunTimeEvents(): Need to increase size of C_QUITSCENEMAX"), std::string::npos);

    // Each check rebuilds the queue.
    ClearEvents();
    // With no events left the queue ends up empty, so the nine entries of the check before do not
    // linger.
    CheckRunTimeEvents(false);
    EXPECT_EQ(QuitSceneMax, 0);
}

// A scene that outlasts the step limit is left to the frame loop.
TEST_F(RunTimeEventTest, AnEndlessEventSceneStopsTheWaitAtTheStepLimit) {
    ClearEvents();
    AddEvent(Event(kEndless));
    // The counter is set to 0 so that the check below can show the wait left it alone. In the
    // first test, where the scene ends, it reads 1.
    LogicTicks = 0;
    CheckRunTimeEvents(true);
    // The scene is not stopped at the limit; its slot still plays when the check returns.
    EXPECT_TRUE(SceneSlotPlaying(RunTimeEventSceneSlot(1)));
    EXPECT_EQ(LogicTicks, 0);
    EXPECT_NE(LogContents().find("> CheckRunTimeEvents(): scenes still playing after 20000 steps"), std::string::npos);
}

TEST_F(RunTimeEventTest, WithoutDebugModeNothingGoesToTheLog) {
    // The event itself must fire as usual, so DebugMode governs what is written and not what
    // happens.
    DebugMode = false;
    CheckRunTimeEvents(true);
    EXPECT_TRUE(RunTimeEvent[1].Done);
    EXPECT_EQ(LogContents(), "");
}

}  // namespace
}  // namespace kelvo::test
