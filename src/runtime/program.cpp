/*
 * Takes the program from process entry to the endless main loop, in its own window, a given one or
 * the root window. WinMain settles the options and the drawing target first, binds the engine,
 * enters the file folders, reads or writes the settings, and only then opens the window and starts
 * the engine in it. A target other than its own window sets the local flag hack, which rules out
 * the settings tool and the smaller fallback size. The loop then checks for stop signals, runs a
 * pass and paces it, until Quit or an exception.
 */
#include "runtime/program.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <string_view>
#include <utility>
#include <vector>

#include "core/config.h"
#include "core/config_writer.h"
#include "core/file_replace.h"
#include "core/input_state.h"
#include "core/logging.h"
#include "core/run_state.h"
#include "host/automation.h"
#include "host/clock.h"
#include "host/crash_guard.h"
#include "host/env_values.h"
#include "host/frame_pacer.h"
#include "host/message_box.h"
#include "host/process.h"
#include "host/stop_signals.h"
#include "host/user_folders.h"
#include "host/window.h"
#include "host/x11_windows.h"
#include "platform/audio.h"
#include "platform/config_reading.h"
#include "platform/engine_binding.h"
#include "runtime/automated_run.h"
#include "runtime/overlay_drawing.h"
#include "runtime/program_options.h"
#include "runtime/program_settings.h"
#include "session/session_end.h"
#include "session/main_loop.h"
#include "session/start_up.h"
#include "session/window_input.h"

namespace kelvo {

namespace {

void OnCrash(const char* what) {
    Trace(what);
    DumpTrace("crash.log");
}

// Where the installed program finds its engine library and its world,
// relative to its own folder (set by the build from the install layout).
#ifndef KELVO_ENGINE_FROM_BIN
#define KELVO_ENGINE_FROM_BIN "../lib/kelvo/"
#endif
#ifndef KELVO_WORLD_FROM_BIN
#define KELVO_WORLD_FROM_BIN "../share/kelvo/"
#endif
#ifndef KELVO_VERSION
// Must be a string literal, because WinMain joins it to the program name at compile time.
#define KELVO_VERSION "0"
#endif

// Kept apart from kExitStartFailed, so a caller can tell a mistyped option from a failed start.
constexpr int kExitUsage = 2;

// The engine beside the program (a build folder, a game folder), else in the
// installed library folder.
bool BindInstalledEngine() {
    // Each try keeps its own detail, so a failure can report both paths with their reasons.
    std::string detail;
    const std::string beside = win::ExecutableDirectory() + kEngineLibraryName;
    if (BindEngine(beside, detail) == BindResult::Ok) return true;
    std::string installedDetail;
    const std::string installed = win::ExecutableDirectory() + KELVO_ENGINE_FROM_BIN + kEngineLibraryName;
    if (BindEngine(installed, installedDetail) == BindResult::Ok) return true;
    std::fprintf(stderr, "kelvo: %s: %s\n", beside.c_str(), detail.c_str());
    std::fprintf(stderr, "kelvo: %s: %s\n", installed.c_str(), installedDetail.c_str());
    return false;
}

// The first start of a hack or of the installed program: the defaults are
// written so the user's settings have a file to live in, and the program runs.
bool WriteDefaultConfig(const std::string& path) {
    std::string error;
    if (ReplaceFileContents(path, ConfigText(DefaultSettings()), error)) return true;
    std::fprintf(stderr, "kelvo: %s\n", error.c_str());
    return false;
}

// The per-user folders when the program is installed (host/user_folders.h);
// false with a message when they cannot be made.
bool SettleFileFolders(win::FileFolders& folders) {
    std::string problem;
    // A problem with the choice keeps the folders from being entered; WorldFolder and SaveFolder
    // are set only once both steps have succeeded.
    folders = win::ChooseFileFolders(win::ReadFolderFacts(win::ExecutableDirectory(), KELVO_WORLD_FROM_BIN), problem);
    if (problem.empty() && win::EnterFileFolders(folders, problem)) {
        WorldFolder = folders.world;
        SaveFolder = folders.saves;
        return true;
    }
    std::fprintf(stderr, "kelvo: %s\n", problem.c_str());
    return false;
}

// The window to draw into: the one given, the root window, or our own.
bool OpenWindow(const TargetChoice& choice) {
    if (choice.target == DrawTarget::OwnWindow) return CreateMainWindow() != nullptr;
    const unsigned long native = choice.target == DrawTarget::GivenWindow ? choice.window : win::RootWindowId();
    if (native == 0) {
        std::fputs("kelvo: --root: the X display cannot be opened\n", stderr);
        return false;
    }
    // The id can come from outside the program, as with XSCREENSAVER_WINDOW, so it is checked
    // before it is adopted.
    if (!win::WindowExists(native)) {
        std::fprintf(stderr, "kelvo: no window 0x%lx on the display\n", native);
        return false;
    }
    int width = 0, height = 0;
    MainWindow = win::AdoptWindow(native, width, height);
    if (!MainWindow || width <= 0 || height <= 0) return false;
    win::EndInOrderWhenTheWindowGoes();
    // An adopted window dictates the size, so it replaces the configured one before WinMain passes
    // ScreenW and ScreenH to QX_Init.
    ScreenW = width;
    ScreenH = height;
    return true;
}

}  // namespace

std::string JoinCommandLine(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
        // No blank goes before the first argument, and argv[0] is left out.
        if (i > 1) line += ' ';
        line += argv[i];
    }
    return line;
}

