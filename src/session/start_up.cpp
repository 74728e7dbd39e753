/*
 * Brings the program up in one fixed order. Initialize opens the banks or enters the data folder,
 * sets default levels, has InitializeHabi build the world, and then starts the music and loads the
 * dialogue file. InitializeHabi shows a loading picture, loads the game data, sets up areas and
 * actors, applies the saved game and loads the first room, and sets Initialised as its last act.
 * Failures checked in Initialize go through FailStart, which cleans up and ends the process
 * without saving.
 */
#include "session/start_up.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "behaviour/actor_movement.h"
#include "behaviour/behaviour.h"
#include "behaviour/sound_system.h"
#include "camera/character_cameras.h"
#include "conversation/conversation.h"
#include "conversation/variables.h"
#include "core/config.h"
#include "core/environment.h"
#include "core/input_state.h"
#include "core/logging.h"
#include "core/run_state.h"
#include "host/clock.h"
#include "host/message_box.h"
#include "host/process.h"
#include "host/random.h"
#include "host/sound_driver.h"
#include "host/window.h"
#include "platform/audio.h"
#include "platform/bank.h"
#include "platform/engine_binding.h"
#include "platform/file_access.h"
#include "session/camera_control.h"
#include "activities/computer_file.h"
#include "session/frame_drawing.h"
#include "session/layer_hooks.h"
#include "session/main_loop.h"
#include "session/progress.h"
#include "session/saved_game.h"
#include "session/window_input.h"
#include "world/actors.h"
#include "world/anim_models.h"
#include "world/area_graph.h"
#include "world/day_clock.h"
#include "world/game_data.h"
#include "world/room_loading.h"
#include "world/speech_slots.h"
#include "world/world_records.h"

