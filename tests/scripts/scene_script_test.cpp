// The scene interpreter, user actions and scene triggers on the fixture world.
#include <cstring>

#include "behaviour/game_state.h"
#include "behaviour/scene_triggers.h"
#include "script_world.h"
#include "world/room_lists.h"

namespace kelvo::test {
namespace {

using SceneScripts = ScriptWorld;

// Waits are counted in ticks, not frames. Two frames of 5 ticks make 10 and the scene still plays;
// the third brings the total to 15 and ends it.
TEST_F(SceneScripts, WaitOfOneUnitAtFiveTicksPerFrameEndsAfterThreeFrames) {
    const int psn = RunScene(kShortWait, 0);
    ASSERT_NE(psn, 0);
    Frames(2, 5);
    EXPECT_TRUE(SceneSlotPlaying(psn));
    Frame(5);
    EXPECT_FALSE(SceneSlotPlaying(psn));
}

// Ten frames of one tick take the wait from 150 down to 140. Calling RunScene again gives back the
// same slot with the wait at 150, so a scene does not occupy two slots at once.
TEST_F(SceneScripts, StartingARunningSceneRestartsItInItsSlot) {
    const int psn = RunScene(kExclusive, 0);
    Frames(10);
    EXPECT_EQ(PlaySceneScript[psn].WaitTimer, 140);
    EXPECT_EQ(RunScene(kExclusive, 0), psn);
    EXPECT_EQ(PlaySceneScript[psn].WaitTimer, 150);
}

// The refusal shows as slot 0 from RunScene. The kind compared is the one in the followed
// character's action record, so changing that record between the two calls is enough to let the
// second scene in.
TEST_F(SceneScripts, AnExclusiveSceneRefusesOthersOfTheSameActionKind) {
    ASSERT_NE(RunScene(kExclusive, 0), 0);
    EXPECT_EQ(RunScene(kShortWait, 0), 0);
    ActionOf(1).ActionKind = kActionLookAt;
    EXPECT_NE(RunScene(kShortWait, 0), 0) << "a different action kind is not held back";
}

// The second argument names the game state set. No Frame runs before the check, so the set is
// applied inside RunScene itself.
TEST_F(SceneScripts, RunSceneAppliesItsGameStateSetFirst) {
    RunScene(kShortWait, 2);
    EXPECT_EQ(GameVar[kFlag].Value, 1);
}

// The view is saved when the scene starts, at 5, and the 77 written while it plays stands for a
// change made by the scene. The end must bring back 5, not the last value written.
TEST_F(SceneScripts, EndEndsTheSceneAtTheNextStepAndRestoresTheSavedView) {
    ViewSetup[1].CamX = 5.0f;
    const int psn = RunScene(kGreet, 0);
    EXPECT_STREQ(TextSlots[C_FIRSTSPEECHSLOT].Text, "One.") << "a line without speaker is the followed character's";
    ViewSetup[1].CamX = 77.0f;
    // "One." is a single word and gets the minimum of 60 frames. When they are over the scene has
    // moved on to its end instruction but still holds its slot; the next Frame carries that
    // instruction out.
    Frames(60);  // the line is spoken
    EXPECT_EQ(PlaySceneScript[psn].Opcode, T_END);
    Frame();
    EXPECT_FALSE(SceneSlotPlaying(psn));
    EXPECT_FLOAT_EQ(ViewSetup[1].CamX, 5.0f);
}

TEST_F(SceneScripts, CameraOverrideReplacesAndRestoresTheFollowedView) {
    // Both the wanted and the shown view start at 5, so the cut to 222 and the return to 5 can be
    // seen in each of them separately.
    ViewSetup[1].CamX = ShownSetup[1].CamX = 5.0f;
    RunScene(kCamera, 0);
    EXPECT_TRUE(CameraOverride);
    EXPECT_FLOAT_EQ(ViewSetup[1].CamX, 222.0f);
    EXPECT_FLOAT_EQ(ShownSetup[1].CamX, 222.0f) << "flag 0 cuts the shown camera too";
    Frames(16);
    EXPECT_FALSE(CameraOverride);
    EXPECT_FLOAT_EQ(ViewSetup[1].CamX, 5.0f);
    EXPECT_FLOAT_EQ(ShownSetup[1].CamX, 5.0f);
}

TEST_F(SceneScripts, CutsceneModeResetsTheFollowedCharacterAndEndsWithTheScene) {
    // A running speech, a chosen action and a text in slot 0 are set up first, because the resets
    // would otherwise not show. Slot 0 lies before the speech slots, so clearing the speech alone
    // would not empty it. The checks after RunScene need no Frame: the reset happens while the
    // scene starts.
    SayText(kKelvo, "I was saying something");
    ActionOf(1) = ActorAction{kFridge, kActionUse, 0, true, false};
    std::strcpy(TextSlots[0].Text, "Fridge");
    const int psn = RunScene(kCutscene, 0);
    EXPECT_TRUE(CutsceneMode);
    EXPECT_EQ(SpeechOf(1).SpeakTimer, 0);
    EXPECT_EQ(TextSlots[C_FIRSTSPEECHSLOT].Time, 0);
    EXPECT_EQ(ActionOf(1).ActionObject, 0);
    EXPECT_STREQ(TextSlots[0].Text, "");
    Frames(16);
    EXPECT_FALSE(SceneSlotPlaying(psn));
    EXPECT_FALSE(CutsceneMode);
}

TEST_F(SceneScripts, GoThroughRequestsTheRoomChangeAndWaitsForTheNewRoom) {
    // The scene takes its door from the character's current action, so this must be set before
    // RunScene. The action is then left as a ready use, and the arrival object is the door on the
    // far side.
    ActionOf(1).ActionObject = kDoor;
    const int psn = RunScene(kThroughDoor, 0);
    EXPECT_TRUE(NewRoom);
    EXPECT_EQ(Actor[1].ArriveObject, kFarDoor);
    EXPECT_EQ(ActionOf(1).ActionKind, kActionUse);
    EXPECT_TRUE(ActionOf(1).ActionReady);
    Frames(5);
    EXPECT_EQ(PlaySceneScript[psn].Line, 1);
    NewRoom = false;  // the room change has been loaded
    Frame();
    EXPECT_EQ(PlaySceneScript[psn].Line, 2);
}

TEST_F(SceneScripts, GoThroughIgnoresAnObjectThatIsNoDoor) {
    ActionOf(1).ActionObject = kFridge;
    const int psn = RunScene(kThroughDoor, 0);
    EXPECT_FALSE(NewRoom);
    Frame();
    EXPECT_EQ(PlaySceneScript[psn].Line, 2);
}

// The short scene starts while the chain's first line is still being said. Sixty frames later the
// chain has given up its slot and Pibbs, who would speak next, is silent.
TEST_F(SceneScripts, ALaterSceneStopsTheSpeechChainOfAnEarlierOne) {
    const int chain = RunScene(kChain, 0);
    RunScene(kShortWait, 0);
    Frames(60);
    EXPECT_EQ(SpeechOf(kPibbs).SpeakTimer, 0) << "the next line of an overtaken scene is not said";
    EXPECT_FALSE(SceneSlotPlaying(chain));
}

TEST_F(SceneScripts, SceneChangesObjectsLightWeatherAndPicture) {
    // The lamp starts inactive so that the scene's switching it on makes a difference that can be
    // checked.
    Object[kLamp].Active = false;
    const int psn = RunScene(kChanges, 0);
    Frames(5);
    EXPECT_FALSE(Object[kFridge].Active);
    EXPECT_TRUE(Object[kLamp].Active);
    EXPECT_EQ(Room[1].Light, 2);
    EXPECT_TRUE(Raining);
    EXPECT_TRUE(PictureMode);
    // While this holds, Frame skips TickObjectScripts, so the characters' scripts stand still as
    // long as the picture is up.
    EXPECT_TRUE(ObjectScriptsSuspended());
    Frames(15);
    EXPECT_FALSE(SceneSlotPlaying(psn));
    EXPECT_FALSE(PictureMode) << "the picture is taken down with its scene";
    // Raining is a global that TearDown does not touch, so the test turns it off itself.
    Raining = false;
}

TEST_F(SceneScripts, ObjectScriptInstructionKeepsTheCharactersScriptForLater) {
    // The scene's script takes the character's slot and is written to the object's Script field,
    // while the one it replaces is put aside. RestoreObjectScript brings back kWaitTwo, the script
    // that ran before the scene.
    StartObjectScript(kKelvo, kWaitTwo, 0);
    RunScene(kTakeOver, 0);
    EXPECT_EQ(SlotOf(kKelvo).scriptnr, kLongWait);
    EXPECT_EQ(Object[kKelvo].Script, kLongWait);
    EXPECT_TRUE(HasSavedObjectScript(1));
    RestoreObjectScript(1);
    EXPECT_EQ(SlotOf(kKelvo).scriptnr, kWaitTwo);
}

// A typed value of 0 means no key. With 'a' the wait ends on the first frame; without a key it
// lasts 150 frames of one tick.
TEST_F(SceneScripts, KeyWaitEndsWithATypedCharacterOrItsTime) {
    struct {
        unsigned char typed;
        int framesToEnd;
    } const cases[] = {{'a', 1}, {0, 150}};
    for (const auto& c : cases) {
        const int psn = RunScene(kWaitKey, 0);
        EXPECT_TRUE(KeyWait);
        Frames(c.framesToEnd - 1);
        TypedChar = c.typed;
        EXPECT_EQ(PlaySceneScript[psn].Line, 1);
        Frame();
        TypedChar = 0;
        EXPECT_EQ(PlaySceneScript[psn].Line, 2) << "typed " << int(c.typed);
        EXPECT_FALSE(KeyWait);
        // Empties the slots so that the next case starts the scene anew and does not restart the
        // one left from this case.
        ClearSceneScripts();
    }
}

// The owner's exclusion number is also copied to its actor as OwnBox, so both must hold the same
// value. A character that owns none stays at 0.
TEST_F(SceneScripts, ExclusionNumbersArePrimedInTheOwnerAndItsActor) {
    PrimeExclusionNrs();
    EXPECT_EQ(Object[kKelvo].Exclusion, 1);
    EXPECT_EQ(Actor[1].OwnBox, 1);
    EXPECT_EQ(Object[kPibbs].Exclusion, 0);
}

// ---------------------------------------------------------------- actions

void Click(int objnr, int kind) {
    // Fills the followed character's action as if it were ready to be carried out, with no walk
    // needed. DispatchPendingActions comes last in Frame, so the next Frame starts the scene but
    // its first tick falls in the frame after that.
    ActorAction& action = ActionOf(1);
    action.ActionObject = objnr;
    action.ActionKind = kind;
    action.Target = 0;
    action.ActionReady = true;
    action.Pending = true;
}

TEST_F(SceneScripts, UsingAClickedObjectRunsTheMatchingRuleAndAppliesItsCondition) {
    Click(kFridge, kActionUse);
    Frame();
    const int psn = SceneSlotOf(kUseFridge);
    ASSERT_NE(psn, 0);
    // The slot keeps its own copy of the clicked object and the starting actor. The scene needs
    // it, because the character's action record is cleared as soon as the action is dispatched.
    EXPECT_EQ(PlaySceneScript[psn].ActionObject, kFridge);
    EXPECT_EQ(PlaySceneScript[psn].StartActor, 1);
    EXPECT_EQ(GameVar[kVisits].Value, 1);
    EXPECT_EQ(LastScene, kUseFridge);
    EXPECT_EQ(ActionOf(1).ActionObject, 0) << "the dispatched action is cleared";
}

TEST_F(SceneScripts, TwoUsesOfTheSameObjectQueueTheSecondUntilTheFirstEnds) {
    Click(kFridge, kActionUse);
    Frame();
    // The first use raised kVisits, so the same click now leads to another scene, kLookFridge. It
    // goes behind the first with Queue at 2, drops to 1 when that one ends, and executes its first
    // line a frame later.
    Click(kFridge, kActionUse);  // the rule's condition no longer holds: the object's scene
    Frame();
    const int first = SceneSlotOf(kUseFridge);
    const int second = SceneSlotOf(kLookFridge);
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    EXPECT_EQ(PlaySceneScript[second].Queue, 2);
    Frames(5);
    EXPECT_EQ(PlaySceneScript[second].Line, 0) << "a queued scene waits";
    Frames(15);
    EXPECT_FALSE(SceneSlotPlaying(first));
    EXPECT_EQ(PlaySceneScript[second].Queue, 1);
    Frame();
    EXPECT_EQ(PlaySceneScript[second].Line, 1);
}

TEST_F(SceneScripts, LookingAtAnObjectWithoutRuleRunsItsObjectScene) {
    Click(kFridge, kActionLookAt);
    Frame();
    EXPECT_NE(SceneSlotOf(kLookFridge), 0);
    // The rule for using the fridge would have raised kVisits; 0 shows that it was not applied to
    // a look.
    EXPECT_EQ(GameVar[kVisits].Value, 0);
}

TEST_F(SceneScripts, UsingAButtonHoldsTheDefaultSceneAndRunsTheFallbackUntilItIsCalled) {
    Click(kButton, kActionUse);
    Frame();
    const int held = SceneSlotOf(kPress);
    ASSERT_NE(held, 0);
    EXPECT_TRUE(PlaySceneScript[held].Held);
    EXPECT_NE(SceneSlotOf(kFallback), 0);
    Frames(30);
    EXPECT_EQ(PlaySceneScript[held].Line, 0) << "a held scene does not run";
    EXPECT_EQ(RunScene(kPress, 0), held);
    EXPECT_FALSE(PlaySceneScript[held].Held);
    EXPECT_EQ(PlaySceneScript[held].Line, 1);
}

TEST_F(SceneScripts, InCutsceneModeAHeldUseRunsNoFallback) {
    // Set by hand, with no cutscene scene behind it. The button's scene still gets its slot; just
    // the fallback is left out.
    CutsceneMode = true;
    Click(kButton, kActionUse);
    Frame();
    EXPECT_NE(SceneSlotOf(kPress), 0);
    EXPECT_EQ(SceneSlotOf(kFallback), 0);
    CutsceneMode = false;
}

TEST_F(SceneScripts, AnActionWithoutSceneIsLoggedInDebugMode) {
    DebugMode = true;
    Click(kSofa, kActionLookAt);
    Frame();
    DebugMode = false;
    EXPECT_NE(scratch.Read("log.txt").find("Didn't find a matching scene for actindex=1"), std::string::npos);
    // The number in brackets is the object's record number, 6 for kSofa. Click leaves Target at 0,
    // which has no name, hence the gap before "(0)".
    EXPECT_NE(scratch.Read("log.txt").find("Action=Look At, ActionObject=Sofa (6), Target= (0)"), std::string::npos);
}

TEST_F(SceneScripts, TheDoorUnderThePointerSendsTheFollowedCharacterThrough) {
    // No click is made: the picked object alone, present for one frame, starts the passage and
    // becomes the character's action object.
    PickedObject = kDoor;
    Frame();
    PickedObject = 0;
    EXPECT_TRUE(NewRoom);
    EXPECT_EQ(Actor[1].ArriveObject, kFarDoor);
    EXPECT_EQ(ActionOf(1).ActionObject, kDoor);
}

// ---------------------------------------------------------------- scene triggers

// A circle trigger is centred on its first corner; its radius is the x
// distance between the first and the fourth corner, whichever way it runs.
TEST_F(ScriptWorld, CircleSceneTriggerCoversItsRadiusAndNoMore) {
    struct Case {
        float fourthX;
        float x, z;
        bool inside;
    };
    // The centre is (100, 100) and the radius |60 - 100| = 40. At 128.2 on both axes the squared
    // distance is 2 x 28.2² = 1590.48, below 1600 and inside; at 128.4 it is 1613.12 and outside.
    // A test of the square alone would accept both.
    const Case cases[] = {
        {60, 100, 100, true},                                     // the centre
        {60, 139.9f, 100, true},                                  // just inside the radius of 40
        {60, 100, 140, true},                                     // on the circle
        {60, 128.2f, 128.2f, true}, {60, 128.4f, 128.4f, false},  // within the square around it, outside the circle
        {60, 140.1f, 100, false},   {140, 139.9f, 100, true},  // the fourth corner on the other side: the same radius
        {140, 100, 59.9f, false},
    };
    SceneTriggerRecord& trigger = SceneTrigger[1];
    trigger.Circle = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.z) + " corner " + std::to_string(c.fourthX));
        // The numbers are x, z pairs of the four corners. The fourth corner's z of 0 is 100 away
        // from the centre and must not enter the radius, or the points just outside 40 would count
        // as inside.
        trigger.Quad = {100, 100, 0, 0, 0, 0, c.fourthX, 0};
        EXPECT_EQ(InsideSceneTrigger(1, c.x, 0, c.z, 100), c.inside);
    }
}