void ReadCommandLine(const std::string& commandLine) {
    if (commandLine.find("debug") != std::string::npos) DebugMode = true;
    if (commandLine.find("/s") != std::string::npos) RunMode = RM_SCREENSAVER;
    if (commandLine.find("data") != std::string::npos) UseBank = false;
}

int WinMain(int argc, char** argv) {
    const ProgramOptions options = ParseProgramOptions(std::vector<std::string_view>(argv + 1, argv + argc));
    if (!options.error.empty()) {
        std::fprintf(stderr, "kelvo: %s (kelvo --help lists the options)\n", options.error.c_str());
        return kExitUsage;
    }
    if (options.help) {
        std::fputs(ProgramUsage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts("kelvo " KELVO_VERSION);
        return 0;
    }
    for (const std::string& word : options.ignored)
        std::fprintf(stderr, "kelvo: unknown option %s ignored\n", word.c_str());
    const TargetChoice target = ChooseDrawTarget(options, win::EnvText("XSCREENSAVER_WINDOW"));
    if (!target.warning.empty()) std::fprintf(stderr, "kelvo: %s\n", target.warning.c_str());
    const bool hack = target.target != DrawTarget::OwnWindow;
    // A hack runs under a screen locker: no dialog may wait for a click there.
    if (hack) win::KeepMessagesOnStandardError();

    win::ConfigureClock();
    win::CatchStopSignals();
    InstallOverlayDrawing();
    if (!BindInstalledEngine()) {
        win::MessageBox("Unable to load QX.DLL", "Fatal Error");
        return kExitStartFailed;
    }

    RegisterWindowClass();
    ReadCommandLine(JoinCommandLine(argc, argv));
    // Set after ReadCommandLine, so a hack runs as a screen saver whether or not /s was given.
    if (hack) RunMode = RM_SCREENSAVER;

    win::FileFolders folders;
    if (!SettleFileFolders(folders)) return kExitStartFailed;
    const std::string configPath = folders.config + kConfigFile;
    if (!ReadConfig(configPath)) {
        // The settings tool is started only for a program with its own window and no per-user
        // folders, and the run ends there. A hack or a per-user installation gets a default file,
        // which is read back at once, and goes on.
        if (!hack && !folders.perUser) {
            if (!win::StartConfigTool())
                std::fprintf(stderr, "kelvo: no config.ini, and kelvo-config could not be started\n");
            return 0;
        }
        if (!WriteDefaultConfig(configPath) || !ReadConfig(configPath)) return kExitStartFailed;
    }
    // Applied before the size and the time zone are taken from Config, so that an option can
    // override the file for this run.
    ApplyOptions(options, hack, Config);
    ScreenW = Config.Width;
    ScreenH = Config.Height;
    win::ChooseIslandZone(Config.LocalTime ? win::IslandZone::User : win::IslandZone::Pacific);
    win::FramePacer pacer(ChooseFrameCap(options.frameCap, Config.FrameCap, hack));

    if (!OpenWindow(target)) return kExitStartFailed;
    QX_SetWindow(MainWindow);
    win::InstallCrashGuard(OnCrash);

    TourSwitchTime = RefreshTime = LastFrameTime = win::timeGetTime();
    if (Config.Windowed && !hack) {
        QX_MoveWindow(MainWindow, 0, 0, ScreenW, ScreenH);
        QX_Enable(19);
    }
    if (Config.SRender) {
        QX_Enable(12);
        QX_Enable(32);
    }
    win::SetActiveWindow(MainWindow);
    if (!hack) win::ShowWindow(MainWindow);

    if (!QX_Init(ScreenW, ScreenH)) {
        // The 640 x 480 retry would not match a window whose size is set elsewhere, so a hack
        // gives up at once.
        if (hack) {
            std::fputs("kelvo: the engine cannot draw in this window (OpenGL 3.3 is needed)\n", stderr);
            win::DestroyWindow(MainWindow);
            return kExitStartFailed;
        }
        ScreenW = 640;
        ScreenH = 480;
        if (!QX_Init(ScreenW, ScreenH)) {
            win::DestroyWindow(MainWindow);
            return kExitStartFailed;
        }
    }
    // The pointer is confined only in full-screen interactive use; a screen saver leaves it free.
    if (!Config.Windowed && RunMode != RM_SCREENSAVER) win::ClipCursor(true);

    win::Automation automation = win::ReadAutomation(ScreenW, ScreenH);
    // Takes the pass count and the picture name, so the local value is needed afterwards only for
    // the input, which is moved out below.
    StartAutomatedRun(automation);

    MessagePump();
    Initialize();
    // Set again after the load, so that loading time does not count as idle time.
    LastInputTime = LastTypeTime = win::timeGetTime();
    Trace("Initialize() done");

    if (!automation.input.empty()) win::ScheduleInput(std::move(automation.input));
    try {
        for (;;) {
            // A stop signal is acted on here, between passes, so it does not cut a pass short; it
            // waits at most for the current pass and its pacing.
            if (win::StopRequested()) Quit();
            MainLoopPass();
            AutomationAfterPass();
            win::ClockPass();
            AdvanceSoundCapture();
            pacer.Pace();
        }
    } catch (const std::exception& e) {
        OnCrash(e.what());
    } catch (...) {
        OnCrash("unknown exception");
    }
    // Reached only after a caught exception, since the loop has no exit of its own; hence the
    // failure status.
    return kExitStartFailed;
}

}  // namespace kelvo
