// The scripts that are running: the object and scene script slots, the links
// between their animations and the characters, the scripts a scene put aside,
// the list cursors, the queued quit scenes and the bookkeeping of the run-time
// events and routines. One value, so that a new session (or a test) starts
// from `ScriptState{}` instead of clearing tables one by one.
#pragma once
#include <array>
#include <vector>

#include "behaviour/script_core.h"
#include "world/world_records.h"

namespace kelvo {

inline constexpr int C_PLAYOBJECTSCRIPTMAX = 40;
inline constexpr int C_PLAYSCENESCRIPTMAX = 40;
inline constexpr int C_SCRIPTANIMMAX = 39;
inline constexpr int C_QUITSCENEMAX = 9;

// A running object script.
struct PlayObjectScriptSlot : ScriptCursor {
    int scriptnr = 0;  // 0 = free
    int OwnedByObject = 0;
    int OwnerActor = 0;
    int Timeout = 0;  // frames left before the owner's activity ends; 0 = none
};

// A running scene. The operand fields are cleared before each instruction.
struct PlaySceneScriptSlot : ScriptCursor {
    int Scene = 0;  // 0 = free
    int ActionObject = 0;
    int ActionTarget = 0;  // the action's second object (`Target` of the action)
    int ActionKind = 0;    // 1 look at, 2 use
    int StartActor = 0;
    int OwnedByObject = 0;
    int Queue = 0;  // 1 = may run; n > 1 waits behind n - 1 scenes on the same object and kind
    bool Held = false;
    bool ShowsPicture = false;
    bool RoomLoaded = true;  // cleared by T_GOTHROUGH until the new room is in
};

// The link between an animation and the script slot that started it.
struct ScriptAnimSlot {
    int psn = 0;  // 0 = free
    int Anim = 0;
    bool Wait = false;
    int Object = 0;
};

// A character's script kept while a scene takes the character over.
struct SavedObjectScript {
    bool Kept = false;
    PlayObjectScriptSlot Slot;
    int Script = 0;  // the object's `Script`
};

// A scene queued to play when the session ends.
struct QuitSceneEntry {
    int scene = 0;
    int slot = 0;
};

struct ScriptState {
    std::array<PlayObjectScriptSlot, C_PLAYOBJECTSCRIPTMAX + 1> PlayObjectScript = {};
    int PlayObjectScriptMax = 0;
    std::array<ScriptAnimSlot, C_SCRIPTANIMMAX + 1> ObjectScriptAnim = {};
    // By actor; entry 0 is a scratch entry for numbers outside the table.
    std::vector<SavedObjectScript> SavedScripts = std::vector<SavedObjectScript>(1);
    // The last object picked from each ObjectList, by list number.
    std::vector<int> ListCursors;

    std::array<PlaySceneScriptSlot, C_PLAYSCENESCRIPTMAX + 1> PlaySceneScript = {};
    int PlaySceneScriptMax = 0;
    std::array<ScriptAnimSlot, C_SCRIPTANIMMAX + 1> SceneScriptAnim = {};
    // The most recently started scene.
    int LastScene = 0;
    // The wait for a key (T_WAITKEY). The camera override is `CameraOverride` of
    // camera/character_cameras.h, the cut-scene lock `CutsceneMode` and the
    // picture `PictureMode` of core/render_state.h.
    bool KeyWait = false;
    // The followed character's view set-up as it was when the last scene started
    // (or when a scene took the camera over); put back when a scene ends.
    CameraSetup SavedView;
    // The scene trigger the followed character stood in at the last check (0 = none).
    int CurrentSceneTrigger = 0;

    QuitSceneEntry QuitScene[C_QUITSCENEMAX + 1];
    int QuitSceneMax = 0;

    // The scene slot each run-time event last started, by event.
    std::vector<int> EventSceneSlots;
    // How often each routine has run, by routine.
    std::vector<int> RoutineCounts;
};
inline ScriptState TheScripts;

inline auto& PlayObjectScript = TheScripts.PlayObjectScript;
inline auto& PlayObjectScriptMax = TheScripts.PlayObjectScriptMax;
inline auto& ObjectScriptAnim = TheScripts.ObjectScriptAnim;
inline auto& PlaySceneScript = TheScripts.PlaySceneScript;
inline auto& PlaySceneScriptMax = TheScripts.PlaySceneScriptMax;
inline auto& SceneScriptAnim = TheScripts.SceneScriptAnim;
inline auto& LastScene = TheScripts.LastScene;
inline auto& KeyWait = TheScripts.KeyWait;
inline auto& SavedView = TheScripts.SavedView;
inline auto& CurrentSceneTrigger = TheScripts.CurrentSceneTrigger;
inline auto& QuitScene = TheScripts.QuitScene;
inline auto& QuitSceneMax = TheScripts.QuitSceneMax;

}  // namespace kelvo