class SceneTriggers : public ScriptWorld {
protected:
    void SetUp() override {
        ScriptWorld::SetUp();
        SceneTriggerBox[1] = 1;
        SceneTriggerBoxMax = 1;
        Actor[1].X = Actor[1].Z = 50.0f;  // outside
        // Checks once with the character outside, so that a test's first step in is a change from
        // outside to inside.
        CheckSceneTriggers();
    }
    // The check comes before the frame, so a scene started by the trigger gets its first tick in
    // the same step.
    void Step() {
        CheckSceneTriggers();
        Frame();
    }
};

TEST_F(SceneTriggers, EnteringRunsTheEnterSceneOnceStayingRunsTheStaySceneEveryIntervalLeavingRearms) {
    Actor[1].X = Actor[1].Z = 10.0f;
    Step();
    EXPECT_EQ(LastScene, kGreet);
    // Clearing the slots before each count means that a slot found later belongs to a new start
    // and not to a scene still playing. The stay scene then comes on the third step after
    // entering, and its countdown is back at 3.
    ClearSceneScripts();
    Step();
    Step();
    EXPECT_EQ(SceneSlotOf(kFallback), 0);
    Step();
    EXPECT_NE(SceneSlotOf(kFallback), 0) << "the stay scene after 3 ticking frames";
    EXPECT_EQ(SceneSlotOf(kGreet), 0) << "the enter scene ran only once";
    EXPECT_EQ(SceneTrigger[1].Item[1].Countdown, 3) << "staying on, the stay scene comes again";
    ClearSceneScripts();
    Step();
    Step();
    EXPECT_EQ(SceneSlotOf(kFallback), 0);
    Step();
    EXPECT_NE(SceneSlotOf(kFallback), 0) << "and again after another interval";
    EXPECT_EQ(SceneSlotOf(kGreet), 0);

    // Z stays at 10, within the area; leaving along one axis is enough to run the leave scene.
    Actor[1].X = 50.0f;
    Step();
    EXPECT_NE(SceneSlotOf(kShortWait), 0) << "the leave scene";
    EXPECT_EQ(SceneTrigger[1].Item[1].Countdown, 3) << "rearmed";
    EXPECT_EQ(CurrentSceneTrigger, 0);
}

TEST_F(SceneTriggers, AnInactiveTriggerDoesNotCount) {
    SceneTrigger[1].Active = false;
    Actor[1].X = Actor[1].Z = 10.0f;
    Step();
    // LastScene is still 0, so not even the enter scene was started, though the character stands
    // where the other test enters.
    EXPECT_EQ(LastScene, 0);
}

}  // namespace
}  // namespace kelvo::test
