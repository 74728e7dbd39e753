// What object and scene scripts share: walks and their completion, the spoken
// chain, picks from sequences, and animations linked to a script slot.
#pragma once
#include <array>
#include <functional>

#include "behaviour/object_scripts.h"

namespace kelvo {

bool ValidObjectNr(int objnr);
bool ValidActorNr(int actindex);

// Walks the actor of walkerObject to the target object: TurnAfterWalk is set,
// and unless the walker is frozen its stored walk names the object (so that
// RestartWalk repeats it). faceTarget also sets the turn to the target's facing.
void WalkScriptActorToObject(int walkerObject, int target, bool faceTarget);
// A walk is over when the actor no longer walks (WalkStep 0); the walk request
// fields are then cleared. An object without an actor has no walk to wait for.
bool WalkCleared(int actindex);
// WalkCleared, and once the walk is over the actor turns to the facing of the
// object it walked to.
bool WalkClearedFacing(int actindex, int objnr);

// Picks from n entries after the previous pick p by mode (0 random and never p
// again while another entry is usable, 1 in order staying on the last, 2 in
// order starting again). `usable` filters entries (nullptr: all). Returns the
// pick, or p when nothing is usable.
int PickSequence(int n, int p, int mode, const std::function<bool(int)>& usable);

// The speaker of a SpeechLine: its Speaker, else `fallback`.
int SpeakerOf(int speechLine, int fallback);
// Silences the speaker and says the line: the speaker's bubbles go, its timer
// is reset, then the line is shown (Part of S_SAY and T_SAY).
void StartSpeech(int speechLine, int fallbackSpeaker);
// The spoken chain goes on once the current speaker is silent: `speech` moves
// to the line's Next, which is said, or the chain is done. sayNext false ends
// the chain after the current line. Returns the new speaker object (or 0).
void ContinueSpeech(int& speech, bool& speechDone, int& actor, int fallbackSpeaker, bool sayNext);

// Plays animation `anim` on the object for slot psn through the link table:
// links of the same object are freed first; a character's animation set is
// switched, other objects play it on their model. Returns the link slot (0 when
// the table is full: the animation plays but never reports its end).
using ScriptAnimTable = std::array<ScriptAnimSlot, C_SCRIPTANIMMAX + 1>;
int StartScriptAnim(ScriptAnimTable& table, bool sceneTable, int psn, int anim, bool wait, int objnr);
void InstallScriptAnimHooks();

}  // namespace kelvo
