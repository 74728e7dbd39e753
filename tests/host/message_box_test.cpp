/*
 * Checks when a message box becomes a window and where its words go otherwise. The environment
 * decides: there must be an X11 or Wayland display, and the clock, frames, input and shot
 * variables must be unset.
 */
#include "host/message_box.h"

#include <gtest/gtest.h>

#include <string>

#include "env_guard.h"

namespace kelvo::win {
namespace {

struct SettingCase {
    const char* variable;
    const char* value;
};

TEST(MessageBox, OnlyAnAttendedRunWithADisplayPutsUpAWindow) {
    // Sets up a state in which windows are shown, whatever the test machine has, so that the cases
    // below can depart from it.
    test::EnvGuard display("DISPLAY", ":99");
    test::EnvGuard noWayland("WAYLAND_DISPLAY", nullptr);
    test::EnvGuard noClock("KELVO_CLOCK", nullptr);
    test::EnvGuard noFrames("KELVO_FRAMES", nullptr);
    test::EnvGuard noInput("KELVO_INPUT", nullptr);
    test::EnvGuard noShot("KELVO_SHOT", nullptr);
    EXPECT_TRUE(MessageBoxesAreShown());
    {
        test::EnvGuard wayland("WAYLAND_DISPLAY", "wayland-0");
        test::EnvGuard noDisplay("DISPLAY", nullptr);
        EXPECT_TRUE(MessageBoxesAreShown());
    }
    const SettingCase unattended[] = {
        {"DISPLAY", nullptr},         {"KELVO_CLOCK", "virtual"}, {"KELVO_FRAMES", "10"},
        {"KELVO_INPUT", "input.txt"}, {"KELVO_SHOT", "shot.png"},
    };
    for (const SettingCase& c : unattended) {
        // The guard lasts for one round, so each case differs from the attended state in a single
        // variable.
        test::EnvGuard setting(c.variable, c.value);
        EXPECT_FALSE(MessageBoxesAreShown()) << c.variable << "=" << (c.value ? c.value : "(unset)");
    }
}

TEST(MessageBox, WithoutAWindowCaptionAndTextGoToStandardErrorAsTheyAre) {
    test::EnvGuard noDisplay("DISPLAY", nullptr);
    test::EnvGuard noWayland("WAYLAND_DISPLAY", nullptr);
    testing::internal::CaptureStderr();
    MessageBox("Can't locate kelvo.bnk", "Warning");
    MessageBox("100% %s %n done", "Fatal %d Error");  // never used as a format
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Warning: Can't locate kelvo.bnk\nFatal %d Error: 100% %s %n done\n");
}

}  // namespace
}  // namespace kelvo::win
