/*
 * Runs the program from process entry to the endless loop of passes. WinMain binds the engine
 * library before the first engine call, reads the settings, opens the window and calls Initialize,
 * which opens the data files and hands the long ordered loading to InitializeHabi. Each
 * MainLoopPass turns the clock into logic ticks, moves the world in FrameUpdate, draws and flips,
 * loads a requested room and ends with the idle checks. The steps share global state such as
 * RunMode, FollowActor, CamMode and NewRoom, so their order within a pass decides which values a
 * later step sees.
 */
#include "runtime/main_loop.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>

#include "behaviour/sound_system.h"
#include "behaviour/actor_movement.h"
#include "behaviour/behaviour.h"
#include "camera/character_cameras.h"
#include "conversation/conversation.h"
#include "conversation/variables.h"
#include "core/environment.h"
#include "core/config.h"
#include "core/input_state.h"
#include "core/logging.h"
#include "core/run_state.h"
#include "host/automation.h"
#include "host/clock.h"
#include "host/crash_guard.h"
#include "host/message_box.h"
#include "host/process.h"
#include "host/random.h"
#include "host/window.h"
#include "overlay/computer_file.h"
#include "overlay/frame.h"
#include "overlay/room_frame_hooks.h"
#include "platform/audio.h"
#include "platform/bank.h"
#include "platform/config_reading.h"
#include "platform/engine_binding.h"
#include "platform/file_access.h"
#include "runtime/saved_game.h"
#include "runtime/ambient_effects.h"
#include "runtime/camera_control.h"
#include "runtime/layer_hooks.h"
#include "runtime/progress.h"
#include "runtime/session_end.h"
#include "runtime/window_input.h"
#include "world/actors.h"
#include "world/anim_models.h"
#include "world/day_clock.h"
#include "world/game_data.h"
#include "world/room_bkg_sprites.h"
#include "world/room_loading.h"
#include "world/world_records.h"

