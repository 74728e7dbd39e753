// The object script interpreter: what a character (or any object) does on its
// own. Each running script occupies one slot of PlayObjectScript; every frame a
// slot either waits for its current instruction to finish or moves on.
#pragma once
#include <array>

#include "behaviour/object_scripts_decode.h"
#include "behaviour/script_core.h"
#include "behaviour/script_state.h"
#include "behaviour/subsystem_hooks.h"
#include "world/world_records.h"

namespace kelvo {

inline constexpr int kWaitFramesPerUnit = 15;       // script waits count 15 ticking frames per unit
inline constexpr int kActivityFramesPerUnit = 180;  // activity durations

enum ObjectOpcode : int {
    S_SAY = 1,
    S_SAYGROUP,
    S_OP3,  // purpose unknown; decoded, does nothing
    S_WALKTO,
    S_WALKTOOBJECT,
    S_OP6,  // purpose unknown; decoded, does nothing
    S_SOUND,
    S_ANIM,
    S_RUNSCENE,
    S_OP10,  // purpose unknown; decoded, does nothing
    S_WAIT,
    S_FREEZE,
    S_GOTO,
    S_RNDGOTO,
    S_IFGOTO,
    S_MATFRAME,
    S_RNDWAIT,
    S_WALKTORANDOM,
    S_TURN,
    S_ROAM,
    S_WALKTOFOLLOWED,
    S_WALKTOLIST,
    S_SETVARTEXT,
    S_WALKTONAMED,
    S_RESTORE,
    S_NEXTACTIVITY,
    S_GAMESTATE,
    S_KEEPFACE,
};

// The run-time cursor of each ObjectList (the last object picked), by list number.
int& ObjectListCursor(int list);

// Starts (or replaces) the object's script; duration > 0 ends the owner's
// activity after duration x 180 ticking frames.
void StartObjectScript(int objnr, int scriptnr, int duration);
// Decodes and executes the next instruction of the slot.
void NextInstruction(int psn);
void TickObjectScripts();
void ClearPlayObjectScript(int psn);
// The slot running a script for the object, or 0.
int ObjectScriptSlotOf(int objnr);

void SaveObjectScript(int actindex);
void RestoreObjectScript(int actindex);
bool HasSavedObjectScript(int actindex);

// Empties the slots, the animation links, the saved scripts and the list cursors.
void ClearObjectScripts();

// Picks the next object of ObjectList `list` by mode (0 random, 1 in order and
// stay on the last, 2 in order and start again), skipping inactive objects; the
// pick becomes the list's cursor. Returns the object, or 0.
int PickFromObjectList(int list, int mode);

// The scheduler's choice of a character's next activity (subsystem_hooks.h).
// Scripts call it through this pointer so that the calls can be watched.
inline void (*RequestNextActivity)(int actindex) = NextActivity;

// A character's script animation has ended (the movement's idle animation
// reports it): frees the object and scene animation slots linked to the
// character and marks the waiting scripts done.
void ScriptAnimEnded(int objnr);

}  // namespace kelvo
