// The session: every value of the running program that changes while it
// runs and that the subsystems of the lower layers read, as one value.
// `TheSession` is the running program's; start-up fills it in, and starting
// over is assigning a fresh Session{} (tests do so instead of clearing fields
// one by one). The part headers (run_state.h, input_state.h,
// conversation_state.h, render_state.h, and the day clock's) name each field
// under the name the code uses.
#pragma once
#include <ctime>
#include <deque>
#include <string>

#include "host/win_messages.h"

namespace kelvo {

enum RunModes : int { RM_INTERACTIVE = 0, RM_SCREENSAVER = 1, RM_TOUR = 2 };
inline constexpr int kFirstTourDelay = 300;
inline constexpr int kMaxActorsSelectable = 64;

// Characters the tour and the character icons may switch to, 1-based.
struct SelectableList {
    int count = 0;
    int actor[kMaxActorsSelectable + 1] = {};
};

// Character icon quads in the 640 x 480 layout, 1-based like SelectableActors.
struct IconRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Characters typed while one frame's messages were pumped; one per frame is
// handed out, in order, and none is dropped however many arrive at once (a
// scripted line, a paste).
struct CharQueue {
    std::deque<unsigned char> pending;
};

// Menu events produced by MenuKeys for the options menu and the help screen.
struct MenuEventSet {
    bool left = false, right = false, up = false, down = false;
    bool select = false, escape = false;
};

struct RunState {
    int RunMode = RM_INTERACTIVE;
    bool DebugMode = false;
    bool UseBank = true;
    bool Initialised = false;
    bool AppInactive = false;
    bool NewRoom = false;
    int MenuMode = 0;  // 0 none, 1 options menu, 2 help screen
    bool QuitConfirm = false;
    int CamMode = 0;  // 0 character camera, 1 free camera
    int FollowActor = 0;
    int FollowObject = 0;
    int CurrentRoom = 0;
    unsigned char TypedChar = 0;
    int LogicTicks = 0;
    unsigned FrameMs = 0;
    float FrameFactor = 0.0f;
    unsigned TickRemainder = 0;
    unsigned LastFrameTime = 0;
    unsigned LastInputTime = 0;
    unsigned LastTypeTime = 0;
    bool HudIdle = false;
    unsigned TourSwitchTime = 0;
    int TourDelay = kFirstTourDelay;
    int TourSavedObject = 0;
    bool ViewRestored = true;
    unsigned RefreshTime = 0;
    // Screen size in device pixels (set from the configuration at start-up).
    int ScreenW = 0;
    int ScreenH = 0;
    // The one window.
    win::HWND MainWindow = nullptr;
    // Set at start-up when both save files were loaded; clear on a first run
    // (room loading then places the main character at its first-run spot).
    bool SavedGameLoaded = false;
    // The session has begun to end: a second close, quit message or "y" does nothing.
    bool Ending = false;
    // Where the banks and the save files are: empty for the current folder (a
    // game folder), else a folder ending with '/' (the installed world, the
    // user's data folder; host/user_folders.h).
    std::string WorldFolder;
    std::string SaveFolder;
    SelectableList SelectableActors;
    IconRect IconRects[kMaxActorsSelectable + 1];
};

struct InputState {
    int KeyState[256] = {};
    int MouseX = 0;  // 640 x 480 layout
    int MouseY = 0;
    int ClickX = 0;  // raw client position of the last button message
    int ClickY = 0;
    int MouseButtons = 0;
    bool LeftClickHandled = false;
    // A click on a book or computer button, for the book reader (1 previous
    // page, 2 next page, 3 close) and the computer terminal (1 previous entry,
    // 2 next entry, 3 switch off, 4 text on or off); 0 = none. The reader and
    // the terminal take it and set it back to 0.
    int BookCommand = 0;
    int ComputerCommand = 0;
    int ExitEvents = 0;
    char InputLine[256] = {};
    int InputLen = 0;
    CharQueue TypedQueue;
    // Option levels, set by the options menu for this run only.
    int MusicLevel = 10;
    int SfxLevel = 10;
    bool RecordScript = true;
    bool BookSubtitles = false;
    int MenuCursor = 0;
    int ScreenshotCounter = 1;
    // F6: every part of the room mesh shown.
    bool AllPartsView = false;
    MenuEventSet MenuEvents;
};

struct ConversationState {
    // The typed line handed over by the input handling, lower-cased.
    bool LineReady = false;
    char InputText[256] = {};
    // Conversation hold (the character keeps facing the user while it lasts).
    bool ConvHold = false;
    bool LookAt = false;
    int HoldTimer = 0;
};

// The character icon bar that slides down from the top edge when the pointer
// touches it: the pointer handling moves it, the frame draws it.
inline constexpr float kIconBarClosed = -40.0f;
struct IconBarState {
    bool shown = false;
    bool opening = false;
    float position = kIconBarClosed;  // vertical offset: -40 closed, 0 open
    float speed = 0.0f;
    float acceleration = 0.0f;
    int highlighted = 0;  // actor whose icon is under the pointer, 0 = none
};

struct FrameSwitches {
    // A scene shows a full-screen picture (scene action `T_PICTURE`): the frame is
    // background 0 alone.
    bool PictureMode = false;
    // Rain is drawn (scene action `T_WEATHER`, the clock update).
    bool Raining = false;
    // The free camera stands outdoors (look-at and visibility zones).
    bool CameraOutdoors = false;
    // User input is ignored while a scene runs as a cut scene (`T_CUTSCENE`).
    bool CutsceneMode = false;
    IconBarState IconBar;
};

// The day clock's changing values (the phase table it reads from "data.val"
// stays with the clock).
struct ClockState {
    int DayPhase = 2;  // 1 sunrise, 2 day, 3 sunset, 4 night
    int TimeMask = 0;
    int DayNr = 0;
    int HoursAway = 0;
    std::time_t StartTime = 0;
    std::time_t LastQuitTime = 0;
    std::time_t FirstRunTime = 0;
    std::tm NowTm = {};
    int AppliedDayPhase = 0;
    // The session's seed: the showers' days and hours follow from it.
    unsigned WeatherSeed = 0;
};

// The music as the sound calls left it: the `Music` record last started (0 =
// none) and the volume of each channel, 0..100. Kept here whatever sound
// service plays it, so the saved state can keep them.
struct MusicState {
    int Track = 0;
    int VolumeLeft = 100;
    int VolumeRight = 100;
};

struct Session {
    RunState Run;
    InputState Input;
    ConversationState Conversation;
    FrameSwitches Frame;
    ClockState Clock;
    MusicState Music;
};

inline Session TheSession;

}  // namespace kelvo