namespace kelvo {

namespace {

// Never returns, so callers need no error path after it. The temporary files go before the process
// ends, since nothing runs after ExitProcess to remove them.
[[noreturn]] void FailStart(const char* text, const char* caption) {
    win::MessageBox(text, caption);
    DeleteTempFiles();  // what was extracted before the failure goes too
    if (Engine.QX_Exit) QX_Exit();
    win::DestroyWindow(MainWindow);
    win::ExitProcess(kExitStartFailed);
}

void SetEffectMaterial(const char* name, std::initializer_list<const char*> properties) {
    const int material = QX_GetMatNum(name);
    for (const char* property : properties) QX_SetMatProperty(material, property);
}

}  // namespace

void InitializeHabi() {
    // False until the last line of this function, so a quit during loading makes EndSession skip
    // the quit scenes and the save; otherwise a half-built world could replace the saved game.
    Initialised = false;
    // The log was emptied by Initialize just before it wrote "Game Started";
    // emptying it again here would lose that first line.
    Trace("Start: InitializeHabi()");
    QX_SetFileCallback(FileCallback);
    SetFileOpenedHook(ProgressFileOpened);

    Drawing().CreateFonts();

    QX_LoadBkg(0, "logo.jpg");
    QX_DrawBkg(0, 0, 0);
    QX_PageFlip(MainWindow);
    ProgressInit(MainWindow, 3, 0, 340, 426, kExpectedLoadingSteps);

    // One seed goes to both the random generator and WeatherSeed, so the two belong to the same
    // start.
    const unsigned seed = win::StartupSeed(static_cast<unsigned>(win::CalendarTime()));
    win::SeedRandom(seed);
    WeatherSeed = seed;
    ClearCameraKeys();

    Trace("LoadDataVal()");
    LoadDataVal();
    Trace("LoadHabiData()");
    LoadHabiData("game.aip");
    if (!Config.Windowed) Trace("MouseOff");

    Trace("ClearVariables()");
    // Drops keys, clicks and typed characters gathered so far, so none of them acts on the new
    // world.
    ClearInputState();
    ClearScriptSlots();
    ClearTextSlots();
    InstallLayerHooks();

    // Slots 1 and 2 are released here and filled again below with the shadow and the first print
    // mesh.
    QX_FreeObject(1);
    QX_FreeObject(2);

    Trace("Create Fonts");
    Trace("QX_SetFontHandle(bookfont)");
    QX_SetFontHandle(BookFontFace.c_str(), 15, 400);

    StartSoundCapture();
    QA_Init(MainWindow, Config.SoundDevice);
    if (DebugMode && win::SoundPlaysSilently()) LogText("No sound device: the island plays silently\n");

    FollowObject = TourSavedObject = StartObject;
    // ActorIndexOf searches the actor records for StartObject, so they must be loaded by now.
    // FollowActor becomes 0 when no actor has that object.
    FollowActor = ActorIndexOf(FollowObject);
    CurrentRoom = StartRoom;
    CameraVisZone = StartVisZone;

    Trace("Load Shadow Mesh");
    QX_LoadObject(1, "shadow.3df");
    QX_LoadObject(2, "print_l.3df");
    QX_LoadObject(3, "print_r.3df");
    QX_LoadObject(4, "ripple.3df");
    QX_LoadObject(5, "splash.3df");
    QX_LoadObject(6, "rain_01.3df");
    QX_LoadObject(7, "book.3dx");
    Trace("Load Pelto Crystal");
    QX_LoadObject(8, "crystal_01.3dx");

    Trace("SetupAreas()");
    SetupAreas();
    Trace("SetupActors()");
    // Resets speed, look range and floor values of the actors to their start fields. It has to
    // stay ahead of LoadGame, or it would overwrite whatever the saved game put there.
    SetupActors();
    PlaceActorObjects();
    Trace("Initialize3D()");
    Initialize3D();
    Trace("SetupSubstituteVars()");
    SetupSubstituteVars();

    LoadGame(SavePairIn(SaveFolder));
    RunRecordStart();

    // Comes after LoadGame, so an object marked StartHidden is made inactive here even if the
    // saved game had it active.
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
    ComputerOff();
    MenuMode = 0;
    ResetSceneOverrides();

    Trace("PrimeExclusionNrs()");
    PrimeExclusionNrs();
    const float freeCamera[5] = {15.0f, 30.0f, 80.0f, 130.0f, 50.0f};
    // The size copied is that of the local array, so FreeCameraConstant needs room for at least
    // five floats.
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
    if (UseBank) {
        const std::string first = WorldFolder + kFirstBankFile;
        const std::string second = WorldFolder + kSecondBankFile;
        // Opened only to learn whether the file can be read. The first bank is required and its
        // absence ends the process; the second is opened only when it is there.
        std::FILE* probe = std::fopen(first.c_str(), "rb");
        if (!probe) FailStart("Can't locate kelvo.bnk", "Warning");
        std::fclose(probe);
        BankOpen(FirstBank, first.c_str());
        if (std::FILE* probe = std::fopen(second.c_str(), "rb")) {
            std::fclose(probe);
            BankOpen(SecondBank, second.c_str());
        }
        // Nothing is taken from a damaged bank: its last records would be
        // half-read content.
        for (const Bank* bank : {&FirstBank, &SecondBank}) {
            if (bank->Damage.empty()) continue;
            const std::string text = bank->FileName + " is damaged: " + bank->Damage;
            FailStart(text.c_str(), "Warning");
        }
    } else if (chdir((WorldFolder + "data").c_str()) != 0) {
        std::fprintf(stderr, "kelvo: cannot enter the folder \"data\"\n");
    }

    // Defaults go in before InitializeHabi, because set afterwards they would undo levels that
    // LoadGame restored.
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
    // Initialised is already true here, but FailStart does not pass through EndSession, so a
    // missing dialogue file neither plays quit scenes nor writes a save.
    if (!FileExists("kelvo.dog")) FailStart("Can't locate kelvo.dog", "Warning");
    LoadDialogue("kelvo.dog", UseBank);
    Trace("End: Initialize()");
}

}  // namespace kelvo
