// The run state of the main loop, read by every subsystem: the run mode, the
// followed character, the room on screen, the frame timing and the tour.
#pragma once
#include "core/session.h"

namespace kelvo {

// Length of one logic tick in milliseconds, about 30 ticks a second.
inline constexpr unsigned kLogicTickMs = 33;
// Five ticks cover 5 * 33 = 165 ms, less than the 200 ms of kFrameMsMax.
inline constexpr int kMaxTicksPerFrame = 5;
inline constexpr unsigned kFrameMsMin = 1;
inline constexpr unsigned kFrameMsMax = 200;
// The reciprocal of kLogicTickMs: 33 ms times this gives 1.0 and 66 ms gives 2.0, so the two
// constants have to change together.
inline constexpr float kFrameFactorPerMs = 0.030303031f;
inline constexpr unsigned kHudIdleMs = 10000;
inline constexpr unsigned kTourIdleMs = 600000;
inline constexpr unsigned kRefreshMs = 600000;
inline constexpr int kExpectedLoadingSteps = 627;

// The run part of the session, under the names the code uses.
inline auto& RunMode = TheSession.Run.RunMode;
// Like its neighbours, a reference into TheSession and not a copy, so assigning a fresh Session{}
// resets what every name here reads.
inline auto& DebugMode = TheSession.Run.DebugMode;
inline auto& UseBank = TheSession.Run.UseBank;
inline auto& WorldFolder = TheSession.Run.WorldFolder;
inline auto& SaveFolder = TheSession.Run.SaveFolder;
inline auto& Initialised = TheSession.Run.Initialised;
inline auto& AppInactive = TheSession.Run.AppInactive;
inline auto& NewRoom = TheSession.Run.NewRoom;
inline auto& MenuMode = TheSession.Run.MenuMode;
inline auto& QuitConfirm = TheSession.Run.QuitConfirm;
inline auto& CamMode = TheSession.Run.CamMode;
inline auto& FollowActor = TheSession.Run.FollowActor;
inline auto& FollowObject = TheSession.Run.FollowObject;
inline auto& CurrentRoom = TheSession.Run.CurrentRoom;
inline auto& TypedChar = TheSession.Run.TypedChar;
inline auto& LogicTicks = TheSession.Run.LogicTicks;
inline auto& FrameMs = TheSession.Run.FrameMs;
inline auto& FrameFactor = TheSession.Run.FrameFactor;
inline auto& TickRemainder = TheSession.Run.TickRemainder;
// Unsigned milliseconds, so newer minus older stays right when the counter wraps: 5 - 4294967290
// gives 11.
inline auto& LastFrameTime = TheSession.Run.LastFrameTime;
inline auto& LastInputTime = TheSession.Run.LastInputTime;
inline auto& LastTypeTime = TheSession.Run.LastTypeTime;
inline auto& HudIdle = TheSession.Run.HudIdle;
inline auto& TourSwitchTime = TheSession.Run.TourSwitchTime;
inline auto& TourDelay = TheSession.Run.TourDelay;
inline auto& TourSavedObject = TheSession.Run.TourSavedObject;
inline auto& ViewRestored = TheSession.Run.ViewRestored;
inline auto& RefreshTime = TheSession.Run.RefreshTime;
inline auto& ScreenW = TheSession.Run.ScreenW;
inline auto& ScreenH = TheSession.Run.ScreenH;
inline auto& MainWindow = TheSession.Run.MainWindow;
// Used entries run from actor[1] to actor[count]; count must not pass kMaxActorsSelectable, the
// last index of the array.
inline auto& SelectableActors = TheSession.Run.SelectableActors;
inline auto& IconRects = TheSession.Run.IconRects;

}  // namespace kelvo
