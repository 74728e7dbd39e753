/*
 * Runs object scripts one instruction at a time in the slots of PlayObjectScript.
 * StartObjectScript claims a slot and runs the first instruction; from then on TickObjectScripts
 * counts the time limit, carries speech on and asks Completed before NextInstruction moves the
 * slot forward. The stepping is done by StepScript, which reaches this code through the callbacks
 * in kObjectScripts, so Execute starts an effect and leaves in the slot what Completed reads in
 * later frames. A scriptnr of 0 marks a free slot, and PlayObjectScriptMax is the highest slot the
 * loops visit. SaveObjectScript and RestoreObjectScript set a character's slot aside and put it
 * back.
 */
#include "behaviour/object_scripts.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "behaviour/game_state.h"
#include "behaviour/object_scripts_support.h"
#include "behaviour/scene_scripts.h"
#include "behaviour/walk_requests.h"
#include "core/input_state.h"
#include "core/logging.h"
#include "core/random.h"
#include "core/run_state.h"
#include "platform/audio.h"
#include "platform/engine_binding.h"
#include "world/actors.h"
#include "world/room_lists.h"
#include "world/speech_slots.h"

namespace kelvo {
namespace {

// The word after a "#" pattern that the user typed ("_SUBVAR").
constexpr int kSubVar = 8;
constexpr int kDroneActor = 3;
constexpr int kHeroActor = 1;

auto& savedScripts = TheScripts.SavedScripts;
auto& listCursors = TheScripts.ListCursors;

// Grows the table on demand: index 5 in a table of one entry makes it six long. An index below 1
// gets entry 0, wiped on each such call, so nothing stored there lasts. A later growth may move
// the entries, so don't keep the reference.
SavedObjectScript& SavedOf(int actindex) {
    if (actindex < 1) {
        savedScripts[0] = SavedObjectScript{};
        return savedScripts[0];
    }
    if (static_cast<int>(savedScripts.size()) <= actindex) savedScripts.resize(static_cast<size_t>(actindex) + 1);
    return savedScripts[static_cast<size_t>(actindex)];
}

// Null for a number outside 1..ObjectScriptMax or past the end of the table; callers have to test
// for it.
const ScriptRecord* ScriptOf(int scriptnr) {
    if (scriptnr < 1 || scriptnr > ObjectScriptMax || scriptnr >= static_cast<int>(ObjectScript.size())) return nullptr;
    return &ObjectScript[scriptnr];
}

std::string_view CodeOf(int scriptnr) {
    const ScriptRecord* script = ScriptOf(scriptnr);
    if (!script) return {};
    // A negative ByteCount gives an empty view, and substr cuts one that is too large to the
    // length of Code. The view borrows the record's text, so it must not outlive it.
    return std::string_view(script->Code).substr(0, static_cast<size_t>(std::max(script->ByteCount, 0)));
}

bool InCurrentRoom(int objnr) {
    return ValidObjectNr(objnr) && Object[objnr].Room == CurrentRoom;
}

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for negative char values
    // other than EOF.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Objects of the room's object boxes that fit a class of S_WALKTORANDOM: 0 any;
// 1 kind 0 without link; 2 kind 2 without link; 3 doors (with a link); 4 kind 0
// or 2 without link.
bool FitsClass(const ObjectRecord& object, int cls) {
    switch (cls) {
        case 0:
            return true;
        case 1:
            return object.Kind == 0 && object.Link == 0;
        case 2:
            return object.Kind == 2 && object.Link == 0;
        case 3:
            return object.Link != 0;
        case 4:
            return (object.Kind == 0 || object.Kind == 2) && object.Link == 0;
        default:
            return false;
    }
}

// Collects the fitting objects first and draws once, so each entry has the same chance. The owner
// is left out, so that it is not sent to itself. Returns 0 when nothing fits.
int PickRandomRoomObject(int owner, int cls) {
    std::vector<int> candidates;
    for (int k = 1; k <= ObjectBoxMax && k <= C_SCRBOXMAX; ++k) {
        const int objnr = ObjectBox[k].objnr;
        if (objnr == owner || !ValidObjectNr(objnr)) continue;
        if (FitsClass(Object[objnr], cls)) candidates.push_back(objnr);
    }
    if (candidates.empty()) return 0;
    // Rnd counts from 1 and the vector from 0: with three candidates a draw of 3 takes index 2.
    return candidates[static_cast<size_t>(Rnd(static_cast<int>(candidates.size())) - 1)];
}

// Only the stored names are lowered, so `name` must already be in lower case. The search ends at
// the first invalid object number, and the lowest matching number wins.
int ObjectNamed(const std::string& name) {
    for (int o = 1; ValidObjectNr(o); ++o) {
        const int n = Object[o].NameIndex;
        if (n >= 1 && n < static_cast<int>(ObjectName.size()) && Lower(ObjectName[n]) == name) return o;
    }
    return 0;
}

// Where a script's object makes a sound: a character's feet, or the object itself.
SoundPoint SoundPlaceOf(int objnr) {
    if (!ValidObjectNr(objnr)) return {};
    const ObjectRecord& object = Object[objnr];
    if (object.Actor >= 1 && object.Actor <= ActorMax && object.Actor < static_cast<int>(Actor.size())) {
        const ActorRecord& actor = Actor[object.Actor];
        return {actor.X, actor.Y, actor.Z};
    }
    return {object.X, object.Y, object.Z};
}

// A room sound at the effects level, from the script's object; a character
// busy in the room not on screen is not heard.
void PlaySound(int sound, int objnr) {
    if (sound < 1 || sound > SoundMax || sound >= static_cast<int>(Sound.size())) return;
    // Only a valid object can silence the sound by its room; with an invalid number the sound
    // still plays, from the default SoundPoint.
    if (ValidObjectNr(objnr) && Object[objnr].Room != CurrentRoom) return;
    const int file = Sound[sound].File;
    if (file < 1 || file >= static_cast<int>(FileName.size())) return;
    const SoundPoint from = SoundPlaceOf(objnr);
    ScanAndPlaySFX(FileName[file].c_str(), SfxLevel * 10, &from);
}

void SayPickedLine(PlayObjectScriptSlot& slot, int line) {
    slot.Speech = line;
    slot.SpeechDone = line == 0;  // nothing to say: nothing to wait for
    if (line != 0) StartSpeech(line, slot.OwnedByObject);
}

// On decode: what each opcode does when it becomes current.
void Execute(int psn) {
    // Operands are already decoded into the slot. Cases that pick something at run time write it
    // back, for example to ObjectArg or Speech, because Completed and the speech step read it from
    // there.
    PlayObjectScriptSlot& slot = PlayObjectScript[psn];
    const int owner = slot.OwnedByObject;
    switch (slot.Opcode) {
        case S_SAY:
            SayPickedLine(slot, slot.Speech);
            break;
        case S_SAYGROUP: {
            int line = 0;
            if (slot.Group >= 1 && slot.Group <= SpeechGroupMax && slot.Group < static_cast<int>(SpeechGroup.size())) {
                SpeechGroupRecord& group = SpeechGroup[slot.Group];
                // Items count from 1, so the usable number is the smaller of ItemMax and size - 1;
                // an empty Item gives -1 and no line is picked.
                const int n = std::min(group.ItemMax, static_cast<int>(group.Item.size()) - 1);
                // The position is kept in the group's record, not in the slot, so scripts that use
                // the same group advance it together.
                group.Current = PickSequence(n, group.Current, slot.Mode, nullptr);
                if (group.Current >= 1 && group.Current <= n) line = group.Item[static_cast<size_t>(group.Current)];
            }
            SayPickedLine(slot, line);
            break;
        }
        case S_WALKTO: {
            if (!ValidObjectNr(slot.Actor)) break;
            // Room 0 stands for the room the walking object is in now.
            const int room = slot.RoomArg != 0 ? slot.RoomArg : Object[slot.Actor].Room;
            WalkTo(slot.Actor, room, slot.Pos3[0], slot.Pos3[1], slot.Pos3[2], 0);
            if (ValidActorNr(slot.ActorSlot) && !Object[slot.Actor].Frozen) {
                ActorRecord& actor = Actor[slot.ActorSlot];
                // Object number 0 marks the target as a place, described by WalkToRoom and
                // WalkToXYZ. A frozen object gets no such target.
                actor.WalkToObjectNr = 0;
                actor.WalkToRoom = room;
                actor.WalkToXYZ = slot.Pos3;
            }
            break;
        }
        case S_WALKTOOBJECT:
            if (slot.ObjectArg == 0) {
                LogPrintf("ERROR: S_WALKTOOBJECT - No destination object (actindex=%d)\n", slot.ActorSlot);
                break;
            }
            WalkScriptActorToObject(slot.Actor, slot.ObjectArg, false);
            break;
        case S_SOUND:
            PlaySound(slot.SoundArg, slot.OwnedByObject);
            break;
        case S_ANIM:
            // Must be false before the wait begins, since a true value would let Completed pass a
            // waiting S_ANIM at once.
            slot.AnimDone = false;
            if (StartScriptAnim(ObjectScriptAnim, false, psn, slot.Anim, slot.Wait != 0, owner) == 0 && DebugMode)
                LogPrintf("> ProcessPlayObjectScriptData(): Failed to spawn ObjectScriptAnim (psn=%d)\n\n", psn);
            break;
        case S_RUNSCENE:
            RunScene(slot.Scene, 0);
            break;
        case S_WAIT:
            slot.WaitTimer = slot.Count * kWaitFramesPerUnit;
            break;
        case S_RNDWAIT:
            // The random part is added to the fixed one: Range 3 and Count 2 give 3 to 5 units,
            // that is 45 to 75 ticking frames.
            slot.WaitTimer = (Rnd(slot.Range) + slot.Count) * kWaitFramesPerUnit;
            break;
        case S_FREEZE:
            if (ValidObjectNr(slot.ObjectArg)) Object[slot.ObjectArg].Frozen = slot.Flag != 0;
            break;
        case S_GOTO:
            // One before the target, because the next step moves on by one: target 5 stores 4, and
            // instruction 5 runs next.
            slot.Line = slot.Target - 1;
            break;
        case S_RNDGOTO: {
            if (slot.GotoList < 0 || slot.GotoList >= static_cast<int>(RndGotoList.size())) break;
            const IntList& list = RndGotoList[static_cast<size_t>(slot.GotoList)];
            // Element 0 holds the number of targets and the targets follow from index 1; the count
            // is limited to what the list really contains.
            const int n = list.empty() ? 0 : std::min(list[0], static_cast<int>(list.size()) - 1);
            const int i = Rnd(n);
            // An empty list draws 0 and leaves Line alone, so the script goes on with the
            // following instruction.
            if (i == 0) break;
            slot.Line = list[static_cast<size_t>(i)] - 1;
            if (slot.Line >= slot.LineMax)
                LogPrintf(
                    "S_RNDGOTO: index=%d, PlayObjectScript[%d].Line (%d) > PlayObjectScript[psn].LineMax (%d), "
                    "OwnedByObject=%d\n",
                    i, psn, slot.Line, slot.LineMax, owner);
            break;
        }
        case S_IFGOTO:
            if (CheckConditions(slot.Cond)) slot.Line = slot.Target - 1;
            break;
        case S_MATFRAME:
            if (Engine.QX_SetMatFrame && Engine.QX_GetMatNum && slot.Name1 >= 0 && slot.Name2 >= 0 &&
                slot.Name1 < static_cast<int>(FileName.size()) && slot.Name2 < static_cast<int>(FileName.size()))
                QX_SetMatFrame(QX_GetMatNum(FileName[slot.Name1].c_str()), QX_GetMatNum(FileName[slot.Name2].c_str()));
            break;
        case S_WALKTORANDOM:
            // The pick comes from ObjectBox, which lists the boxes of the current room, so it is
            // made only while the owner is in that room.
            if (slot.RoomArg == 0 && InCurrentRoom(owner)) {
                slot.ObjectArg = PickRandomRoomObject(owner, slot.Class);
                if (slot.ObjectArg != 0) WalkScriptActorToObject(slot.Actor, slot.ObjectArg, true);
            }
            break;
        case S_TURN:
            if (ValidActorNr(slot.ActorSlot)) {
                ActorRecord& actor = Actor[slot.ActorSlot];
                // Only starts the turn. Completed has no case for S_TURN and reports it finished,
                // so the script goes on while the character is still turning.
                actor.FaceTarget = slot.HeadingArg;
                actor.FaceStart = actor.Heading;
                actor.FaceTurning = true;
            }
            break;
        case S_ROAM:
            if (ValidActorNr(slot.ActorSlot)) Actor[slot.ActorSlot].Roaming = slot.Flag != 0;
            break;
        case S_WALKTOFOLLOWED:
            if (InCurrentRoom(owner) && FollowObject != 0) {
                slot.ObjectArg = FollowObject;
                WalkScriptActorToObject(slot.Actor, FollowObject, true);
            }
            break;
        case S_WALKTOLIST:
            slot.ObjectArg = PickFromObjectList(slot.List, slot.Mode);
            if (slot.ObjectArg != 0) WalkScriptActorToObject(slot.Actor, slot.ObjectArg, true);
            break;
        case S_SETVARTEXT:
            if (slot.Speech >= 1 && slot.Speech <= SpeechLineMax && slot.Speech < static_cast<int>(SpeechLine.size()))
                SetVariableText(slot.VarSlot, SpeechLine[slot.Speech].Text);
            break;
        case S_WALKTONAMED: {
            std::string word = Lower(VariableText(kSubVar));
            // SubstituteSpeechText is an optional hook. Its result goes to ObjectNamed without
            // being lowered again, so it has to be in lower case to match.
            if (SubstituteSpeechText) word = SubstituteSpeechText(word);
            slot.ObjectArg = ObjectNamed(word);
            if (slot.ObjectArg == 0) {
                // The characters that can be asked to go somewhere say that they cannot.
                const std::string shown = word.substr(0, 200);
                if (slot.OwnerActor == kDroneActor)
                    SayText(owner, "QT7 Unit can not locate: " + shown);
                else if (slot.OwnerActor == kHeroActor)
                    SayText(owner, "Ummm, I don't know where the " + shown + " is");
                break;
            }
            WalkScriptActorToObject(slot.Actor, slot.ObjectArg, true);
            break;
        }
        case S_RESTORE:
            // This can overwrite the very slot being executed with the saved one, so nothing after
            // the call may rely on the old contents of `slot`.
            if (slot.OwnerActor != 0) RestoreObjectScript(slot.OwnerActor);
            break;
        case S_NEXTACTIVITY:
            if (RequestNextActivity) RequestNextActivity(slot.OwnerActor);
            break;
        case S_GAMESTATE:
            ApplyGameState(slot.Cond);
            break;
        case S_KEEPFACE:
            if (slot.OwnerActor != 0) SpeechOf(slot.OwnerActor).KeepFace = slot.Flag != 0;
            break;
        default:  // S_OP3, S_OP6, S_OP10 and unknown opcodes do nothing
            break;
    }
}

// Done when: whether the current instruction of the slot has finished.
bool Completed(PlayObjectScriptSlot& slot) {
    // Has side effects: waits count down here and a finished S_WALKTOOBJECT starts a turn. Call it
    // once per frame for a slot, or waits run too fast.
    switch (slot.Opcode) {
        case S_SAY:
        case S_SAYGROUP:
            return slot.SpeechDone;
        case S_WALKTO:
        case S_WALKTORANDOM:
        case S_WALKTOFOLLOWED:
            return WalkCleared(slot.ActorSlot);
        case S_WALKTOOBJECT:
            if (!WalkCleared(slot.ActorSlot)) return false;
            if (ValidActorNr(slot.ActorSlot) && ValidObjectNr(slot.ObjectArg)) {
                // On arrival the character turns to the heading stored with the object. The script
                // does not wait for this turn.
                ActorRecord& actor = Actor[slot.ActorSlot];
                actor.FaceTarget = Object[slot.ObjectArg].Facing;
                actor.FaceStart = actor.Heading;
                actor.FaceTurning = true;
            }
            return true;
        case S_WALKTOLIST:
        case S_WALKTONAMED:
            if (slot.Opcode == S_WALKTONAMED && slot.ObjectArg == 0) return true;  // nothing of that name
            return WalkClearedFacing(slot.ActorSlot, slot.ObjectArg);
        case S_ANIM:
            // With Wait 0 the script goes on while the animation plays; otherwise it stays here
            // until AnimDone is set.
            return slot.Wait == 0 || slot.AnimDone;
        case S_WAIT:
        case S_RNDWAIT:
            // Frames without a logic tick don't count. A timer that starts at 0 is finished at the
            // first check.
            if (LogicTicks > 0 && slot.WaitTimer > 0) --slot.WaitTimer;
            return slot.WaitTimer <= 0;
        default:
            return true;
    }
}

// A paused slot is skipped whole by TickObjectScripts, so its time limit, waits and speech stand
// still too. That holds for a frozen owner, and for a kind 2 owner with an actor outside the
// current room unless it is Roaming.
bool Paused(const PlayObjectScriptSlot& slot) {
    if (!ValidObjectNr(slot.OwnedByObject)) return false;
    const ObjectRecord& owner = Object[slot.OwnedByObject];
    if (owner.Frozen) return true;
    return owner.Kind == 2 && ValidActorNr(slot.OwnerActor) && owner.Room != CurrentRoom &&
           !Actor[slot.OwnerActor].Roaming;
}

// Object scripts in the shared stepping: an instruction without an actor acts
// on the script's owner, and a script that runs out frees its slot.
const ScriptInterpreter kObjectScripts = {
    ScriptKind::Object,
    [](int psn) { return CodeOf(PlayObjectScript[psn].scriptnr); },
    [](int psn) { return PlayObjectScript[psn].OwnedByObject; },
    Execute,
    ClearPlayObjectScript,
};

}  // namespace

// The table grows to fit the list number. Negative numbers and those above 100000 share a scratch
// cursor that is reset to 0, which keeps a bad number from growing the table. The reference may
// become invalid when a higher list number is asked for.
int& ObjectListCursor(int list) {
    static int scratch = 0;
    if (list < 0 || list > 100000) {
        scratch = 0;
        return scratch;
    }
    if (static_cast<int>(listCursors.size()) <= list) listCursors.resize(static_cast<size_t>(list) + 1);
    return listCursors[static_cast<size_t>(list)];
}

int PickFromObjectList(int list, int mode) {
    if (list < 0 || list >= static_cast<int>(ObjectList.size())) return 0;
    const IntList& entries = ObjectList[static_cast<size_t>(list)];
    // Element 0 is the count and the objects start at index 1, as in RndGotoList.
    const int n = entries.empty() ? 0 : std::min(entries[0], static_cast<int>(entries.size()) - 1);
    auto active = [&](int i) {
        const int objnr = entries[static_cast<size_t>(i)];
        return ValidObjectNr(objnr) && Object[objnr].Active;
    };
    int& cursor = ObjectListCursor(list);
    // The cursor is a position in the list, not an object number: in the list 3, 12, 15, 20 cursor
    // 2 means object 15. It is stored even when no object qualifies.
    cursor = PickSequence(n, cursor, mode, active);
    return cursor >= 1 && cursor <= n ? entries[static_cast<size_t>(cursor)] : 0;
}

int ObjectScriptSlotOf(int objnr) {
    for (int psn = 1; psn <= PlayObjectScriptMax; ++psn)
        if (PlayObjectScript[psn].scriptnr != 0 && PlayObjectScript[psn].OwnedByObject == objnr) return psn;
    return 0;
}

// Looks first for the slot the object already uses, then for a free one, and raises
// PlayObjectScriptMax only after that. Searching in this order keeps an object from getting a
// second slot beside its running script. When all slots are taken it logs the failure and starts
// nothing.
void StartObjectScript(int objnr, int scriptnr, int duration) {
    int psn = 0;
    for (int s = 1; s <= PlayObjectScriptMax && psn == 0; ++s)
        if (PlayObjectScript[s].OwnedByObject == objnr && PlayObjectScript[s].scriptnr != 0) psn = s;
    for (int s = 1; s <= PlayObjectScriptMax && psn == 0; ++s)
        if (PlayObjectScript[s].scriptnr == 0) psn = s;
    if (psn == 0 && PlayObjectScriptMax < C_PLAYOBJECTSCRIPTMAX) psn = ++PlayObjectScriptMax;
    if (psn == 0) {
        LogPrintf("> StartObjectScript(): Failed to start! (objnr=%d, scriptnr=%d, duration=%d)\n\n", objnr, scriptnr,
                  duration);
        return;
    }
    const ScriptRecord* script = ScriptOf(scriptnr);
    char trace[kTraceLineSize];
    std::snprintf(trace, sizeof trace, "     StartObjectScript(): scriptnr=%d - '%s'", scriptnr,
                  script ? script->Name.c_str() : "");
    Trace(trace);

    PlayObjectScriptSlot& slot = PlayObjectScript[psn];
    // Clears everything first, so that no timer, speech or line position of a replaced script
    // carries over.
    slot = PlayObjectScriptSlot{};
    slot.scriptnr = scriptnr;
    slot.OwnedByObject = objnr;
    slot.OwnerActor = ActorIndexOf(objnr);
    slot.LineMax = LineMax(ScriptKind::Object, CodeOf(scriptnr));
    // A duration of 2 gives 360 ticking frames; 0 means no time limit.
    slot.Timeout = duration * kActivityFramesPerUnit;
    // The first instruction runs inside this call, so the fields above must be set before it. A
    // script that runs out at once has already freed the slot on return.
    NextInstruction(psn);
}

void NextInstruction(int psn) {
    if (psn < 1 || psn > C_PLAYOBJECTSCRIPTMAX) return;
    // The slots are a fixed array, so this reference stays valid when an instruction starts
    // another script and raises PlayObjectScriptMax.
    PlayObjectScriptSlot& slot = PlayObjectScript[psn];
    if (slot.scriptnr == 0) return;
    StepScript(kObjectScripts, slot, psn);
}

void TickObjectScripts() {
    for (int psn = 1; psn <= PlayObjectScriptMax; ++psn) {
        PlayObjectScriptSlot& slot = PlayObjectScript[psn];
        if (slot.scriptnr == 0 || Paused(slot)) continue;
        if (slot.Timeout > 0) {
            if (LogicTicks > 0) --slot.Timeout;
            if (slot.Timeout == 0) {
                if (RequestNextActivity) RequestNextActivity(slot.OwnerActor);
                // The request may have replaced or cleared this slot, so nothing more is done with
                // it this frame. Timeout is now 0, which keeps the request from being repeated
                // every frame.
                continue;
            }
        }
        // Speech is carried on before Completed reads SpeechDone, so a line that ends in this
        // frame releases the script in this frame.
        if (slot.Speech != 0) ContinueSpeech(slot.Speech, slot.SpeechDone, slot.Actor, slot.OwnedByObject, true);
        if (Completed(slot)) NextInstruction(psn);
    }
}

void ClearPlayObjectScript(int psn) {
    // The default slot has scriptnr 0 and is thereby free. PlayObjectScriptMax is not lowered;
    // StartObjectScript fills such gaps first.
    if (psn >= 1 && psn <= C_PLAYOBJECTSCRIPTMAX) PlayObjectScript[psn] = PlayObjectScriptSlot{};
}

// Copies the slot and leaves the running script as it is. There is one save per character, so a
// second call replaces the first.
void SaveObjectScript(int actindex) {
    if (!ValidActorNr(actindex)) return;
    const int objnr = Actor[actindex].Object;
    const int psn = ObjectScriptSlotOf(objnr);
    SavedObjectScript& saved = SavedOf(actindex);
    // Set even when no script runs: the empty slot is then the saved state, and restoring it stops
    // whatever the character has started since.
    saved.Kept = true;
    saved.Slot = psn != 0 ? PlayObjectScript[psn] : PlayObjectScriptSlot{};
    saved.Script = ValidObjectNr(objnr) ? Object[objnr].Script : 0;
}

void RestoreObjectScript(int actindex) {
    if (!ValidActorNr(actindex) || actindex >= static_cast<int>(savedScripts.size())) return;
    SavedObjectScript& saved = savedScripts[static_cast<size_t>(actindex)];
    if (!saved.Kept) return;
    const int objnr = Actor[actindex].Object;
    int psn = ObjectScriptSlotOf(objnr);
    if (psn == 0 && saved.Slot.scriptnr != 0) {
        // The character runs nothing now: its saved script takes a slot again.
        for (int s = 1; s <= PlayObjectScriptMax && psn == 0; ++s)
            if (PlayObjectScript[s].scriptnr == 0) psn = s;
        if (psn == 0 && PlayObjectScriptMax < C_PLAYOBJECTSCRIPTMAX) psn = ++PlayObjectScriptMax;
    }
    if (psn != 0) PlayObjectScript[psn] = saved.Slot;
    if (ValidObjectNr(objnr)) Object[objnr].Script = saved.Script;
    // The save is used up, so another restore does nothing until SaveObjectScript runs again.
    saved = SavedObjectScript{};
}

bool HasSavedObjectScript(int actindex) {
    return actindex >= 1 && actindex < static_cast<int>(savedScripts.size()) &&
           savedScripts[static_cast<size_t>(actindex)].Kept;
}

void ClearObjectScripts() {
    PlayObjectScript.fill(PlayObjectScriptSlot{});
    PlayObjectScriptMax = 0;
    ObjectScriptAnim.fill(ScriptAnimSlot{});
    // Entry 0 stays, because SavedOf writes to it without checking the size.
    savedScripts.assign(1, SavedObjectScript{});
    listCursors.clear();
    InstallScriptAnimHooks();
}

}  // namespace kelvo
