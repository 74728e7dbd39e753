/*
 * Creates a real window with no display available and checks its size, its activation, its OpenGL
 * context and its message queue. The fixture makes a fresh 640 x 480 window for each test and
 * shuts SDL's video and event subsystems down afterwards. The window handle doubles as an
 * SDL_Window pointer, so tests can go around the wrapper and drive SDL directly. The last test
 * pushes SDL events in at one end and reads translated messages out at the other.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "env_guard.h"
#include "host/virtual_keys.h"
#include "host/window.h"

namespace kelvo::win {
namespace {

// Without a display the window must come from SDL's offscreen driver, and the
// engine must be able to put its OpenGL 3.3 core context on it.
class OffscreenWindowTest : public testing::Test {
protected:
    void SetUp() override {
        // The queue belongs to no particular window, so it is cleared here and again in TearDown
        // to keep one test's messages out of the next.
        ResetMessageQueue();
        window_ = CreateWindow("Kelvo", true, 640, 480);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
    }
    void TearDown() override {
        DestroyWindow(window_);
        ResetMessageQueue();
        // SDL picks its video driver when the video subsystem starts, so shutting it down makes
        // the next test choose again under its own environment.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    // As members, the guards are built before SetUp runs and destroyed after TearDown, so the
    // variables are unset for the whole life of the window.
    test::EnvGuard noX11_{"DISPLAY", nullptr};
    test::EnvGuard noWayland_{"WAYLAND_DISPLAY", nullptr};
    test::EnvGuard noDriver_{"SDL_VIDEODRIVER", nullptr};
    HWND window_ = nullptr;
};

TEST_F(OffscreenWindowTest, FallsBackToTheOffscreenDriver) {
    EXPECT_TRUE(IsOffscreen());
    int width = 0;
    int height = 0;
    GetClientSize(window_, width, height);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    ShowWindow(window_);
    SetActiveWindow(window_);
    EXPECT_EQ(GetActiveWindow(), window_);
    SetCursorVisible(false);
    ClipCursor(true);
    ClipCursor(false);
    EXPECT_EQ(CreateWindow("second", true, 320, 200), nullptr);  // one window per process
}

TEST_F(OffscreenWindowTest, FullScreenWindowIsMadeTooAndReportsItsSize) {
    // A second window is refused while the first exists, so the old one goes first. The new handle
    // is stored in window_ so that TearDown destroys it.
    DestroyWindow(window_);
    window_ = CreateWindow("Kelvo", false, 800, 600);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    EXPECT_TRUE(IsOffscreen());
    int width = 0;
    int height = 0;
    GetClientSize(window_, width, height);
    // The size of a full-screen window may follow the display instead of the requested 800 x 600,
    // so only a positive size is required.
    EXPECT_GT(width, 0);
    EXPECT_GT(height, 0);
}

TEST_F(OffscreenWindowTest, CarriesAnOpenGl33CoreContext) {
    // No GL attributes are set here, so the version and profile checked below depend on what was
    // requested before this call.
    SDL_GLContext context = SDL_GL_CreateContext(static_cast<SDL_Window*>(window_));
    if (!context) GTEST_SKIP() << "no OpenGL 3.3 core context offscreen: " << SDL_GetError();
    int major = 0, minor = 0, profile = 0;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, &major);
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, &minor);
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &profile);
    using GetString = const unsigned char* (*)(unsigned);
    // The function is looked up at run time, which needs a current context; SDL_GL_CreateContext
    // has just made this one current.
    auto glGetString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    ASSERT_NE(glGetString, nullptr);
    const auto* version = glGetString(0x1F02 /* GL_VERSION */);
    const auto* renderer = glGetString(0x1F01 /* GL_RENDERER */);
    ASSERT_NE(version, nullptr);
    RecordProperty("gl_version", reinterpret_cast<const char*>(version));
    RecordProperty("gl_renderer", renderer ? reinterpret_cast<const char*>(renderer) : "?");
    std::printf("GL_VERSION %s, GL_RENDERER %s\n", reinterpret_cast<const char*>(version),
                renderer ? reinterpret_cast<const char*>(renderer) : "?");
    // Version 3.3 gives 33 and 4.1 gives 41, so a newer context passes too.
    EXPECT_GE(major * 10 + minor, 33);
    EXPECT_EQ(profile, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_DeleteContext(context);
}

TEST_F(OffscreenWindowTest, SdlEventsReachTheQueueAsMessagesOfTheWindow) {
    // Twice the created size, so pointer positions must be halved. Pumping and then flushing
    // discards the events of creation and resizing, which could otherwise arrive ahead of the key.
    SDL_SetWindowSize(static_cast<SDL_Window*>(window_), 1280, 960);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_RETURN;
    SDL_PushEvent(&key);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 640;
    motion.motion.y = 480;
    SDL_PushEvent(&motion);

    ASSERT_TRUE(PeekMessage());
    MSG msg;
    ASSERT_TRUE(GetMessage(msg));
    EXPECT_EQ(msg.message, WM_KEYDOWN);
    EXPECT_EQ(msg.wParam, WPARAM{VK_RETURN});
    EXPECT_EQ(msg.hwnd, window_);
    // No key-up was pushed, so the high bit must still report the key as held.
    EXPECT_TRUE(GetAsyncKeyState(VK_RETURN) & 0x8000);
    // The character must be delivered next, ahead of the motion that was pushed before this call.
    TranslateMessage(msg);
    ASSERT_TRUE(GetMessage(msg));
    EXPECT_EQ(msg.message, WM_CHAR);
    EXPECT_EQ(msg.wParam, WPARAM{13});
    // Skip whatever the window system reports meanwhile; the motion must come,
    // mapped onto the 640 x 480 the window was created with.
    while (msg.message != WM_MOUSEMOVE && PeekMessage()) GetMessage(msg);
    ASSERT_EQ(msg.message, WM_MOUSEMOVE);
    // 640 * 640 / 1280 = 320 and 480 * 480 / 960 = 240.
    EXPECT_EQ(LoWord(msg.lParam), 320);
    EXPECT_EQ(HiWord(msg.lParam), 240);
}

}  // namespace
}  // namespace kelvo::win