namespace kelvo {

namespace {

win::Automation g_automation;
long g_passes = 0;

// Fatal start-up failures end the process with a non-zero status, so scripts
// and service managers can tell them from an orderly end.
constexpr int kExitStartFailed = 1;

// Shows the text, then gives up the engine, the window and the process in that order. QX_Exit is
// called only when its entry is bound, since a call through an empty one would crash.
[[noreturn]] void FailStart(const char* text, const char* caption) {
    win::MessageBox(text, caption);
    if (Engine.QX_Exit) QX_Exit();
    win::DestroyWindow(MainWindow);
    win::ExitProcess(kExitStartFailed);
}

// Called by the crash guard and by both catch blocks of WinMain; the cause is traced first so that
// the dump can include it.
void OnCrash(const char* what) {
    Trace(what);
    DumpTrace("crash.log");
}

void SetEffectMaterial(const char* name, std::initializer_list<const char*> properties) {
    const int material = QX_GetMatNum(name);
    for (const char* property : properties) QX_SetMatProperty(material, property);
}

bool LastAutomatedPass() {
    // g_passes counts finished passes, so the current one is g_passes + 1: with frames = 3 the
    // third pass, entered at 2, is the last. With frames = 0 no pass is ever the last.
    return g_automation.frames > 0 && g_passes + 1 >= g_automation.frames;
}

// Automation: the last frame is saved before it is shown (the back buffer holds
// it then), and the session ends in order after N passes.
void ShotBeforeFlip() {
    if (LastAutomatedPass() && !g_automation.shotFile.empty()) QX_SaveScreenPNG(g_automation.shotFile.c_str());
}

void AutomationAfterPass() {
    const bool last = LastAutomatedPass();
    ++g_passes;
    if (last) Quit();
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

// A word is found inside a longer one too: "mydata" turns UseBank off. Initialize reads DebugMode
// and UseBank, so this must come before it.
void ReadCommandLine(const std::string& commandLine) {
    if (commandLine.find("debug") != std::string::npos) DebugMode = true;
    if (commandLine.find("/s") != std::string::npos) RunMode = RM_SCREENSAVER;
    if (commandLine.find("data") != std::string::npos) UseBank = false;
}

FrameTiming ComputeFrameTiming(unsigned now, unsigned lastFrameTime, unsigned remainder) {
    // Unsigned subtraction gives the right difference even when the millisecond clock has wrapped
    // round to 0; the sum below is made in 64 bits so that it cannot overflow.
    const unsigned elapsed = now - lastFrameTime;
    const unsigned long long total = static_cast<unsigned long long>(remainder) + elapsed;
    FrameTiming t{};
    unsigned long long ticks = total / kLogicTickMs;
    // With 33 ms ticks, a remainder of 20 and 50 ms elapsed make 70: two ticks, 4 ms carried. A
    // stall of 400 ms with no remainder holds 12 ticks but yields the 5 allowed and carries 4 ms;
    // the other 7 ticks are dropped, so the world does not race to catch up.
    t.remainder = static_cast<unsigned>(total % kLogicTickMs);
    t.ticks = ticks > static_cast<unsigned>(kMaxTicksPerFrame) ? kMaxTicksPerFrame : static_cast<int>(ticks);
    t.frameMs = elapsed < kFrameMsMin ? kFrameMsMin : elapsed > kFrameMsMax ? kFrameMsMax : elapsed;
    t.factor = static_cast<float>(t.frameMs) * kFrameFactorPerMs;
    return t;
}

void BuildSelectableActors() {
    // The list is numbered from 1 and leaves out the followed actor, so it is out of date once
    // FollowActor changes; IdleAndTour rebuilds it right after its switch. Object numbers outside
    // 1..ObjectMax are skipped before Object is indexed.
    SelectableActors = {};
    for (int a = 1; a <= ActorMax && SelectableActors.count < kMaxActorsSelectable; ++a) {
        const int objnr = Actor[a].Object;
        if (objnr < 1 || objnr > ObjectMax) continue;
        if (!Object[objnr].Active || a == FollowActor || !Actor[a].Followable) continue;
        SelectableActors.actor[++SelectableActors.count] = a;
    }
    const int n = SelectableActors.count;
    for (int k = 1; k <= n; ++k) {
        IconRect& r = IconRects[k];
        // The icons adjoin, each 52 wide, and the row starts 45 further left for each one: with n
        // = 3 the left edges are 364, 416 and 468, and the last icon ends at 520.
        r.left = 499 - 45 * n + 52 * (k - 1);
        r.right = r.left + 52;
        r.top = 0;
        r.bottom = 48;
    }
}

void ViewFollow() {
    // Callers set FollowActor first, because the zone shown is looked up from it.
    ShowVisZone(VisZoneOf(FollowActor));
    CutToFollowedCamera();
    SetDoingVariable();
}

void RestoreView() {
    FollowObject = TourSavedObject;
    FollowActor = ActorIndexOf(FollowObject);
    CamMode = 0;
    ViewFollow();
}

void IdleAndTour(unsigned now) {
    if (RunMode == RM_INTERACTIVE && !HuntRunning()) {
        if ((now - LastInputTime) / kHudIdleMs >= 1) {
            HudIdle = true;
            EmptyTextSlot(0);
        }
        if ((now - LastTypeTime) / kHudIdleMs >= 1) {
            InputLine[0] = '\0';
            InputLen = 0;
        }
        // Two whole spans of 300000 ms, ten minutes without input, start the tour. The followed
        // object is saved before the tour moves on, and clearing ViewRestored arms the block
        // below, which brings that view back once RunMode is interactive again.
        if ((now - LastInputTime) / 300000 >= 2) {
            TourSavedObject = FollowObject;
            RunMode = RM_TOUR;
            ViewRestored = false;
            EmptyTextSlot(0);
            CloseBook();
            CamMode = 0;
            ViewFollow();
        }
    }
    if (RunMode == RM_INTERACTIVE && !ViewRestored) {
        RestoreView();
        ViewRestored = true;
    }
    if ((RunMode == RM_SCREENSAVER || RunMode == RM_TOUR) && SelectableActors.count > 0 &&
        static_cast<long long>((now - TourSwitchTime) / 1000) >= TourDelay) {
        // Rnd gives 1..count, which matches the list numbered from 1; the check for a count above
        // 0 keeps entry 0 out.
        const int i = Rnd(SelectableActors.count);
        FollowActor = SelectableActors.actor[i];
        FollowObject = Actor[FollowActor].Object;
        BuildSelectableActors();
        CamMode = 0;
        ViewFollow();
        // Rnd(110) gives 1..110, so the next switch is due after 11 to 120 seconds.
        TourDelay = Rnd(110) + 10;
        TourSwitchTime = now;
    }
}

void FrameUpdate() {
    if (Config.Windowed) win::SetCursorVisible(false);
    MessagePump();
    CameraInput();
    UpdatePickedObject();
    HandlePickedClick();
    CheckSceneTriggers();
    UpdateWalkAreas();
    UpdateOmniTriggers();
    UpdateLookTargets();
    UpdateVisZones();
    if (HuntRunning()) HuntStep();
    ConversationLookAt();
    // An open menu or the quit question holds models, actors, effects and conversations still,
    // while the triggers above and the scripts below go on running.
    if (!QuitConfirm && MenuMode == 0) {
        if (BookIsOpen()) BookStep();
        if (ComputerIsOpen()) ComputerStep();
        AnimateModelsFrame();
        AnimateBkgSprites();
        // Runs 0 to 5 times according to the time passed, so tick-driven motion keeps its pace at
        // different frame rates; the calls around it are made once a pass.
        for (int t = 0; t < LogicTicks; ++t) AnimateModelsTick();
        FaceAnimationStep();
        UpdateActors();
        EffectParticlesStep();
        RoomLightEasingStep();
        WaterFadeStep();
        ConversationUpdate();
        if (DecorationLightsOn()) DecorationLightStep();
    }
    if (MenuMode == 1)
        OptionsMenuStep();
    else if (MenuMode == 2)
        HelpStep();
    if (RunMode != RM_SCREENSAVER) HotKeys();
    TickSceneScripts();
    if (!ObjectScriptsSuspended()) TickObjectScripts();
    DispatchPendingActions();
    ProcessTypedLine();
    // Cleared at the end, so that a typed character lasts for one pass and is not handled twice.
    TypedChar = 0;
}

void MainLoopPass() {
    const unsigned now = win::timeGetTime();
    const FrameTiming t = ComputeFrameTiming(now, LastFrameTime, TickRemainder);
    LogicTicks = t.ticks;
    TickRemainder = t.remainder;
    FrameMs = t.frameMs;
    FrameFactor = t.factor;
    LastFrameTime = now;

    FrameUpdate();
    // A request already pending is prepared here; one raised in the other branch goes without
    // PrepareRoomChange. Both are loaded further down, after this pass's frame has been shown.
    if (NewRoom) {
        PrepareRoomChange();
    } else if (FollowedInOtherRoom()) {
        // The view switched to a character in the other room: its room is
        // loaded at the end of this pass, as after a door passage.
        NewRoom = true;
    }
    // The cameras move after the world and before DrawFrame, so the frame is drawn from where they
    // stand now.
    UpdateCharacterCameras();
    if (CamMode == 1) FreeCameraMove();
    SmoothCamera();
    CountDownActorTimers();
    if (DrawingEnabled) DrawFrame();
    if (Config.Music) MusicKeepAlive();
    if (DrawingEnabled && RunMode == RM_INTERACTIVE && !HuntRunning()) DrawPointerLabel();
    // With a room change pending, the picture is left to the second frame, drawn after the load,
    // so the last automated pass saves the new room.
    if (DrawingEnabled && !NewRoom) ShotBeforeFlip();
    if (DrawingEnabled) QX_PageFlip(MainWindow);
    if (NewRoom) {
        Trace("NewRoom - LoadNewRoom()");
        LoadNewRoom();
        if (DrawingEnabled) {
            DrawFrame();
            ShotBeforeFlip();
            QX_PageFlip(MainWindow);
        }
    }
    IdleAndTour(now);
    if ((now - RefreshTime) / 60000 >= 10) {
        UpdateTimeVariables();
        ColorStageStep();
        RefreshTime = now;
    }
    ResetShadowSpriteCount();
}

void InitializeHabi() {
    Initialised = false;
    // The log was emptied by Initialize just before it wrote "Game Started";
    // emptying it again here would lose that first line.
    Trace("Start: InitializeHabi()");
    QX_SetFileCallback(FileCallback);
    SetFileOpenedHook(ProgressFileOpened);

    QX_CreateFont(0, "bgfont");
    FontMaterial[0] = QX_GetMatNum("bgfont");
    QX_SetMatProperty(FontMaterial[0], "blend 1");
    QX_CreateFont(1, "bgfont2");
    FontMaterial[1] = QX_GetMatNum("bgfont2");
    QX_SetMatProperty(FontMaterial[1], "blend 2");
    QX_CreateFont(3, "basefont");
    FontMaterial[3] = QX_GetMatNum("basefont");

    QX_LoadBkg(0, "logo.jpg");
    QX_DrawBkg(0, 0, 0);
    QX_PageFlip(MainWindow);
    ProgressInit(MainWindow, 3, 0, 340, 426, kExpectedLoadingSteps);

    win::SeedRandom(win::StartupSeed(static_cast<unsigned>(win::CalendarTime())));
    ClearCameraKeys();

    Trace("LoadDataVal()");
    LoadDataVal();
    Trace("LoadHabiData()");
    LoadHabiData("game.aip");
    if (!Config.Windowed) Trace("MouseOff");

    Trace("ClearVariables()");
    ClearInputState();
    ClearScriptSlots();
    ClearTextSlots();
    InstallLayerHooks();

    QX_FreeObject(1);
    QX_FreeObject(2);

    Trace("Create Fonts");
    Trace("QX_SetFontHandle(bookfont)");
    QX_SetFontHandle(BookFontFace.c_str(), 15, 400);

    StartSoundCapture();
    QA_Init(MainWindow, Config.SoundDevice);

    // TourSavedObject starts out equal to the followed object, so RestoreView has a target even
    // before the first tour.
    FollowObject = TourSavedObject = StartObject;
    FollowActor = ActorIndexOf(FollowObject);
    CurrentRoom = StartRoom;
    CameraVisZone = StartVisZone;

    Trace("Load Shadow Mesh");
    QX_LoadObject(1, "shadow.3df");
    QX_LoadObject(4, "ripple.3df");
    QX_LoadObject(5, "splash.3df");
    QX_LoadObject(6, "rain_01.3df");
    QX_LoadObject(7, "book.3dx");
    Trace("Load Pelto Crystal");
    QX_LoadObject(8, "crystal_01.3dx");

    Trace("SetupAreas()");
    SetupAreas();
    Trace("SetupActors()");
    SetupActors();
    PlaceActorObjects();
    Trace("Initialize3D()");
    Initialize3D();
    Trace("SetupSubstituteVars()");
    SetupSubstituteVars();

    // Comes after the set-up calls and before LoadRoom, so what it restores is not undone by them
    // and is in place when the room loads.
    LoadGame();
    RunRecordStart();

    // Runs after LoadGame, so objects marked to start hidden are inactive here whatever the saved
    // game left in Active.
    for (int objnr = 1; objnr <= ObjectMax; ++objnr)
        if (Object[objnr].StartHidden) Object[objnr].Active = false;

    Trace("InitTime()");
    InitTime();
    Trace("SetupWorldData()");
    SetupWorldData();
    // The drone starts every session with its default status, whatever the
    // saved game held.
    InitDroneStatus();
    Trace("UpdateTimeVariables()");
    UpdateTimeVariables();
    Trace("LoadRoom()");
    LoadRoom();

    StartCameras();

    SetEffectMaterial("fx_04", {"blend 1", "masked 1"});
    SetEffectMaterial("fx_07", {"blend 4", "masked 1"});
    SetEffectMaterial("fx_11", {"blend 1", "masked 1"});
    SetEffectMaterial("fx_12", {"blend 1", "masked 1", "ambient 2"});
    SetEffectMaterial("fx_13", {"blend 1", "masked 1"});
    QX_GetMatNum("water_02");
    QX_GetMatNum("xlights");

    CamMode = 0;
    CloseBook();
    CloseComputer();
    MenuMode = 0;
    ResetSceneOverrides();

    Trace("PrimeExclusionNrs()");
    PrimeExclusionNrs();
    const float freeCamera[5] = {15.0f, 30.0f, 80.0f, 130.0f, 50.0f};
    std::memcpy(FreeCameraConstant, freeCamera, sizeof freeCamera);
    ConvHold = false;
    LookAt = false;
    HoldTimer = 0;

    Trace("InitTimeRGB()");
    InitTimeRGB();
    InitModelColors();
    InitCameras();

    Trace("SetupHuntData()");
    SetupHuntData();
    Trace("SetupVisibilityData()");
    SetupVisibilityData();
    Trace("LoadComputerFile()");
    LoadComputerFile();

    BuildSelectableActors();
    ProgressStop();
    QX_LoadBkg(0, "bkg1.jpg");
    Trace("End: InitializeHabi()");
    Initialised = true;
}

void Initialize() {
    // The first bank is required and its absence ends the start; the second is optional. Each is
    // probed with a plain open, so a missing file is noticed before BankOpen.
    if (UseBank) {
        std::FILE* probe = std::fopen(kFirstBankFile, "rb");
        if (!probe) FailStart("Can't locate kelvo.bnk", "Warning");
        std::fclose(probe);
        BankOpen(FirstBank, kFirstBankFile);
        if (std::FILE* probe = std::fopen("kelvo2.bnk", "rb")) {
            std::fclose(probe);
            BankOpen(SecondBank, kSecondBankFile);
        }
    } else if (chdir("data") != 0) {
        std::fprintf(stderr, "kelvo: cannot enter the folder \"data\"\n");
    }

    MusicLevel = 10;
    SfxLevel = 10;
    RecordScript = true;
    BookSubtitles = false;
    if (DebugMode) {
        ClearLog();
        LogText("Game Started\n");
    }

    InitializeHabi();

    StartMusicAtStartUp(StartMusic);
    if (!FileExists("kelvo.dog")) FailStart("Can't locate kelvo.dog", "Warning");
    LoadDialogue("kelvo.dog", UseBank);
    Trace("End: Initialize()");
}

namespace {

const char kUsage[] =
    "usage: kelvo [debug] [/s] [data]\n"
    "Starts the living island in the current folder (config.ini, kelvo.bnk).\n"
    "  debug  write the diagnostic files log.txt, debug.txt and tron.log\n"
    "  /s     run as a screen saver: tour the characters, end at the fourth input\n"
    "  data   read loose files from the folder \"data\" instead of the banks\n"
    "The words count anywhere in the command line, in lower case.\n"
    "Automation through the environment: see docs/automation.md.\n";

// Compares whole arguments, unlike ReadCommandLine, and is asked first in WinMain, so help needs
// neither engine nor window.
bool WantsHelp(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
    return false;
}

}  // namespace

int WinMain(int argc, char** argv) {
    if (WantsHelp(argc, argv)) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    win::ConfigureClock();
    {
        std::string detail;
        const std::string path = win::ExecutableDirectory() + kEngineLibraryName;
        // Engine calls go through entries that are filled here, so no QX_ call may come before
        // this succeeds.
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

    // LastFrameTime is set before the long load, so the first pass may measure all of it; the
    // limits in ComputeFrameTiming keep that to 5 ticks.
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
        // The second try uses 640 x 480. ScreenW and ScreenH are changed first because later
        // steps, such as ReadAutomation, take the size from them.
        if (!QX_Init(ScreenW, ScreenH)) {
            win::DestroyWindow(MainWindow);
            return kExitStartFailed;
        }
    }
    if (!Config.Windowed && RunMode != RM_SCREENSAVER) win::ClipCursor(true);

    g_automation = win::ReadAutomation(ScreenW, ScreenH);

    MessagePump();
    Initialize();
    // Set again after the load, so that loading time does not count as idle time in IdleAndTour.
    LastInputTime = LastTypeTime = win::timeGetTime();
    Trace("Initialize() done");

    // Only the input is moved out; frames and shotFile stay in g_automation for the checks made in
    // each pass.
    if (!g_automation.input.empty()) win::ScheduleInput(std::move(g_automation.input));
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
