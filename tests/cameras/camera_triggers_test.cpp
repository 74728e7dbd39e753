/*
 * Checks how a character's position picks a camera trigger and what a change of trigger does to
 * its cameras. UpdateCharacterCamera looks through the room's list, stores the winner in
 * CurrentTrigger and fills ViewSetup from its record, while ShownSetup follows at once only on a
 * cut. Fog and far plane go to the engine when the followed character's trigger changes.
 * ListTriggers must run after triggers are added or their room or priority is set, because the
 * lookup walks that prepared list.
 */
#include <gtest/gtest.h>

#include "camera/camera_triggers.h"
#include "camera_world.h"

namespace kelvo {
namespace {

class CameraTriggers : public test::CameraWorld {
protected:
    // A character standing at (50, 0, 50), followed.
    int a = 0;
    // The base SetUp must come first: it binds the engine and empties the world tables that
    // AddCharacter then fills.
    void SetUp() override {
        CameraWorld::SetUp();
        a = AddCharacter(50, 0, 50);
        Follow(a);
    }
};

TEST_F(CameraTriggers, OverlappingTriggersGiveTheHigherPriority) {
    const int low = AddTrigger(test::Rect(0, 0, 100, 100), 1, 1, 10.0f);
    const int high = AddTrigger(test::Rect(0, 0, 100, 100), 1, 5, 20.0f);
    const int mid = AddTrigger(test::Rect(0, 0, 100, 100), 1, 3, 30.0f);
    const int elsewhere = AddTrigger(test::Rect(0, 0, 100, 100), 1, 9, 40.0f);
    // This trigger has the highest priority, 9, but belongs to another room, so the list leaves it
    // out and holds three entries instead of four.
    CamTrigger[elsewhere].Room = 2;
    ListTriggers();
    ASSERT_EQ(CamTriggerBoxMax, 3);
    // The list counts from 1 and runs from high to low priority (5, 3, 1), whatever the order in
    // which the triggers were added.
    ASSERT_EQ(CamTriggerBox[1].CamTrigger, high);
    ASSERT_EQ(CamTriggerBox[2].CamTrigger, mid);
    ASSERT_EQ(CamTriggerBox[3].CamTrigger, low);
    UpdateCharacterCamera(a);
    EXPECT_EQ(CurrentTrigger[a], high);
    EXPECT_FLOAT_EQ(ViewSetup[a].CamX, 20.0f);

    // Active is tested at each lookup, so switching a trigger off works without building the list
    // again.
    CamTrigger[high].Active = false;
    UpdateCharacterCamera(a);
    EXPECT_EQ(CurrentTrigger[a], mid);
}

TEST_F(CameraTriggers, AreaAndHeightDecideWhoStandsInATrigger) {
    const int far = AddTrigger(test::Rect(200, 0, 300, 100));
    const int high = AddTrigger(test::Rect(0, 0, 100, 100));
    CamTrigger[high].Height = -300.0f;  // a gallery far above the character's feet
    ListTriggers();
    EXPECT_EQ(FindCameraTrigger(a), 0);

    // The height test uses the character's height, but at least 90.
    Actor[a].Height = 10.0f;
    // With the feet at 0 and the height raised from 10 to 90, the character reaches up to -90. A
    // trigger at exactly that height still counts, and one at -91 is just out of reach.
    CamTrigger[high].Height = -90.0f;
    EXPECT_EQ(FindCameraTrigger(a), high);
    CamTrigger[high].Height = -91.0f;
    EXPECT_EQ(FindCameraTrigger(a), 0);

    MoveTo(a, 250, 50);
    EXPECT_EQ(FindCameraTrigger(a), far);
}

TEST_F(CameraTriggers, TriggersOfOneGroupDoNotTakeOverFromOneAnother) {
    const int left = AddTrigger(test::Rect(0, 0, 100, 100), 1, 0, 1.0f);
    // The two areas share x 60 to 100. At x = 50 only left holds the character, at 80 both do, and
    // at 150 only right does.
    const int right = AddTrigger(test::Rect(60, 0, 200, 100), 1, 9, 2.0f);
    const int other = AddTrigger(test::Rect(300, 0, 400, 100), 1, 0, 3.0f);
    const int plain = AddTrigger(test::Rect(500, 0, 600, 100), 1, 0, 4.0f);
    CamTrigger[left].Group = CamTrigger[right].Group = 7;
    CamTrigger[other].Group = 8;
    ListTriggers();

    UpdateCharacterCamera(a);
    ASSERT_EQ(CurrentTrigger[a], left);
    // In both (the higher priority one is of the same group), then in the other only.
    MoveTo(a, 80, 50);
    UpdateCharacterCamera(a);
    EXPECT_EQ(CurrentTrigger[a], left);
    // The character has left the area of its current trigger altogether, yet keeps it, because the
    // only trigger found here is of the same group.
    MoveTo(a, 150, 50);
    UpdateCharacterCamera(a);
    EXPECT_EQ(CurrentTrigger[a], left);
    EXPECT_FLOAT_EQ(ViewSetup[a].CamX, 1.0f);

    // Another group, and no group, take over at once.
    MoveTo(a, 350, 50);
    UpdateCharacterCamera(a);
    EXPECT_EQ(CurrentTrigger[a], other);
    MoveTo(a, 550, 50);
    UpdateCharacterCamera(a);
    EXPECT_EQ(CurrentTrigger[a], plain);
    // From a trigger without group, the group is free to take over again.
    MoveTo(a, 150, 50);
    UpdateCharacterCamera(a);
    EXPECT_EQ(CurrentTrigger[a], right);
}

TEST_F(CameraTriggers, TurningTypesAreReReadFromTheRecordFollowingTypesKeepMoving) {
    const int fixed = AddTrigger(test::Rect(0, 0, 100, 100), 1, 0, 10.0f, -200.0f, 10.0f);
    ListTriggers();
    UpdateCharacterCamera(a);
    ViewSetup[a].CamX = 999.0f;  // as a scene might have left it
    UpdateCharacterCamera(a);
    EXPECT_FLOAT_EQ(ViewSetup[a].CamX, 10.0f);
    EXPECT_EQ(CurrentTrigger[a], fixed);

    CamTrigger[fixed].CamType = 4;
    // Clearing the current trigger makes the next update treat this one as newly entered, so that
    // the changed type starts from the record.
    CurrentTrigger[a] = 0;
    engine.floor = [](float, float, float) { return 0.0f; };
    UpdateCharacterCamera(a);
    const float entered = ViewSetup[a].CamZ;
    // The character moves 30 in z, from 50 to 80, and a camera that keeps its distance has to move
    // by the same 30.
    MoveTo(a, 50, 80);
    UpdateCharacterCamera(a);
    EXPECT_NEAR(ViewSetup[a].CamZ - entered, 30.0f, 1e-3f);  // followed the character, not reset
}

TEST_F(CameraTriggers, EnteringOrLeavingACutTriggerCutsTheShownCamera) {
    const int soft = AddTrigger(test::Rect(0, 0, 100, 100), 1, 0, 10.0f);
    const int cut = AddTrigger(test::Rect(200, 0, 300, 100), 1, 0, 20.0f);
    const int soft2 = AddTrigger(test::Rect(400, 0, 500, 100), 1, 0, 30.0f);
    CamTrigger[cut].Cut = true;
    ListTriggers();
    // No trigger here has CamX -1, so the value works as a marker: if it survives an update the
    // camera will glide, and if the trigger's CamX replaces it the camera has cut.
    ShownSetup[a].CamX = -1.0f;

    UpdateCharacterCamera(a);  // from none into a plain trigger: glide
    EXPECT_FLOAT_EQ(ShownSetup[a].CamX, -1.0f);
    EXPECT_EQ(CurrentTrigger[a], soft);

    MoveTo(a, 250, 50);  // into the cut trigger
    UpdateCharacterCamera(a);
    EXPECT_FLOAT_EQ(ShownSetup[a].CamX, 20.0f);
    // The heading matches as well, so the cut copies the view after it has been turned to the
    // character, not the bare record.
    EXPECT_FLOAT_EQ(ShownSetup[a].CamHeading, ViewSetup[a].CamHeading);

    ShownSetup[a].CamX = -1.0f;
    // The trigger entered here does not cut. The cut comes from the one being left, so a Cut flag
    // on either side of a change is enough.
    MoveTo(a, 450, 50);  // out of it into a plain one
    UpdateCharacterCamera(a);
    EXPECT_FLOAT_EQ(ShownSetup[a].CamX, 30.0f);
    EXPECT_EQ(CurrentTrigger[a], soft2);

    ShownSetup[a].CamX = -1.0f;
    MoveTo(a, 50, 50);  // plain to plain
    UpdateCharacterCamera(a);
    EXPECT_FLOAT_EQ(ShownSetup[a].CamX, -1.0f);
}

TEST_F(CameraTriggers, FogFarPlaneOnlyOnAChangeBackgroundModeEveryTime) {
    const int t = AddTrigger(test::Rect(0, 0, 100, 100));
    CamTrigger[t].BkgMode = 1;
    ListTriggers();
    UpdateCharacterCamera(a);
    EXPECT_EQ(engine.fogCalls, 1);
    EXPECT_EQ(engine.farPlaneCalls, 1);
    // AddTrigger derives FogR and FarA from the record's index, so these values also show which
    // record was sent.
    EXPECT_FLOAT_EQ(engine.lastFog[0], CamTrigger[t].FogR);
    EXPECT_FLOAT_EQ(engine.lastFarPlane[0], CamTrigger[t].FarA);
    EXPECT_FLOAT_EQ(engine.lastFarPlane[1], CamTrigger[t].FarB);
    EXPECT_FLOAT_EQ(engine.lastFarPlane[2], ProjectionDepth);
    EXPECT_EQ(BkgMode, 1);

    // Changing the mode from outside shows the difference: the trigger stays the same, so fog and
    // far plane are not sent again, but BkgMode is written back to 1.
    BkgMode = 0;
    UpdateCharacterCamera(a);
    EXPECT_EQ(engine.fogCalls, 1);
    EXPECT_EQ(engine.farPlaneCalls, 1);
    EXPECT_EQ(BkgMode, 1);
}

// Starts each test with the character inside a revert trigger that it entered from a plain one.
// Base covers x 0 to 100 and revert 200 to 300, so x = 150 lies in no trigger and sets off the
// return.
class RevertTriggers : public CameraTriggers {
protected:
    int base = 0;
    int revert = 0;
    void SetUp() override {
        CameraTriggers::SetUp();
        base = AddTrigger(test::Rect(0, 0, 100, 100), 1, 0, 10.0f);
        // Type 2 differs from the base trigger's type 1, so a test can see that the camera type is
        // restored along with the position.
        revert = AddTrigger(test::Rect(200, 0, 300, 100), 2, 0, 20.0f);
        CamTrigger[revert].Revert = true;
        ListTriggers();
        UpdateCharacterCamera(a);  // in the base trigger
        MoveTo(a, 250, 50);
        // Entering from base is what fills SavedTrigger and sets RevertPending. Without the update
        // before it there would be no earlier trigger to return to.
        UpdateCharacterCamera(a);  // into the revert trigger
        ShownSetup[a].CamX = -1.0f;
    }
};

TEST_F(RevertTriggers, LeavingAllTriggersBringsBackTheSetupFromBefore) {
    EXPECT_TRUE(RevertPending[a]);
    EXPECT_EQ(SavedTrigger[a], base);
    const int fogBefore = engine.fogCalls;

    MoveTo(a, 150, 50);  // in no trigger
    UpdateCharacterCamera(a);
    EXPECT_FALSE(RevertPending[a]);
    EXPECT_EQ(CurrentTrigger[a], base);
    EXPECT_FLOAT_EQ(ViewSetup[a].CamX, 10.0f);
    EXPECT_EQ(ViewSetup[a].CamType, 1);
    EXPECT_FLOAT_EQ(ShownSetup[a].CamX, -1.0f);  // glides back
    EXPECT_EQ(engine.fogCalls, fogBefore + 1);

    // Nothing pending any more: the set-up stays as it is.
    UpdateCharacterCamera(a);
    EXPECT_FLOAT_EQ(ViewSetup[a].CamX, 10.0f);
    EXPECT_EQ(engine.fogCalls, fogBefore + 1);
}

TEST_F(RevertTriggers, RevertCutsOnlyWhenBothTriggersCut) {
    // Only the trigger being left cuts here. For an ordinary change that would be enough, but a
    // return needs the flag on both triggers, so the marker survives.
    CamTrigger[revert].Cut = true;
    MoveTo(a, 150, 50);
    UpdateCharacterCamera(a);
    EXPECT_FLOAT_EQ(ShownSetup[a].CamX, -1.0f);

    // Again, with both triggers cutting.
    CamTrigger[base].Cut = true;
    // The first return used up the pending state, so the character has to pass through base and
    // into the revert trigger again to save a new one.
    MoveTo(a, 50, 50);
    UpdateCharacterCamera(a);
    MoveTo(a, 250, 50);
    UpdateCharacterCamera(a);
    ShownSetup[a].CamX = -1.0f;
    MoveTo(a, 150, 50);
    UpdateCharacterCamera(a);
    EXPECT_FLOAT_EQ(ShownSetup[a].CamX, 10.0f);
    // The restored camera was turned to the character before the cut.
    EXPECT_FLOAT_EQ(ShownSetup[a].CamHeading, ViewSetup[a].CamHeading);
    // The camera at (10, 0) looks at the character at (150, 50), so the heading is atan2(140, 50),
    // about 1.23. A heading of 0 would mean that the cut came before the turn.
    EXPECT_GT(ShownSetup[a].CamHeading, 0.0f);
}

TEST_F(RevertTriggers, ASecondRevertTriggerKeepsTheFirstSavedSetup) {
    // This area begins where the first revert trigger ends, so the character can pass from one to
    // the other without a moment outside all triggers, which would already set off the return.
    const int revert2 = AddTrigger(test::Rect(300, 0, 400, 100), 1, 0, 40.0f);
    CamTrigger[revert2].Revert = true;
    ListTriggers();
    MoveTo(a, 350, 50);
    UpdateCharacterCamera(a);
    EXPECT_EQ(CurrentTrigger[a], revert2);
    // Saving again on this entry would store the first revert trigger and lose the way back to
    // base. While a return is pending, the saved trigger stays.
    EXPECT_EQ(SavedTrigger[a], base);
    MoveTo(a, 150, 50);
    UpdateCharacterCamera(a);
    EXPECT_EQ(CurrentTrigger[a], base);
    EXPECT_FLOAT_EQ(ViewSetup[a].CamX, 10.0f);
}

TEST_F(CameraTriggers, AllCharactersUpdateUnlessASceneOverridesTheCamera) {
    const int other = AddCharacter(50, 0, 50);
    const int absent = AddCharacter(50, 0, 50);
    // An inactive object marks a character as not present, and the update of all characters skips
    // it even though it stands inside the trigger.
    Object[Actor[absent].Object].Active = false;
    const int t = AddTrigger(test::Rect(0, 0, 100, 100));
    ListTriggers();

    CameraOverride = true;
    UpdateCharacterCameras();
    EXPECT_EQ(CurrentTrigger[a], 0);

    CameraOverride = false;
    UpdateCharacterCameras();
    EXPECT_EQ(CurrentTrigger[a], t);
    // This character is not the followed one. Its trigger is kept up to date all the same.
    EXPECT_EQ(CurrentTrigger[other], t);
    EXPECT_EQ(CurrentTrigger[absent], 0);
}

TEST_F(CameraTriggers, ResetAtARoomChangeCutsEveryCharacterToItsTrigger) {
    const int absent = AddCharacter(250, 0, 50);
    Object[Actor[absent].Object].Active = false;
    // Being added first makes this record 1, the fallback trigger. Its area is far from both
    // characters, so nobody gets it by position.
    const int first = AddTrigger(test::Rect(1000, 0, 1100, 100), 1, 0, 5.0f);
    const int here = AddTrigger(test::Rect(0, 0, 100, 100), 1, 0, 15.0f);
    CamTrigger[first].Cut = true;
    ListTriggers();
    RevertPending[a] = 1;
    CameraOverride = true;  // a room change resets regardless

    ResetCharacterCameras();
    EXPECT_EQ(CurrentTrigger[a], here);
    EXPECT_EQ(SavedTrigger[a], here);
    EXPECT_FALSE(RevertPending[a]);
    // The trigger found here has no Cut flag, yet the shown camera stands at its CamX of 15 at
    // once instead of gliding there.
    EXPECT_FLOAT_EQ(ShownSetup[a].CamX, 15.0f);
    // A character in no trigger keeps record 1 as its trigger.
    EXPECT_EQ(CurrentTrigger[absent], first);
    EXPECT_EQ(SavedTrigger[absent], first);
    EXPECT_FLOAT_EQ(ShownSetup[absent].CamHeading, ViewSetup[absent].CamHeading);
}

}  // namespace
}  // namespace kelvo
