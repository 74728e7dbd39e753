// The object script interpreter on the fixture world: each opcode family, the
// completion of waits, walks, speech and animations, and the slot handling.
#include <cstring>
#include <set>

#include "behaviour/object_scripts_support.h"
#include "script_world.h"

namespace kelvo::test {
namespace {

using ObjectScripts = ScriptWorld;

TEST_F(ObjectScripts, WaitHoldsFifteenTickingFramesPerUnitAndTheSlotIsFreedAfterTheLastLine) {
    StartObjectScript(kKelvo, kWaitTwo, 0);
    ASSERT_TRUE(Running(kKelvo));
    EXPECT_EQ(SlotOf(kKelvo).LineMax, 2);
    Frames(10, 0);  // frames without a logic tick do not count
    Frames(29);
    EXPECT_EQ(SlotOf(kKelvo).Line, 1);
    Frame();
    EXPECT_EQ(SlotOf(kKelvo).Line, 2);
    Frames(14);
    EXPECT_TRUE(Running(kKelvo));
    Frame();
    EXPECT_FALSE(Running(kKelvo));
}

TEST_F(ObjectScripts, ChainedSpeechIsSpokenLineByLineBeforeTheInstructionCompletes) {
    StartObjectScript(kKelvo, kSayChain, 0);
    EXPECT_STREQ(TextSlots[C_FIRSTSPEECHSLOT].Text, "Hello there.");
    EXPECT_EQ(SpeechOf(kKelvo).SpeakTimer, 60);  // two words
    int frames = 0;
    // The limit of 100 frames turns a chain that gets stuck into a failed count instead of an
    // endless loop.
    while (SpeechOf(kPibbs).SpeakTimer == 0 && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 60) << "the second line waits until the first speaker is silent";
    EXPECT_TRUE(Running(kKelvo));
    EXPECT_EQ(SlotOf(kKelvo).Speech, 2);
    bool nextShown = false;
    // The second line may land in a different text slot from the first, so the whole table is
    // searched for it.
    for (const TextSlot& slot : TextSlots) nextShown |= std::strcmp(slot.Text, "Nice day.") == 0;
    EXPECT_TRUE(nextShown);
    Frames(60);
    EXPECT_FALSE(Running(kKelvo)) << "done once the last speaker fell silent";
}

TEST_F(ObjectScripts, SayGroupInCyclicModeSaysEachLineInTurn) {
    std::vector<std::string> said;
    for (int i = 0; i < 4; ++i) {
        // The old text and the speaker's timer are cleared before each start, so that the new line
        // goes to the first speech slot and can be read there. The place in the group outlasts the
        // script: the fourth start wraps round to "One."
        ClearTextSlots();
        SpeechOf(kKelvo).SpeakTimer = 0;
        StartObjectScript(kKelvo, kSayGroup, 0);
        said.push_back(TextSlots[C_FIRSTSPEECHSLOT].Text);
    }
    EXPECT_EQ(said, (std::vector<std::string>{"One.", "Two.", "Three.", "One."}));
}

// One run of PickSequence, in which each pick is handed back as the previous one. Mode 2 wraps
// round after the last entry, mode 1 stays on the last, and mode 0 picks at random.
struct PickCase {
    int mode;
    int n;
    std::set<int> unusable;
    std::vector<int> expected;  // picks from p = 0 on
};

TEST(PickSequence, OrderModesWrapStayAndSkipUnusableEntries) {
    // With entry 2 unusable, mode 2 goes from 1 past 2 to 3 and then wraps to 1, while mode 1
    // stops at 3. Mode 0 appears here just with cases that have a single possible result, as
    // random picks could not be listed in advance.
    const PickCase cases[] = {
        {2, 3, {}, {1, 2, 3, 1, 2, 3}}, {1, 3, {}, {1, 2, 3, 3, 3}}, {2, 3, {2}, {1, 3, 1, 3}},
        {1, 3, {2}, {1, 3, 3}},         {1, 3, {1, 2, 3}, {0, 0}},  // nothing usable: the previous pick stays
        {0, 1, {}, {1, 1, 1}},                                      // one entry is taken every time
        {0, 3, {1, 3}, {2, 2, 2}},                                  // one usable entry likewise
    };
    for (const PickCase& c : cases) {
        int p = 0;
        std::vector<int> picks;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            p = PickSequence(c.n, p, c.mode, [&](int e) { return c.unusable.count(e) == 0; });
            picks.push_back(p);
        }
        EXPECT_EQ(picks, c.expected) << "mode " << c.mode;
    }
}

TEST(PickSequence, RandomModeNeverRepeatsThePreviousPick) {
    // A fixed seed makes the 200 draws repeatable. Starting from p = 0, which is no entry, leaves
    // all three open for the first pick; the null filter rules none out.
    win::SeedRandom(3);
    int p = 0;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int next = PickSequence(3, p, 0, nullptr);
        ASSERT_NE(next, p);
        ASSERT_GE(next, 1);
        ASSERT_LE(next, 3);
        seen.insert(next);
        p = next;
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(ObjectScripts, WalkToObjectWaitsForTheWalkAndThenTurnsToTheTarget) {
    StartObjectScript(kKelvo, kWalkFridge, 0);
    ActorRecord& kelvo = Actor[1];
    EXPECT_TRUE(kelvo.TurnAfterWalk);
    EXPECT_EQ(kelvo.WalkToObjectNr, kFridge);
    kelvo.WalkStep = 3;  // movement is carrying the walk out
    Frames(20);
    EXPECT_EQ(SlotOf(kKelvo).Line, 1);
    kelvo.WalkStep = 0;
    Frame();
    EXPECT_EQ(SlotOf(kKelvo).Line, 2);
    EXPECT_EQ(kelvo.WalkToObjectNr, 0);
    EXPECT_FALSE(kelvo.TurnAfterWalk);
    EXPECT_TRUE(kelvo.FaceTurning);
    EXPECT_FLOAT_EQ(kelvo.FaceTarget, 1.5f);
}

TEST_F(ObjectScripts, WalkToAPointStoresTheWalkForARestart) {
    StartObjectScript(kKelvo, kWalkToPoint, 0);
    const ActorRecord& kelvo = Actor[1];
    EXPECT_EQ(kelvo.WalkToRoom, 1) << "room 0 is the walker's room";
    EXPECT_EQ(kelvo.WalkToXYZ, (std::array<float, 3>{40.0f, 0.0f, 45.0f}));
    // WalkStep 0 counts as arrival. The stored room then goes back to 0, which on the actor means
    // that no walk is pending, unlike the script's room 0, which was resolved to room 1 at the
    // start.
    Actor[1].WalkStep = 0;
    Frame();
    EXPECT_FALSE(Running(kKelvo));
    EXPECT_EQ(kelvo.WalkToRoom, 0) << "a finished walk is cleared";
}

TEST_F(ObjectScripts, WalkToListStepsThroughActiveObjectsAndStaysOnTheLast) {
    std::vector<int> targets;
    for (int i = 0; i < 3; ++i) {
        // Each start takes the next entry of the list, so the place in it is kept between starts
        // although the slot is filled anew. ObjectArg holds the object picked this time.
        StartObjectScript(kKelvo, kWalkList, 0);
        targets.push_back(SlotOf(kKelvo).ObjectArg);
        EXPECT_EQ(Actor[1].WalkToObjectNr, targets.back());
    }
    EXPECT_EQ(targets, (std::vector<int>{kFridge, kSofa, kSofa})) << "the inactive lamp is skipped";
}

TEST_F(ObjectScripts, WalkToNamedFindsTheTypedObjectOrSaysItCannot) {
    SetVariableText(8, "LAMP");
    StartObjectScript(kKelvo, kWalkNamed, 0);
    EXPECT_EQ(SlotOf(kKelvo).ObjectArg, kLamp);
    EXPECT_EQ(Actor[1].WalkToObjectNr, kLamp);

    struct {
        int objnr;
        int actindex;
        const char* said;  // nullptr: says nothing
    } const cases[] = {
        {kKelvo, 1, "Ummm, I don't know where the moon is."},
        {kRollo, 3, "QT7 Unit can not locate: moon."},
        {kPibbs, 2, nullptr},
    };
    SetVariableText(8, "moon");
    for (const auto& c : cases) {
        // Text and speech timer left by an earlier speaker are cleared, or they would be counted
        // as this one's answer.
        ClearTextSlots();
        SpeechOf(c.actindex).SpeakTimer = 0;
        StartObjectScript(c.objnr, kWalkNamed, 0);
        std::string shown;
        // An answer may be spread over several text slots, so the texts of those still showing are
        // joined with spaces before the comparison.
        for (int t = C_FIRSTSPEECHSLOT; t <= C_TEXTSLOTMAX; ++t)
            if (TextSlots[t].Time > 0) shown += (shown.empty() ? "" : " ") + std::string(TextSlots[t].Text);
        EXPECT_EQ(shown, c.said ? c.said : "") << c.objnr;
        Frame();
        EXPECT_FALSE(Running(c.objnr)) << "done at once";
    }
    SetVariableText(8, "");
}

TEST_F(ObjectScripts, GotoToTheFirstInstructionLoopsForever) {
    StartObjectScript(kKelvo, kLoop, 0);
    int waitsStarted = 0;
    for (int i = 0; i < 100; ++i) {
        Frame();
        const PlayObjectScriptSlot& slot = SlotOf(kKelvo);
        // A timer at its full value right after a frame marks a wait that has just begun. The wait
        // takes 15 frames and the jump back one more, so it begins again at frames 16, 32, 48, 64,
        // 80 and 96. The first wait began in StartObjectScript, before the loop, and is not
        // counted.
        if (slot.Opcode == S_WAIT && slot.WaitTimer == kWaitFramesPerUnit) ++waitsStarted;
    }
    EXPECT_TRUE(Running(kKelvo));
    EXPECT_EQ(waitsStarted, 6) << "the wait of line 1 starts again every 16 frames";
}

TEST_F(ObjectScripts, RandomGotoJumpsToEachListedLineWithTheSameChance) {
    int hits[5] = {};
    for (int i = 0; i < 400; ++i) {
        StartObjectScript(kKelvo, kRandomJump, 0);
        Frame();
        const int line = SlotOf(kKelvo).Line;
        ASSERT_TRUE(line == 2 || line == 4) << line;
        ++hits[line];
    }
    EXPECT_GT(hits[2], 150);
    EXPECT_GT(hits[4], 150);
}

TEST_F(ObjectScripts, RandomGotoOutOfTheScriptIsLoggedAndEndsIt) {
    StartObjectScript(kKelvo, kJumpOut, 0);
    EXPECT_NE(scratch.Read("log.txt").find("S_RNDGOTO: index=1, PlayObjectScript[1].Line (8)"), std::string::npos)
        << scratch.Read("log.txt");
    Frame();
    EXPECT_FALSE(Running(kKelvo));
}

TEST_F(ObjectScripts, IfGotoJumpsOnlyWhenTheConditionHolds) {
    struct {
        int flag;
        int lineAfter;
        bool lampFrozen;
    } const cases[] = {{0, 2, true}, {1, 3, false}};
    for (const auto& c : cases) {
        Object[kLamp].Frozen = false;
        GameVar[kFlag].Value = c.flag;
        StartObjectScript(kKelvo, kIfFlag, 0);
        Frame();
        EXPECT_EQ(SlotOf(kKelvo).Line, c.lineAfter) << "flag " << c.flag;
        Frame();
        EXPECT_EQ(Object[kLamp].Frozen, c.lampFrozen) << "flag " << c.flag;
    }
}

TEST_F(ObjectScripts, ScriptsPauseWhileTheOwnerIsFrozenOrAwayWithoutRoaming) {
    struct {
        bool frozen;
        int room;
        bool roaming;
        bool advances;
    } const cases[] = {
        {false, 1, false, true}, {true, 1, false, false}, {false, 2, false, false}, {false, 2, true, true}};
    for (const auto& c : cases) {
        Object[kPibbs].Frozen = c.frozen;
        Object[kPibbs].Room = c.room;
        Actor[2].Roaming = c.roaming;
        StartObjectScript(kPibbs, kWaitTwo, 0);
        Frames(30);
        EXPECT_EQ(SlotOf(kPibbs).Line == 2, c.advances)
            << "frozen " << c.frozen << " room " << c.room << " roaming " << c.roaming;
    }
}

TEST_F(ObjectScripts, AnimationWithWaitHoldsUntilItEnds) {
    StartObjectScript(kKelvo, kAnimWait, 0);
    // No number of frames ends this wait; ScriptAnimEnded does. It frees the link by setting psn
    // to 0, and the script moves on in the frame after that.
    Frames(50);
    EXPECT_EQ(SlotOf(kKelvo).Line, 1);
    EXPECT_EQ(ObjectScriptAnim[1].Object, kKelvo);
    ScriptAnimEnded(kKelvo);  // the movement's idle animation reports the end
    EXPECT_EQ(ObjectScriptAnim[1].psn, 0) << "the link is freed";
    Frame();
    EXPECT_EQ(SlotOf(kKelvo).Line, 2);
}

TEST_F(ObjectScripts, AnimationWithoutWaitGoesOnAtOnce) {
    StartObjectScript(kKelvo, kAnimGoOn, 0);
    Frame();
    EXPECT_EQ(SlotOf(kKelvo).Line, 2);
}

TEST_F(ObjectScripts, StartingAnotherScriptReplacesTheRunningOneInItsSlot) {
    StartObjectScript(kPibbs, kWaitTwo, 0);
    StartObjectScript(kKelvo, kAnimWait, 0);
    const int psn = ObjectScriptSlotOf(kKelvo);
    StartObjectScript(kKelvo, kLongWait, 0);
    EXPECT_EQ(ObjectScriptSlotOf(kKelvo), psn);
    EXPECT_EQ(PlayObjectScript[psn].scriptnr, kLongWait);
    EXPECT_EQ(PlayObjectScript[psn].Line, 1);
    EXPECT_EQ(PlayObjectScriptMax, 2);
}

TEST_F(ObjectScripts, AFullTableRefusesTheStartAndLogsIt) {
    // Objects are added until there is one for each slot; the record and ObjectMax must grow
    // together, since ObjectMax is the highest valid number. The log text shows that the table
    // holds 40, as the refused object is number 41. Slot 0 means that the object has no script.
    for (int o = 1; o <= C_PLAYOBJECTSCRIPTMAX; ++o) {
        if (o > ObjectMax) {
            Object.push_back(ObjectRecord{});
            ObjectMax = o;
        }
        StartObjectScript(o, kLongWait, 0);
    }
    ASSERT_EQ(PlayObjectScriptMax, C_PLAYOBJECTSCRIPTMAX);
    Object.push_back(ObjectRecord{});
    ++ObjectMax;
    StartObjectScript(ObjectMax, kLongWait, 3);
    EXPECT_EQ(ObjectScriptSlotOf(ObjectMax), 0);
    EXPECT_NE(
        scratch.Read("log.txt").find("> StartObjectScript(): Failed to start! (objnr=41, scriptnr=13, duration=3)"),
        std::string::npos);
}

TEST_F(ObjectScripts, ActivityTimeoutAsksTheSchedulerAfterItsTickingFrames) {
    // A duration of 1 comes to 180 ticking frames. The 50 frames without a tick do not count, 179
    // are not enough, and the next one asks the scheduler.
    StartObjectScript(kPibbs, kLongWait, 1);
    Frames(50, 0);
    Frames(179);
    EXPECT_TRUE(nextActivityCalls.empty());
    Frame();
    EXPECT_EQ(nextActivityCalls, (std::vector<int>{2}));
}

TEST_F(ObjectScripts, NextActivityInstructionAsksTheSchedulerAtOnce) {
    // No frame is run here: the first instruction is carried out within StartObjectScript.
    StartObjectScript(kRollo, kNextActivityScript, 0);
    EXPECT_EQ(nextActivityCalls, (std::vector<int>{3}));
}

TEST_F(ObjectScripts, GameStateInstructionAppliesTheSet) {
    StartObjectScript(kRollo, kSetState, 0);
    // The first change is made during the start, the freezing of the sofa one frame later.
    EXPECT_EQ(GameVar[kFlag].Value, 1);
    Frame();
    EXPECT_TRUE(Object[kSofa].Frozen);
}

TEST_F(ObjectScripts, SavedScriptComesBackWithItsStateAndTheObjectsScript) {
    Object[kKelvo].Script = kWaitTwo;
    StartObjectScript(kKelvo, kWaitTwo, 0);
    // Five frames bring the wait of 30 down to 25, the value that must come back. The object's
    // Script is changed after the save to show that restoring resets that field too, and the saved
    // copy is gone once used.
    Frames(5);
    SaveObjectScript(1);
    Object[kKelvo].Script = kLongWait;
    StartObjectScript(kKelvo, kLongWait, 0);
    RestoreObjectScript(1);
    EXPECT_EQ(SlotOf(kKelvo).scriptnr, kWaitTwo);
    EXPECT_EQ(SlotOf(kKelvo).WaitTimer, 25);
    EXPECT_EQ(Object[kKelvo].Script, kWaitTwo);
    EXPECT_FALSE(HasSavedObjectScript(1));
}

}  // namespace
}  // namespace kelvo::test
