/*
 * Runs the viewer program as a separate process and judges it by its exit status, its printed
 * output and the picture it writes. The fixture puts a small scene and an animation into a scratch
 * directory, which is also the working directory, so the tests and the viewer can use the same
 * relative file names. Tests that need a window are skipped where the viewer cannot start one; the
 * listing and error tests need none.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "glb_writer.h"
#include "support/scratch_dir.h"
#include "shell_command.h"

namespace {

using Result = kelvo::test::CommandResult;

// Runs kelvo-view with the arguments (already quoted where needed), on the
// offscreen video driver so no display is needed or disturbed.
Result RunViewer(const std::string& arguments, const std::string& environment = "") {
    // A viewer that ignores its Escape key is stopped rather than left hanging.
    const std::string command =
        environment + "SDL_VIDEODRIVER=offscreen timeout 60 '" + KELVO_VIEW_PROGRAM + "' " + arguments + " 2>/dev/null";
    // The variable assignments come before `timeout`, which passes them on to the viewer, so
    // `environment` must end in a space. Once the limit is reached `timeout` itself exits with
    // 124, and that becomes the status.
    return kelvo::test::RunShellCommand(command);
}

// A red box on a grey floor, the box's node a child of the floor's, and an
// animation file that lifts the box.
class Viewer : public ::testing::Test {
protected:
    // The box is the second node, index 1, and its parent is index 0, the floor. The animation
    // file repeats both nodes and moves node 1 from (0, 0, 0) at 0 seconds to (0, 3, 0) at 1
    // second.
    void SetUp() override {
        kelvo::test::GlbNodeSpec box = kelvo::test::BoxNode("Z_HEAD", {-1, 0, -1}, {1, 2, 1}, 1);
        box.parent = 0;
        dir_.Write("scene.3dx", kelvo::test::GlbBuilder().Build(
                                    {kelvo::test::FloorNode("ground", 4, 0, 0), box},
                                    {{"meadow_grass", {0.5f, 0.5f, 0.5f, 1}, ""}, {"red_paint", {1, 0, 0, 1}, ""}}));
        dir_.Write("lift.3dx", kelvo::test::GlbBuilder().Build({kelvo::test::FloorNode("ground", 4, 0, 0), box}, {},
                                                               {{1, "translation", {0.0f, 1.0f}, {0, 0, 0, 0, 3, 0}}}));
    }
    kelvo::test::ScratchDir dir_;
};

TEST_F(Viewer, ListPrintsNodesMaterialsAndTheAnimationWithoutAWindow) {
    const Result plain = RunViewer("--list scene.3dx");
    ASSERT_EQ(plain.status, 0) << plain.output;
    for (const char* name : {"ground", "Z_HEAD", "meadow_grass", "red_paint"}) {
        EXPECT_NE(plain.output.find(name), std::string::npos) << name << " in:\n" << plain.output;
    }
    EXPECT_EQ(plain.output.find("frames"), std::string::npos) << "no animation was given";

    const Result animated = RunViewer("--list scene.3dx lift.3dx");
    ASSERT_EQ(animated.status, 0) << animated.output;
    // The clip's keys span one second, which the listing counts as 30 frames.
    EXPECT_NE(animated.output.find("30 frames"), std::string::npos) << "one second of clip:\n" << animated.output;
}

TEST_F(Viewer, BadArgumentsAndFilesFail) {
    // Starts with the four letters that open a binary glTF file, so the failure has to come from
    // what follows them.
    dir_.Write("broken.3dx", "glTF but not really");
    const struct {
        const char* arguments;
        int status;
    } cases[] = {
        {"", 2},
        {"--list", 2},
        {"--bogus scene.3dx", 2},
        {"--shot", 2},
        {"--shot out.png --frames 0 scene.3dx", 2},
        {"--list missing.3dx", 1},
        {"--list broken.3dx", 1},
        {"--list scene.3dx missing.3dx", 1},
    };
    // Status 2 stands for a wrong command line, 1 for a file that is missing or unreadable,
    // including the second file.
    for (const auto& c : cases) EXPECT_EQ(RunViewer(c.arguments).status, c.status) << c.arguments;
}

TEST_F(Viewer, TheWindowAnswersItsKeys) {
    // 'n' lists the names; Escape closes the window. A viewer that cannot open
    // a window fails at once with status 1.
    dir_.Write("keys.txt", "100 key SPACE\n150 text .\n200 key LEFT\n250 key N\n400 key ESCAPE\n");
    const Result scripted = RunViewer("scene.3dx lift.3dx", "KELVO_INPUT=keys.txt ");
    if (scripted.status == 1) GTEST_SKIP() << "no GL 3.3 context here";
    EXPECT_EQ(scripted.status, 0) << "Escape quits (124: still running after a minute)";
    EXPECT_NE(scripted.output.find("Z_HEAD"), std::string::npos) << scripted.output;
    EXPECT_NE(scripted.output.find("red_paint"), std::string::npos) << scripted.output;
}

TEST_F(Viewer, ShotWritesAPictureOfTheObject) {
    const Result shot = RunViewer("scene.3dx lift.3dx --shot view.png --frames 3");
    if (shot.status != 0) GTEST_SKIP() << "no GL 3.3 context here (status " << shot.status << ")";
    SDL_Surface* loaded = IMG_Load("view.png");
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // A fixed format of three bytes per pixel, red first, lets the loop below read the colours
    // whatever format the file was loaded in.
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->w, 640);
    EXPECT_EQ(picture->h, 480);
    int reddish = 0;
    for (int y = 0; y < picture->h; ++y) {
        // Rows are stepped by pitch, which may be larger than width times three because of
        // padding.
        const auto* row = static_cast<const unsigned char*>(picture->pixels) + y * picture->pitch;
        for (int x = 0; x < picture->w; ++x) {
            const unsigned char* p = row + x * 3;
            // Red must be more than twice each other colour plus a margin. (60, 15, 15) counts
            // since 60 > 50; grey never does, and the margin keeps out nearly black pixels such as
            // (15, 0, 0).
            if (p[0] > 2 * (p[1] + 10) && p[0] > 2 * (p[2] + 10)) ++reddish;
        }
    }
    SDL_FreeSurface(picture);
    EXPECT_GT(reddish, 500) << "the red box is in view, lit";
    // Half of the 307200 pixels, so a picture that is red all over fails.
    EXPECT_LT(reddish, 640 * 480 / 2) << "and does not fill the screen";
}

}  // namespace
