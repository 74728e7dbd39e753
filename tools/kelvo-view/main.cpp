// kelvo-view FILE.3dx [ANIMFILE]: shows a mesh with its materials, nodes and
// animation for whoever makes content.
//   --list                      print nodes, materials and the animation, no window
//   --shot FILE.png --frames N  draw N frames (playing the animation), save the last, exit
// In the window: arrow keys or a mouse drag orbit, Page Up/Down zoom, space
// plays or pauses, '.' steps a frame, 'n' lists the names, Escape quits.
// KELVO_INPUT (an input script, docs/automation.md) drives the window unattended.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "host/automation.h"
#include "host/virtual_keys.h"
#include "host/window.h"
#include "orbit_view.h"
#include "qx/qx.h"
#include "tool_version.h"

namespace {

using namespace kelvo;

constexpr int kWidth = 640, kHeight = 480;
constexpr float kKeyTurn = 0.08f;
// Radians per pixel: a drag of 100 pixels turns the view by 1 radian.
constexpr float kDragTurnPerPixel = 0.01f;

struct Options {
    const char* object = nullptr;
    const char* animation = nullptr;
    bool list = false;
    const char* shot = nullptr;
    int frames = 1;
    bool help = false;
};

// The first bare word is the object and the second the animation; a third is an error. Help
// returns at once, so it needs no object, whereas --list and --shot do.
bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--help" || word == "-h") {
            options.help = true;
            return true;
        } else if (word == "--list") {
            options.list = true;
        } else if (word == "--shot" && i + 1 < argc) {
            // If --shot or --frames is the last word, its branch does not match and the word is
            // refused further down as an unknown option.
            options.shot = argv[++i];
        } else if (word == "--frames" && i + 1 < argc) {
            options.frames = std::atoi(argv[++i]);
            // atoi gives 0 for text that is not a number, so this test refuses that as well as
            // zero and negative counts.
            if (options.frames < 1) return false;
        } else if (word.starts_with("--")) {
            return false;
        } else if (!options.object) {
            options.object = argv[i];
        } else if (!options.animation) {
            options.animation = argv[i];
        } else {
            return false;
        }
    }
    return options.object != nullptr;
}

constexpr const char* kUsage =
    "usage: kelvo-view FILE.3dx [ANIMFILE] [--list | --shot FILE.png [--frames N]]\n"
    "Shows a mesh (and an animation of it) in a window: drag or use the arrow keys to turn it.\n"
    "  --list             print the mesh's nodes, materials and animations, open no window\n"
    "  --shot FILE.png    draw N frames (default 1) off screen and write the last one\n"
    "  --version          print the version\n";

// Status 2 marks a wrong command line, apart from the 1 that Run returns for failures.
int Usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

// Handles one message; false when the viewer should close.
bool Handle(const win::MSG& msg, view::OrbitView& shown, bool& dragging, int& lastX, int& lastY) {
    // The drag state belongs to the caller, because a drag spans many messages: the press sets it,
    // moves update it and the release ends it. Messages not handled here leave the viewer running.
    switch (msg.message) {
        case win::WM_QUIT:
        case win::WM_CLOSE:
            return false;
        case win::WM_KEYDOWN:
            switch (msg.wParam) {
                case win::VK_ESCAPE:
                    return false;
                case win::VK_LEFT:
                    view::Orbit(shown, -kKeyTurn, 0);
                    break;
                case win::VK_RIGHT:
                    view::Orbit(shown, kKeyTurn, 0);
                    break;
                case win::VK_UP:
                    view::Orbit(shown, 0, kKeyTurn);
                    break;
                case win::VK_DOWN:
                    view::Orbit(shown, 0, -kKeyTurn);
                    break;
                case win::VK_PRIOR:
                    // Zoom scales the camera's distance, so a smaller value is closer. Page Down
                    // divides by the same factor and so undoes one Page Up: 1.0 to 0.9 and back.
                    shown.zoom *= 0.9f;
                    break;
                case win::VK_NEXT:
                    shown.zoom /= 0.9f;
                    break;
                case win::VK_SPACE:
                    shown.playing = !shown.playing;
                    break;
                case 'N':
                    view::ListContents(shown, std::cout);
                    break;
                default:
                    break;
            }
            return true;
        case win::WM_CHAR:
            // The full stop has no virtual key of its own here: it comes as text.
            if (msg.wParam == '.') {
                // Pausing first matters: were it still playing, the loop in Run would step again
                // after drawing and '.' would advance two frames.
                shown.playing = false;
                view::StepFrame(shown);
            }
            return true;
        case win::WM_LBUTTONDOWN:
            dragging = true;
            // The press sets the reference point, so the first move is measured from here and not
            // from where an earlier drag ended.
            lastX = win::LoWord(msg.lParam);
            lastY = win::HiWord(msg.lParam);
            return true;
        case win::WM_LBUTTONUP:
            dragging = false;
            return true;
        case win::WM_MOUSEMOVE:
            if (dragging) {
                const int x = win::LoWord(msg.lParam), y = win::HiWord(msg.lParam);
                // Only the movement since the last message is applied, and the reference then
                // moves along, so no pixel counts twice. Going from x = 10 to x = 30 turns the
                // heading by 0.2 radians.
                view::Orbit(shown, static_cast<float>(x - lastX) * kDragTurnPerPixel,
                            static_cast<float>(y - lastY) * kDragTurnPerPixel);
                lastX = x;
                lastY = y;
            }
            return true;
        default:
            return true;
    }
}

