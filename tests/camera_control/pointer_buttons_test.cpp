// Left clicks with the pointer: a character icon makes that character the
// followed one, and while a book or the computer is open its buttons turn into
// commands for it.
#include <gtest/gtest.h>

#include <string>

#include "behaviour/picked_object.h"
#include "camera/character_cameras.h"
#include "core/conversation_state.h"
#include "core/environment.h"
#include "core/input_state.h"
#include "core/run_state.h"
#include "paths/path_world.h"
#include "platform/engine_binding.h"
#include "session/camera_control.h"
#include "session/camera_keys.h"
#include "session/free_camera.h"
#include "session/icon_bar.h"
#include "session/main_loop.h"
#include "session/pointer_actions.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

struct OpenActivities : NullActivities {
    bool book = false;
    bool computer = false;
    int category = 0;  // the last category tab clicked
    bool BookIsOpen() const override { return book; }
    bool ComputerIsOpen() const override { return computer; }
    void ChooseComputerCategory(int c) override { category = c; }
};

class PointerClicks : public ::testing::Test {
protected:
    void SetUp() override {
        test::ClearPathWorld();
        if (!Engine.QX_Init) {
            std::string detail;
            ASSERT_EQ(BindEngine(KELVO_TEST_ENGINE, detail), BindResult::Ok) << detail;
        }
        QX_Init(640, 480);
        CurrentRoom = 1;
        LogicTicks = 1;
        test::AddBox(1, 0, 0, 400, 400);
        SetupAreas();
        first = test::AddWalker(1, 100, 100);
        second = test::AddWalker(1, 300, 100);
        bench = test::AddObject(1, 200, 300, "bench");
        for (int a : {first, second}) Actor[a].Followable = true;
        FollowActor = first;
        FollowObject = Actor[first].Object;
        SizeCharacterCameras();
        IconBar = IconBarState{};
        ClearCameraKeys();
        BookCommand = ComputerCommand = 0;
        Env().activities = &activities;
    }
    void TearDown() override {
        ResetEnvironment();
        QX_Exit();
    }

    // One frame of camera input with the pointer at (x, y), the left button held or not.
    void Frame(int x, int y, bool leftHeld) {
        MouseX = x, MouseY = y;
        if (leftHeld) {
            MouseButtons |= MB_LEFT_HELD;
        } else {
            MouseButtons &= ~MB_LEFT_HELD;
            LeftClickHandled = false;
        }
        CameraInput();
    }
    void Click(int x, int y) {
        Frame(x, y, false);
        Frame(x, y, true);
    }

    // The first character was on its way to the bench, in a conversation hold,
    // held in place by it, when the icon of the second one is clicked.
    void SwitchByIcon() {
        ActorRecord& old = Actor[first];
        old.WalkToObjectNr = bench;
        ConvHold = true;
        LookAt = true;
        HoldTimer = 200;
        Object[old.Object].Frozen = true;
        CamMode = 1;
        BuildSelectableActors();
        ASSERT_EQ(SelectableActors.count, 1);
        Frame(480, 10, false);  // the pointer at the top opens the bar over the icon
        ASSERT_EQ(IconBar.highlighted, second);
        Frame(480, 10, true);
    }

    OpenActivities activities;
    int first = 0, second = 0, bench = 0;
};

TEST_F(PointerClicks, IconMakesItsCharacterTheFollowedOneAndTheOldOneWalksOn) {
    SwitchByIcon();
    EXPECT_EQ(FollowActor, second);
    EXPECT_EQ(FollowObject, Actor[second].Object);
    EXPECT_EQ(CamMode, 0) << "the view goes back to the character's camera";
    EXPECT_FALSE(ConvHold);
    EXPECT_FALSE(LookAt);
    EXPECT_EQ(HoldTimer, 0);
    EXPECT_FALSE(Object[Actor[first].Object].Frozen) << "the conversation no longer holds it";
    EXPECT_EQ(Actor[first].WalkStep, 1) << "its interrupted walk to the bench starts again";
    EXPECT_EQ(Actor[second].WalkStep, 0);
    ASSERT_EQ(SelectableActors.count, 1) << "the icons now offer the first character";
    EXPECT_EQ(SelectableActors.actor[1], first);
}

