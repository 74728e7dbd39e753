// The run state of the main loop: global scalars read by every subsystem.
#pragma once
#include "host/win_messages.h"

namespace kelvo {

enum RunModes : int { RM_INTERACTIVE = 0, RM_SCREENSAVER = 1, RM_TOUR = 2 };

inline constexpr unsigned kLogicTickMs = 33;
inline constexpr int kMaxTicksPerFrame = 5;
inline constexpr unsigned kFrameMsMin = 1;
inline constexpr unsigned kFrameMsMax = 200;
inline constexpr float kFrameFactorPerMs = 0.030303031f;
inline constexpr unsigned kHudIdleMs = 10000;
inline constexpr unsigned kTourIdleMs = 600000;
inline constexpr int kFirstTourDelay = 300;
inline constexpr unsigned kRefreshMs = 600000;
inline constexpr int kExpectedLoadingSteps = 627;
inline constexpr int kMaxActorsSelectable = 64;

inline int RunMode = RM_INTERACTIVE;
inline bool DebugMode = false;
inline bool UseBank = true;
inline bool Initialised = false;
inline bool AppInactive = false;
inline bool NewRoom = false;
inline int MenuMode = 0;  // 0 none, 1 options menu, 2 help screen
inline bool QuitConfirm = false;
inline int CamMode = 0;  // 0 character camera, 1 free camera
inline int FollowActor = 0;
inline int FollowObject = 0;
inline int CurrentRoom = 0;
inline unsigned char TypedChar = 0;
inline int LogicTicks = 0;
inline unsigned FrameMs = 0;
inline float FrameFactor = 0.0f;
inline unsigned TickRemainder = 0;
inline unsigned LastFrameTime = 0;
inline unsigned LastInputTime = 0;
inline unsigned LastTypeTime = 0;
inline bool HudIdle = false;
inline unsigned TourSwitchTime = 0;
inline int TourDelay = kFirstTourDelay;
inline int TourSavedObject = 0;
inline bool ViewRestored = true;
inline unsigned RefreshTime = 0;

// Screen size in device pixels (set from the configuration, Part of start-up).
inline int ScreenW = 0;
inline int ScreenH = 0;

// The one window.
inline win::HWND MainWindow = nullptr;

// Characters the tour and the character icons may switch to, 1-based.
struct SelectableList {
    int count = 0;
    int actor[kMaxActorsSelectable + 1] = {};
};
inline SelectableList SelectableActors;

// Character icon quads in the 640 x 480 layout, 1-based like SelectableActors.
struct IconRect {
    int left = 0, top = 0, right = 0, bottom = 0;
};
inline IconRect IconRects[kMaxActorsSelectable + 1];

}  // namespace kelvo