// Goes through window, engine and object in that order, then takes one of three ways: list, draw a
// fixed number of frames, or loop until closed. Returns 0, or 1 when a step fails.
int Run(const Options& options) {
    win::HWND window = nullptr;
    if (!options.list) {
        window = win::CreateWindow("kelvo-view", true, kWidth, kHeight);
        if (!window) {
            std::fputs("kelvo-view: no window could be opened\n", stderr);
            return 1;
        }
    }
    // The window is null with --list. The engine is started all the same, since the object is
    // loaded through it.
    QX_SetWindow(window);
    if (!QX_Init(kWidth, kHeight)) {
        std::fputs("kelvo-view: the engine did not start\n", stderr);
        return 1;
    }
    view::OrbitView shown;
    if (!view::LoadView(options.object, options.animation, shown)) {
        std::fprintf(stderr, "kelvo-view: cannot load %s\n", options.object);
        QX_Exit();
        return 1;
    }
    int status = 0;
    if (options.list) {
        view::ListContents(shown, std::cout);
    } else if (options.shot) {
        shown.playing = true;
        // The step comes after the drawing, so the first picture shows animation frame 0: with
        // --frames 3 the frames 0, 1 and 2 are drawn and 2 is saved, as long as the animation has
        // not wrapped.
        for (int frame = 1; frame <= options.frames; ++frame) {
            view::DrawView(shown);
            // The picture is saved after drawing and before the page flip. The left side of the
            // test keeps earlier frames from being written.
            if (frame == options.frames && !QX_SaveScreenPNG(options.shot)) status = 1;
            QX_PageFlip(window);
            view::StepFrame(shown);
        }
        if (status) std::fprintf(stderr, "kelvo-view: cannot write %s\n", options.shot);
    } else {
        // Only the interactive way shows the window; --shot draws without this call.
        win::ShowWindow(window);
        // KELVO_INPUT scripts the keys and the mouse, as for the program (docs/automation.md).
        win::ScheduleInput(win::ReadAutomation(kWidth, kHeight).input);
        bool running = true, dragging = false;
        int lastX = 0, lastY = 0;
        while (running) {
            // Takes all waiting messages before drawing, so several moves in one pass cost one
            // redraw. GetMessage is called only once PeekMessage has reported a message, and a
            // false result from it closes the viewer just as Handle's does.
            while (running && win::PeekMessage()) {
                win::MSG msg;
                running = win::GetMessage(msg) && Handle(msg, shown, dragging, lastX, lastY);
            }
            // Leaves without drawing another frame after a close.
            if (!running) break;
            view::DrawView(shown);
            QX_PageFlip(window);
            // A paused view is still redrawn on each pass, so turning and zooming stay visible.
            if (shown.playing) view::StepFrame(shown);
        }
    }
    // The engine was given the window, so it is shut down before the window is destroyed.
    QX_Exit();
    if (window) win::DestroyWindow(window);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before ParseOptions, which would refuse --version as an unknown option.
    if (kelvo::tools::AnsweredVersion(argc, argv, "kelvo-view")) return 0;
    Options options;
    if (!ParseOptions(argc, argv, options) || (options.list && options.shot)) return Usage();
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    return Run(options);
}
