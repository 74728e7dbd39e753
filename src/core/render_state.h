// Global switches the frame reads that are set elsewhere: a scene's full-screen
// picture, the weather, the free camera's outdoors flag and the cut-scene lock.
// They live here until the subsystems that set them take them over.
#pragma once

namespace kelvo {

// A scene shows a full-screen picture (scene action `T_PICTURE`): the frame is
// background 0 alone.
inline bool PictureMode = false;
// Rain is drawn (scene action `T_WEATHER`, the clock update).
inline bool Raining = false;
// The free camera stands outdoors (look-at and visibility zones).
inline bool CameraOutdoors = false;
// User input is ignored while a scene runs as a cut scene (`T_CUTSCENE`).
inline bool CutsceneMode = false;

// Floor queries answer this height when there is no floor under a point.
inline constexpr float kNoFloor = 10000.0f;

}  // namespace kelvo