TEST_F(PointerClicks, IconSwitchLeavesASchedulerLockAndAnEncounterAlone) {
    Object[Actor[first].Object].Frozen2 = true;  // the scheduler holds it
    ActivityRecord meeting;
    meeting.Encounter = true;
    Activity.push_back(meeting);
    ActivityMax = static_cast<int>(Activity.size()) - 1;
    Object[Actor[first].Object].Activity = ActivityMax;
    SwitchByIcon();
    EXPECT_EQ(FollowActor, second);
    EXPECT_TRUE(Object[Actor[first].Object].Frozen);
    EXPECT_EQ(Actor[first].WalkStep, 0) << "a character in an encounter keeps standing";
}

TEST_F(PointerClicks, BookButtonsBecomeBookCommandsOncePerClick) {
    activities.book = true;
    struct Case {
        int x, y, command;
    } const cases[] = {
        {185, 80, 3},   // button 1
        {135, 40, 3},   // its corner
        {360, 380, 1},  // button 2
        {440, 400, 2},  // button 3
        {300, 250, 0},  // no button
    };
    for (const Case& c : cases) {
        BookCommand = 0;
        Click(c.x, c.y);
        EXPECT_EQ(BookCommand, c.command) << c.x << "," << c.y;
        BookCommand = 0;
        Frame(c.x, c.y, true);
        EXPECT_EQ(BookCommand, 0) << "holding the button gives no second command";
    }
    EXPECT_EQ(ComputerCommand, 0);
}

TEST_F(PointerClicks, WithTheBookOpenTheCameraButtonAndTheRightButtonDoNothing) {
    activities.book = true;
    Click(600, 20);
    EXPECT_EQ(CamMode, 0);
    MouseButtons |= MB_RIGHT_HELD;
    Frame(300, 250, false);
    MouseButtons &= ~MB_RIGHT_HELD;
    EXPECT_EQ(CamMode, 0);
    EXPECT_FALSE(MouseLook);
}

TEST_F(PointerClicks, WithTheBookOrTheComputerOpenAClickLeavesTheObjectPickedBeforeAlone) {
    // The bench was under the pointer when the book or the computer opened; a
    // click on their buttons (and one beside them) must not send the followed
    // character there again, whose scene would open them afresh.
    struct Case {
        bool book, computer;
        int x, y;
    } const cases[] = {{true, false, 441, 385},
                       {true, false, 300, 250},
                       {false, true, 90, 30},
                       {false, true, 300, 250},
                       {false, true, 600, 20}};
    for (const Case& c : cases) {
        activities.book = c.book;
        activities.computer = c.computer;
        PickedObject = bench;
        Actor[first].WalkStep = 0;
        Click(c.x, c.y);
        EXPECT_EQ(Actor[first].WalkStep, 0) << c.x << "," << c.y << (c.book ? " over the book" : " over the computer");
        EXPECT_EQ(CamMode, 0) << c.x << "," << c.y;
        MouseButtons &= ~MB_LEFT_HELD;
        LeftClickHandled = false;
    }
    activities.book = activities.computer = false;
    Click(200, 300);
    EXPECT_NE(Actor[first].WalkStep, 0) << "with both closed the same click sends the character to the bench";
}

TEST_F(PointerClicks, ComputerButtonsGiveCommandsAndTabs) {
    activities.computer = true;
    struct Case {
        int x, y, command, category;
    } const cases[] = {
        {600, 450, 3, 0},  // button 1
        {30, 30, 1, 0},    // button 2
        {90, 30, 2, 0},    // button 3
        {160, 30, 4, 0},   // button 4
        {50, 450, 0, 1},   // button 5: category 1
        {150, 450, 0, 2},  // button 6: category 2
        {250, 450, 0, 3},  // button 7: category 3
        {400, 450, 0, 4},  // button 8: category 4
        {500, 250, 0, 0},  // no button
    };
    for (const Case& c : cases) {
        ComputerCommand = 0;
        activities.category = 0;
        Click(c.x, c.y);
        EXPECT_EQ(ComputerCommand, c.command) << c.x << "," << c.y;
        EXPECT_EQ(activities.category, c.category) << c.x << "," << c.y << ": the tab goes to the terminal at once";
    }
    EXPECT_EQ(BookCommand, 0);
}

}  // namespace
}  // namespace kelvo
