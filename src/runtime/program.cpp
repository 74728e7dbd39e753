#include "runtime/program.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <utility>

#include "core/config.h"
#include "core/input_state.h"
#include "core/logging.h"
#include "core/run_state.h"
#include "host/automation.h"
#include "host/clock.h"
#include "host/crash_guard.h"
#include "host/message_box.h"
#include "host/process.h"
#include "host/window.h"
#include "platform/audio.h"
#include "platform/config_reading.h"
#include "platform/engine_binding.h"
#include "runtime/automated_run.h"
#include "runtime/overlay_drawing.h"
#include "session/main_loop.h"
#include "session/start_up.h"
#include "session/window_input.h"

namespace kelvo {

namespace {

void OnCrash(const char* what) {
    Trace(what);
    DumpTrace("crash.log");
}

const char kUsage[] =
    "usage: kelvo [debug] [/s] [data]\n"
    "Starts the living island in the current folder (config.ini, kelvo.bnk).\n"
    "  debug  write the diagnostic files log.txt, debug.txt and tron.log\n"
    "  /s     run as a screen saver: tour the characters, end at the fourth input\n"
    "  data   read loose files from the folder \"data\" instead of the banks\n"
    "The words count anywhere in the command line, in lower case.\n"
    "Automation through the environment: see docs/automation.md.\n";

bool WantsHelp(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
    return false;
}

}  // namespace

std::string JoinCommandLine(int argc, char** argv) {
    std::string line;
    for (int i = 1; i < argc; ++i) {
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
    if (WantsHelp(argc, argv)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    win::ConfigureClock();
    InstallOverlayDrawing();
    {
        std::string detail;
        const std::string path = win::ExecutableDirectory() + kEngineLibraryName;
        if (BindEngine(path, detail) != BindResult::Ok) {
            std::fprintf(stderr, "kelvo: %s: %s\n", path.c_str(), detail.c_str());
            win::MessageBox("Unable to load QX.DLL", "Fatal Error");
            return kExitStartFailed;
        }
    }

    RegisterWindowClass();
    ReadCommandLine(JoinCommandLine(argc, argv));

    if (!ReadConfig()) {
        if (!win::StartConfigTool())
            std::fprintf(stderr, "kelvo: no config.ini, and kelvo-config could not be started\n");
        return 0;
    }

    if (!CreateMainWindow()) return kExitStartFailed;
    QX_SetWindow(MainWindow);
    win::InstallCrashGuard(OnCrash);

    TourSwitchTime = RefreshTime = LastFrameTime = win::timeGetTime();
    if (Config.Windowed) {
        QX_MoveWindow(MainWindow, 0, 0, ScreenW, ScreenH);
        QX_Enable(19);
    }
    if (Config.SRender) {
        QX_Enable(12);
        QX_Enable(32);
    }
    win::SetActiveWindow(MainWindow);
    win::ShowWindow(MainWindow);

    if (!QX_Init(ScreenW, ScreenH)) {
        ScreenW = 640;
        ScreenH = 480;
        if (!QX_Init(ScreenW, ScreenH)) {
            win::DestroyWindow(MainWindow);
            return kExitStartFailed;
        }
    }
    if (!Config.Windowed && RunMode != RM_SCREENSAVER) win::ClipCursor(true);

    win::Automation automation = win::ReadAutomation(ScreenW, ScreenH);
    StartAutomatedRun(automation);

    MessagePump();
    Initialize();
    LastInputTime = LastTypeTime = win::timeGetTime();
    Trace("Initialize() done");

    if (!automation.input.empty()) win::ScheduleInput(std::move(automation.input));
    try {
        for (;;) {
            MainLoopPass();
            AutomationAfterPass();
            win::ClockPass();
            AdvanceSoundCapture();
        }
    } catch (const std::exception& e) {
        OnCrash(e.what());
    } catch (...) {
        OnCrash("unknown exception");
    }
    return kExitStartFailed;
}

}  // namespace kelvo
