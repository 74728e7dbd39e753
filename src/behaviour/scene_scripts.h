// The scene script interpreter: the staged moments of the world (a reaction to
// a click, a line of dialogue with gestures, a walk through a door, a camera or
// light change). Each running scene occupies one slot of PlaySceneScript.
#pragma once
#include <array>

#include "behaviour/object_scripts.h"
#include "world/world_records.h"

namespace kelvo {

enum SceneOpcode : int {
    T_SAY = 1,
    T_SAYGROUP,
    T_WALKTO,
    T_WALKTOOBJECT,
    T_OP5,  // purpose unknown; decoded, does nothing
    T_ANIM,
    T_TYPE2,
    T_TYPE1,
    T_DEACTIVATE,
    T_ACTIVATE,
    T_AREAOFF,
    T_AREAON,
    T_CAMTRIGOFF,
    T_CAMTRIGON,
    T_TRIGGEROFF,
    T_TRIGGERON,
    T_CAMERA,
    T_LIGHT,
    T_CAMERAOFF,
    T_CUTSCENE,
    T_WAIT,
    T_HALT,
    T_GOTHROUGH,
    T_SOUND,
    T_MUSIC,
    T_OP26,  // purpose unknown; decoded, does nothing
    T_SPARKS,
    T_STOP,
    T_CARRYLIGHT,
    T_OP30,  // purpose unknown; decoded, does nothing
    T_OP31,  // purpose unknown; decoded, does nothing
    T_EXCLUSIONOFF,
    T_EXCLUSIONON,
    T_BOOK,
    T_RENAME,
    T_OP36,  // purpose unknown; decoded, does nothing
    T_OP37,  // purpose unknown; decoded, does nothing
    T_OP38,  // purpose unknown; decoded, does nothing
    T_OBJSCRIPT,
    T_MATFRAME,
    T_GOTO,
    T_RNDGOTO,
    T_IFGOTO,
    T_FREEZE,
    T_FOLLOW,
    T_PICTURE,
    T_WAITKEY,
    T_OP48,  // purpose unknown; decoded, does nothing
    T_OP49,  // purpose unknown; decoded, does nothing
    T_WEATHER,
    T_END,
    T_GAMESTATE,
    T_WALKTOACTION,
    T_SETVARTEXT,
    T_OP55,  // purpose unknown; decoded, does nothing
    T_EFFECT,
    T_MODELANIM,
    T_MODEL,
};

// Starts scene s (gs != 0 applies game-state set gs first); a scene that is
// already running restarts in its slot. Returns the slot, or 0 when it did not start.
int RunScene(int scene, int gs);
// Decodes and executes the next instruction of the slot (ends the scene past its last line).
void NextSceneInstruction(int psn);
void TickSceneScripts();
bool SceneSlotPlaying(int psn);
// The slot running scene s, or 0.
int SceneSlotOf(int scene);
// Takes a free slot (the last free one seen, else a new one); 0 when all 40 are busy.
int TakeSceneSlot();
// Fills the slot for a start and saves the followed actor's view.
void PrepareSceneSlot(int psn, int scene);
bool SceneExclusive(int scene);

// Empties the scene slots and animation links.
void ClearSceneScripts();
// A room has been loaded: scenes waiting on a door passage go on.
void SceneRoomLoaded();

}  // namespace kelvo
