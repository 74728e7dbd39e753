/*
 * Runs whole frames of camera input and checks the camera mode they lead to, along with the
 * clickable areas and the walk that a picked object starts. Frame writes the pointer position and
 * button state into the shared input globals and calls CameraInput. The tests then look at
 * CamMode, CamDir or the character's record. These tests use the bound engine library, opened
 * before each test and closed after it.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "behaviour/picked_object.h"
#include "behaviour/scene_actions.h"
#include "camera/character_cameras.h"
#include "core/input_state.h"
#include "core/run_state.h"
#include "fresh_state.h"
#include "host/virtual_keys.h"
#include "platform/engine_binding.h"
#include "session/camera_control.h"
#include "session/camera_keys.h"
#include "session/icon_bar.h"
#include "session/pointer_actions.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

class PointerActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::StartFresh();
        // The engine table outlives a single test, so binding is needed only while it is empty. A
        // failed bind leaves SetUp at the assertion, before QX_Init is reached.
        if (!Engine.QX_Init) {
            std::string detail;
            ASSERT_EQ(BindEngine(KELVO_TEST_ENGINE, detail), BindResult::Ok) << detail;
        }
        QX_Init(640, 480);
        Object.assign(2, ObjectRecord{});
        ObjectMax = 1;
        Object[1].Kind = 2;
        Object[1].Active = true;
        Actor.assign(2, ActorRecord{});
        ActorMax = 1;
        Actor[1].Object = 1;
        FollowActor = FollowObject = 1;
        SizeCharacterCameras();
        IconBar = IconBarState{};
        ClearCameraKeys();
    }
    void TearDown() override { QX_Exit(); }

    // One frame of camera input with the pointer at (x, y) and the left button held or not.
    void Frame(int x, int y, bool leftHeld) {
        MouseX = x, MouseY = y;
        if (leftHeld) {
            MouseButtons |= MB_LEFT_HELD;
        } else {
            MouseButtons &= ~MB_LEFT_HELD;
            LeftClickHandled = false;  // the window procedure clears it on release
        }
        CameraInput();
    }
};

TEST_F(PointerActionsTest, HoldingTheCameraButtonTogglesOnce) {
    Frame(600, 20, true);
    EXPECT_EQ(CamMode, 1);
    // The press was marked as handled in the first frame, so these frames change nothing. Only the
    // release clears the mark, and the next press switches the mode back to 0.
    Frame(600, 20, true);
    Frame(600, 20, true);
    EXPECT_EQ(CamMode, 1);
    Frame(600, 20, false);
    Frame(600, 20, true);
    EXPECT_EQ(CamMode, 0);
}

TEST_F(PointerActionsTest, ClicksDoNothingWhileALineIsTyped) {
    // Any length above 0 stands for a line being typed. The click must then neither toggle the
    // camera nor be marked as handled.
    InputLen = 3;
    Frame(600, 20, true);
    EXPECT_EQ(CamMode, 0);
    EXPECT_FALSE(LeftClickHandled);
}

TEST_F(PointerActionsTest, AnArrowKeyEntersTheFreeCamera) {
    KeyState[kelvo::win::VK_UP] = KEY_DOWN;
    Frame(300, 300, false);
    EXPECT_EQ(CamMode, 1);
    EXPECT_EQ(CamDir, CAMDIR_UP);
}

// A click on an object becomes the character's walk: a restarted walk repeats
// the clicked one, not the scripted walk the character had before.
TEST_F(PointerActionsTest, ClickedObjectBecomesTheStoredWalk) {
    // Resizing keeps object 1, which belongs to the character, and adds number 2 as the target.
    Object.resize(3);
    ObjectMax = 2;
    Object[2].Active = true;
    Actor[1].WalkToObjectNr = 7;  // an older scripted walk
    Actor[1].WalkToXYZ = {1.0f, 2.0f, 3.0f};
    PickedObject = 2;
    ActOnPicked();
    // The clicked number replaces the old 7 and the point is zeroed, so nothing of the scripted
    // target is left for a restart.
    EXPECT_EQ(Actor[1].WalkToObjectNr, 2);
    EXPECT_EQ(Actor[1].WalkToXYZ, (std::array<float, 3>{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(ActionOf(1).ActionObject, 2);
}

TEST_F(PointerActionsTest, ButtonAreasIncludeTheirEdges) {
    // Buttons are counted from 1, and 0 means none. Column 63 is still button 2 while column 64
    // already gives button 3.
    EXPECT_EQ(ButtonAt(kComputerButtons, 8, 560, 434), 1);
    EXPECT_EQ(ButtonAt(kComputerButtons, 8, 63, 64), 2);
    EXPECT_EQ(ButtonAt(kComputerButtons, 8, 64, 0), 3);
    EXPECT_EQ(ButtonAt(kComputerButtons, 8, 300, 300), 0);
    EXPECT_EQ(ButtonAt(kBookButtons, 3, 474, 418), 3);
    EXPECT_TRUE(kCameraButton.Contains(640, 48));
    EXPECT_FALSE(kCameraButton.Contains(577, 10));
}

}  // namespace
}  // namespace kelvo
