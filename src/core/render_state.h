// Switches the frame reads that are set elsewhere: a scene's full-screen
// picture, the weather, the free camera's outdoors flag, the cut-scene lock and
// the character icon bar.
#pragma once
#include "core/session.h"

namespace kelvo {

// The frame part of the session, under the names the code uses.
inline auto& PictureMode = TheSession.Frame.PictureMode;
inline auto& Raining = TheSession.Frame.Raining;
inline auto& CameraOutdoors = TheSession.Frame.CameraOutdoors;
inline auto& CutsceneMode = TheSession.Frame.CutsceneMode;
inline auto& IconBar = TheSession.Frame.IconBar;

// Floor queries answer this height when there is no floor under a point.
inline constexpr float kNoFloor = 10000.0f;

}  // namespace kelvo
