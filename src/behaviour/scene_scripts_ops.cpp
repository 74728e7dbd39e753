/*
 * Carries out the instruction a scene slot has just decoded and reports, frame by frame, whether
 * it has finished. ExecuteSceneInstruction acts on the operands in the slot and arms whatever the
 * instruction waits for, such as WaitTimer, SpeechDone or Signal. TickSceneScripts then polls
 * SceneInstructionDone, which reads the same fields, and steps on once it returns true. Jumps just
 * rewrite slot.Line and leave the decoding to the next step. The camera instructions share
 * SavedView with PrepareSceneSlot, which fills it at the start of a scene, and EndScene, which
 * writes it back.
 */
#include "behaviour/scene_scripts_ops.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <string>

#include "behaviour/ambient_materials.h"
#include "behaviour/game_state.h"
#include "behaviour/light_easing.h"
#include "behaviour/object_scripts_support.h"
#include "behaviour/scene_actions.h"
#include "behaviour/scene_scripts.h"
#include "behaviour/subsystem_hooks.h"
#include "behaviour/walk_requests.h"
#include "camera/character_cameras.h"
#include "core/input_state.h"
#include "core/logging.h"
#include "core/random.h"
#include "core/render_state.h"
#include "core/run_state.h"
#include "platform/audio.h"
#include "platform/engine_binding.h"
#include "world/actors.h"
#include "world/anim_defs.h"
#include "world/anim_models.h"
#include "world/anim_playback.h"
#include "world/day_clock.h"
#include "world/room_lists.h"
#include "world/speech_slots.h"

namespace kelvo {
namespace {

// T_DEACTIVATE leaves this object alone while actor slot 5 meets someone: the
// meeting needs it.
constexpr int kMeetingObject = 62;
constexpr int kMeetingActor = 5;
constexpr int kSparkKind = 3;
constexpr int kSparkCount = 20;
constexpr int kGlowKind = 11;
constexpr int kGlowCount = 40;

// Record numbers count from 1, so a 0 operand finds no record. Both max and the vector's size
// bound n, as either may be the smaller: with max 5 and a size of 4, n = 4 gives nullptr.
template <typename Record>
Record* RecordOf(std::vector<Record>& table, int max, int n) {
    if (n < 1 || n > max || n >= static_cast<int>(table.size())) return nullptr;
    return &table[static_cast<size_t>(n)];
}

// Index 0 is allowed here, unlike in RecordOf. A number out of range gives an empty text and not a
// null pointer. The pointer belongs to the FileName entry and holds only while that string is
// unchanged.
const char* FileNameText(int n) {
    return n >= 0 && n < static_cast<int>(FileName.size()) ? FileName[static_cast<size_t>(n)].c_str() : "";
}

CameraSetup* ViewOf(int actindex) {
    if (actindex < 1 || actindex >= static_cast<int>(ViewSetup.size())) return nullptr;
    return &ViewSetup[static_cast<size_t>(actindex)];
}

// Written beside the ViewOf entry only when alsoShown asks for it, so a camera change can reach
// the view set-up alone.
CameraSetup* ShownOf(int actindex) {
    if (actindex < 1 || actindex >= static_cast<int>(ShownSetup.size())) return nullptr;
    return &ShownSetup[static_cast<size_t>(actindex)];
}

void SayPickedLine(PlaySceneScriptSlot& slot, int line) {
    slot.Speech = line;
    slot.SpeechDone = line == 0;
    if (line != 0) StartSpeech(line, FollowObject);
}

// Picks from the group by its mode and keeps the position in the record, so the next pick goes on
// from there. An unknown group or a position outside 1..n gives 0, which SayPickedLine treats as
// finished.
int PickGroupLine(int group, int mode) {
    SpeechGroupRecord* record = RecordOf(SpeechGroup, SpeechGroupMax, group);
    if (!record) return 0;
    // Items count from 1, so the last usable index is size - 1: an ItemMax of 6 over 5 elements
    // gives n = 4.
    const int n = std::min(record->ItemMax, static_cast<int>(record->Item.size()) - 1);
    record->Current = PickSequence(n, record->Current, mode, nullptr);
    return record->Current >= 1 && record->Current <= n ? record->Item[static_cast<size_t>(record->Current)] : 0;
}

// A room sound at the effects level; a scene's sounds come from no place in particular.
void PlaySound(int sound) {
    if (const SoundRecord* record = RecordOf(Sound, SoundMax, sound))
        ScanAndPlaySFX(FileNameText(record->File), SfxLevel * 10);
}

// The override is switched on even for an unknown trigger number; the view then stays as it was.
void CameraOn(int camTrigger, bool alsoShown) {
    CameraOverride = true;
    CameraSetup* view = ViewOf(FollowActor);
    const CamTriggerRecord* trigger = RecordOf(CamTrigger, CamTriggerMax, camTrigger);
    if (!view) return;
    // The copy has to be taken before the trigger's set-up overwrites the view, since CameraOff
    // and EndScene restore from it.
    SavedView = *view;
    if (!trigger) return;
    *view = static_cast<const CameraSetup&>(*trigger);
    if (CameraSetup* shown = ShownOf(FollowActor); shown && alsoShown) *shown = *view;
}

void CameraOff(bool alsoShown) {
    CameraOverride = false;
    CameraSetup* view = ViewOf(FollowActor);
    if (!view) return;
    *view = SavedView;
    if (CameraSetup* shown = ShownOf(FollowActor); shown && alsoShown) *shown = *view;
}

// The followed character stops: no speech, no action, no walk.
void ResetFollowedActor() {
    if (!ValidActorNr(FollowActor)) return;
    ClearActorText(FollowActor);
    SpeechOf(FollowActor).SpeakTimer = 0;
    // Drops a click still pending for this actor. The running scene keeps its object and kind,
    // because RunScene copied both into the slot.
    ActionOf(FollowActor) = ActorAction{};
    StopWalk(FollowActor);
}

// An object whose actor is in a meeting stays active. The request is dropped, not postponed: the
// scene goes on and nothing here tries again.
void DeactivateObject(int objnr) {
    if (!ValidObjectNr(objnr)) return;
    const int a = Object[objnr].Actor;
    if (ValidActorNr(a) && Actor[a].MeetPartner != 0) return;
    if (objnr == kMeetingObject && ValidActorNr(kMeetingActor) && Actor[kMeetingActor].MeetPartner != 0) return;
    Object[objnr].Active = false;
}

// File 0 takes the picture away. ShowsPicture marks the slot that put it up, so EndScene can leave
// picture mode if the scene ends with the picture still showing.
void ShowPicture(PlaySceneScriptSlot& slot, int file) {
    if (file == 0) {
        PictureMode = false;
        slot.ShowsPicture = false;
        return;
    }
    // The engine entry may be absent, so it is tested before the call; picture mode starts either
    // way, and ObjectScriptsSuspended reports true from then on.
    if (Engine.QX_LoadBkg) QX_LoadBkg(0, FileNameText(file));
    PictureMode = true;
    slot.ShowsPicture = true;
}

// Only the table's names are lowered, so the name passed in must already be in lower case. The
// lowest matching object number wins, and 0 means no match.
int ObjectNamed(const std::string& name) {
    for (int o = 1; ValidObjectNr(o); ++o) {
        const int n = Object[o].NameIndex;
        if (n < 1 || n >= static_cast<int>(ObjectName.size())) continue;
        std::string lower = ObjectName[static_cast<size_t>(n)];
        // The cast to unsigned char is needed because tolower is undefined for negative values,
        // which accented letters can have where char is signed.
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (lower == name) return o;
    }
    return 0;
}

// The engine slot of a model of the current room (1000 + its place in the
// room's model list), 0 when it is not in the room.
int EngineSlotOf(int modelnr) {
    for (int k = 1; k <= RoomModelMax && k < static_cast<int>(RoomModel.size()); ++k)
        if (RoomModel[static_cast<size_t>(k)] == modelnr) return C_MODELSLOTBASE + k;
    return 0;
}

// The glow of effects 0 and 1 around the model of the scene's object, at
// 1.125 x its box height above its feet.
void Glow(int objnr, const char* material, bool stepColour) {
    const int modelnr = ModelOfObject(objnr);
    if (modelnr < 1 || modelnr >= static_cast<int>(Model.size())) return;
    ModelRecord& model = Model[modelnr];
    // A model outside the room on screen has no engine object to measure,
    // and its glow would hang in the wrong room: it glows the next time.
    const int engineSlot = EngineSlotOf(modelnr);
    if (engineSlot == 0) return;
    float h = 0.0f;
    if (Engine.QX_GetObjectBox) {
        float x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
        QX_GetObjectBox(engineSlot, &x1, &y1, &z1, &x2, &y2, &z2);
        // A box from y = 0 to y = 1.6 at scale 1 gives h = 1.8. Y falls upwards, so the effect is
        // placed at model.Y - h. Without the box function h stays 0 and the glow sits at the
        // model's own height.
        h = 1.125f * std::abs(y2 - y1) * model.Scale;
    }
    SpawnEffect(kGlowKind, kGlowCount, model.X, model.Y - h, model.Z, material, 1.0f, objnr);
    if (!stepColour || !ValidObjectNr(objnr) || Object[objnr].ColorIndex <= 0) return;
    // Each glow takes one stage off: from 3 the object passes through 2, 1 and 0, then keeps its
    // colour. A stage above the table's end still counts down but leaves the colour alone, which
    // keeps the lookup in range.
    const int stage = --Object[objnr].ColorIndex;
    if (stage > C_COLORSTAGEMAX) return;
    model.CurrentR = ColorStageTable[static_cast<size_t>(stage)].R;
    model.CurrentG = ColorStageTable[static_cast<size_t>(stage)].G;
    model.CurrentB = ColorStageTable[static_cast<size_t>(stage)].B;
}

void Effect(const PlaySceneScriptSlot& slot, int effect) {
    // The owning object comes before the one acted on, the same choice T_ANIM and T_WALKTOACTION
    // make.
    const int objnr = slot.OwnedByObject != 0 ? slot.OwnedByObject : slot.ActionObject;
    switch (effect) {
        case 0:
            Glow(objnr, "fx_11", true);
            break;
        case 1:
            Glow(objnr, "fx_04", false);
            break;
        case 2:
            StartWaterFade(ObjectNamed("sprinkler"), true);
            break;
        case 3:
            StartWaterFade(ObjectNamed("sprinkler"), false);
            break;
        case 4:
        // Effects 4, 5 and 6 become screens 1, 2 and 3.
        case 5:
        case 6:
            // The computer switched on, on its people, animals or vehicles.
            ShowComputerScreen(effect - 3);
            break;
        case 7:
            // The crystal hunt, at the level the earlier hunts left.
            StartHunt(CurrentHuntLevel());
            break;
        default:
            break;
    }
}

void ChangeModel(int objnr, int file) {
    const int modelnr = ModelOfObject(objnr);
    if (modelnr < 1 || modelnr >= static_cast<int>(Model.size())) return;
    ModelRecord& model = Model[modelnr];
    // A copy, not a reference, because LoadAnimDef refills model.Anims in place. If the mesh is
    // unchanged the engine's object is kept and only the animation definitions are new.
    const std::string oldMesh = model.Anims.Mesh;
    model.AnimFile = file;
    LoadAnimDef(model.Anims, FileNameText(file));
    if (model.Anims.Mesh == oldMesh) return;
    // A model outside the current room has no engine object to reload, so only its record changes.
    const int slot = EngineSlotOf(modelnr);
    if (slot == 0) return;
    if (Engine.QX_LoadObject) QX_LoadObject(slot, model.Anims.Mesh.c_str());
    if (Engine.QX_LoadAnimation) QX_LoadAnimation(slot, model.Anims.Skeleton.c_str(), model.Anims.Vat.c_str(), 0, 0);
}

// A scene's walk to an object names the object as the actor's walk target
// even while the actor is frozen, so the walk is the scene's whoever froze it.
void SceneWalkToObject(int walkerObject, int target) {
    WalkScriptActorToObject(walkerObject, target, false);
    const int a = ActorIndexOf(walkerObject);
    if (!ValidActorNr(a) || !ValidObjectNr(target)) return;
    ActorRecord& actor = Actor[a];
    // Exactly one kind of target is left set: here the object, with room and position cleared, and
    // in WalkTo3 the room and position, with the object cleared.
    actor.WalkToObjectNr = target;
    actor.WalkToRoom = 0;
    actor.WalkToXYZ = {};
}

void WalkTo3(PlaySceneScriptSlot& slot) {
    if (!ValidObjectNr(slot.Actor)) return;
    // Room 0 stands for the room the user is in now.
    const int room = slot.RoomArg != 0 ? slot.RoomArg : CurrentRoom;
    WalkTo(slot.Actor, room, slot.Pos3[0], slot.Pos3[1], slot.Pos3[2], 0);
    if (!ValidActorNr(slot.ActorSlot)) return;
    ActorRecord& actor = Actor[slot.ActorSlot];
    actor.TurnAfterWalk = true;
    actor.WalkToObjectNr = 0;
    actor.WalkToRoom = room;
    actor.WalkToXYZ = slot.Pos3;
}

void RandomGoto(int psn, PlaySceneScriptSlot& slot) {
    if (slot.GotoList < 0 || slot.GotoList >= static_cast<int>(RndGotoList.size())) return;
    const IntList& list = RndGotoList[static_cast<size_t>(slot.GotoList)];
    // Element 0 holds the number of targets and the targets follow from index 1. The count is cut
    // to what the list really holds.
    const int n = list.empty() ? 0 : std::min(list[0], static_cast<int>(list.size()) - 1);
    const int i = Rnd(n);
    // A draw of 0, as with an empty list, means no jump: the scene goes on with the line after
    // this one.
    if (i == 0) return;
    slot.Line = list[static_cast<size_t>(i)] - 1;
    // A target past the last line is logged in debug mode but not corrected; the next step then
    // runs out of lines and ends the scene.
    if (slot.Line >= slot.LineMax && DebugMode)
        LogPrintf(
            "T_RNDGOTO: index=%d, PlaySceneScript[%d].Line (%d) > PlaySceneScript[psn].LineMax (%d), "
            "OwnedByObject=%d\n",
            i, psn, slot.Line, slot.LineMax, slot.OwnedByObject);
}

void SetActive(bool& flag, bool value) {
    flag = value;
}

}  // namespace

// Called by the shared stepping through kSceneScripts, with the operands already in the slot. Two
// numbers name the performer and must not be mixed up: slot.Actor is an object number,
// slot.ActorSlot an index into the actor table.
void ExecuteSceneInstruction(int psn) {
    PlaySceneScriptSlot& slot = PlaySceneScript[psn];
    switch (slot.Opcode) {
        case T_SAY:
            SayPickedLine(slot, slot.Speech);
            break;
        case T_SAYGROUP:
            SayPickedLine(slot, PickGroupLine(slot.Group, slot.Mode));
            break;
        case T_WALKTO:
            WalkTo3(slot);
            break;
        case T_WALKTOOBJECT:
            // The walk's goal becomes the scene's object, so later instructions without an object
            // of their own use it: after a walk to a door, T_GOTHROUGH goes through that door.
            slot.ActionObject = slot.ObjectArg;
            SceneWalkToObject(slot.Actor, slot.ObjectArg);
            break;
        case T_ANIM: {
            const int objnr = slot.OwnedByObject != 0 ? slot.OwnedByObject : slot.ActionObject;
            // Cleared before the start, so that a flag left by an earlier animation cannot end
            // this wait.
            slot.AnimDone = false;
            if (StartScriptAnim(SceneScriptAnim, true, psn, slot.Anim, slot.Wait != 0, objnr) == 0 && DebugMode)
                LogPrintf("> ProcessPlaySceneScriptData(): Failed to spawn SceneScriptAnim (psn=%d)\n\n", psn);
            break;
        }
        case T_TYPE2:
        case T_TYPE1:
            // GoThroughDoor accepts only doors of type 2, so for a door these two opcodes decide
            // whether it can be passed.
            if (ValidObjectNr(slot.ObjectArg)) Object[slot.ObjectArg].Type = slot.Opcode == T_TYPE2 ? 2 : 1;
            break;
        case T_DEACTIVATE:
            DeactivateObject(slot.ObjectArg);
            break;
        case T_ACTIVATE:
            if (ValidObjectNr(slot.ObjectArg)) Object[slot.ObjectArg].Active = true;
            break;
        case T_AREAOFF:
        case T_AREAON:
            if (AreaBoxRecord* r = RecordOf(AreaBox, AreaBoxRecordMax, slot.Arg))
                SetActive(r->Active, slot.Opcode == T_AREAON);
            break;
        case T_CAMTRIGOFF:
        case T_CAMTRIGON:
            if (CamTriggerRecord* r = RecordOf(CamTrigger, CamTriggerMax, slot.Arg))
                SetActive(r->Active, slot.Opcode == T_CAMTRIGON);
            break;
        case T_TRIGGEROFF:
        case T_TRIGGERON:
            if (SceneTriggerRecord* r = RecordOf(SceneTrigger, SceneTriggerMax, slot.Arg))
                SetActive(r->Active, slot.Opcode == T_TRIGGERON);
            break;
        case T_EXCLUSIONOFF:
        case T_EXCLUSIONON:
            if (ExclusionRecord* r = RecordOf(Exclusion, ExclusionMax, slot.Arg))
                SetActive(r->Active, slot.Opcode == T_EXCLUSIONON);
            break;
        case T_CAMERA:
            // Flag 0 changes the shown set-up together with the view; any other flag changes the
            // view alone.
            CameraOn(slot.Arg, slot.Flag == 0);
            break;
        case T_LIGHT:
            // Flag 0 puts the light in force at once; flag 1 eases to it.
            SetSceneLight(slot.Arg, slot.RoomArg, slot.Flag == 0);
            break;
        case T_CAMERAOFF:
            CameraOff(slot.Flag == 0);
            break;
        case T_CUTSCENE:
            CutsceneMode = slot.Flag != 0;
            // Runs when a cutscene is switched off as well as on, so speech, walk and pending
            // action are dropped at both ends.
            ResetFollowedActor();
            EmptyTextSlot(0);
            break;
        case T_WAIT:
            slot.WaitTimer = slot.Count * kWaitFramesPerUnit;
            break;
        case T_HALT:
            // Lowered on entry, so a signal raised before this line does not count.
            slot.Signal = false;
            break;
        case T_GOTHROUGH:
            // The wait is armed only if the door took the request. SceneInstructionDone ends it
            // once NewRoom is no longer set.
            if (GoThroughDoor(slot.ActionObject)) slot.RoomLoaded = false;
            break;
        case T_SOUND:
            PlaySound(slot.SoundArg);
            break;
        case T_MUSIC:
            PlayMusic(slot.Arg);
            break;
        case T_SPARKS:
            SpawnEffect(kSparkKind, kSparkCount, slot.Pos3[0], slot.Pos3[1], slot.Pos3[2], nullptr, 1.0f, 0);
            break;
        case T_CARRYLIGHT:
            SetCarryLight(slot.Flag != 0);
            break;
        case T_BOOK:
            OpenBook(slot.Arg);
            break;
        case T_RENAME:
            if (ValidObjectNr(slot.ObjectArg)) Object[slot.ObjectArg].NameIndex = slot.Name2;
            break;
        case T_OBJSCRIPT: {
            const int objnr = slot.ObjectArg;
            if (!ValidObjectNr(objnr)) break;
            const int a = Object[objnr].Kind == 2 ? ActorIndexOf(objnr) : 0;
            // Only the first replacement saves the actor's script. If script 10 gives way to 20
            // and later to 30, the saved one must stay 10, not become 20.
            if (a != 0 && !HasSavedObjectScript(a)) SaveObjectScript(a);
            Object[objnr].Script = slot.Name2;
            StartObjectScript(objnr, slot.Name2, 0);
            break;
        }
        case T_MATFRAME:
            if (Engine.QX_SetMatFrame && Engine.QX_GetMatNum)
                QX_SetMatFrame(QX_GetMatNum(FileNameText(slot.Name1)), QX_GetMatNum(FileNameText(slot.Name2)));
            break;
        case T_GOTO:
            // One short of the target, because stepping moves on to the line after slot.Line:
            // target 7 sets 6.
            slot.Line = slot.Target - 1;
            break;
        case T_RNDGOTO:
            RandomGoto(psn, slot);
            break;
        case T_IFGOTO:
            if (CheckConditions(slot.Cond)) slot.Line = slot.Target - 1;
            break;
        case T_FREEZE:
            if (ValidObjectNr(slot.ObjectArg)) Object[slot.ObjectArg].Frozen = slot.Flag != 0;
            break;
        case T_FOLLOW:
            // Object and actor change together or not at all, since views, actions and scene
            // triggers are all looked up through FollowActor.
            if (ValidActorNr(slot.ActorSlot)) {
                FollowObject = slot.Actor;
                FollowActor = slot.ActorSlot;
            }
            break;
        case T_PICTURE:
            ShowPicture(slot, slot.Name2);
            break;
        case T_WAITKEY:
            KeyWait = true;
            slot.WaitTimer = slot.Count * kWaitFramesPerUnit;
            break;
        case T_WEATHER:
            Raining = slot.Flag != 0;
            break;
        case T_END:
            // With Line at LineMax the next step finds no line left, and the scene ends through
            // EndScene like one that ran out.
            slot.Line = slot.LineMax;
            break;
        case T_GAMESTATE:
            ApplyGameState(slot.Cond);
            break;
        case T_WALKTOACTION: {
            int target = slot.OwnedByObject != 0 ? slot.OwnedByObject : slot.ActionObject;
            // For an object of kind 1 the walk goes to the action's second object instead.
            // PrepareSceneSlot carries ActionTarget over when it empties the slot, so it is still
            // there.
            if (ValidObjectNr(target) && Object[target].Kind == 1) target = slot.ActionTarget;
            // ObjectArg must be set too, because SceneInstructionDone checks the facing against
            // it.
            slot.ActionObject = slot.ObjectArg = target;
            SceneWalkToObject(slot.Actor, target);
            break;
        }
        case T_SETVARTEXT:
            if (const SpeechLineRecord* line = RecordOf(SpeechLine, SpeechLineMax, slot.Speech))
                SetVariableText(slot.VarSlot, line->Text);
            break;
        case T_EFFECT:
            Effect(slot, slot.Arg);
            break;
        case T_MODELANIM: {
            const int modelnr = ModelOfObject(slot.ObjectArg);
            if (modelnr >= 1 && modelnr < static_cast<int>(Model.size()) && slot.Anim >= 0 &&
                slot.Anim < static_cast<int>(AnimName.size())) {
                UnlinkModelAnim(modelnr);
                PlayModelAnim(modelnr, AnimName[static_cast<size_t>(slot.Anim)]);
            }
            break;
        }
        case T_MODEL:
            ChangeModel(slot.ObjectArg, slot.Name2);
            break;
        default:  // the opcodes without an effect
            break;
    }
}

// Not a plain query: it runs the timers down and changes RoomLoaded and KeyWait, so a second call
// in the same frame would shorten a wait.
bool SceneInstructionDone(int psn) {
    PlaySceneScriptSlot& slot = PlaySceneScript[psn];
    switch (slot.Opcode) {
        case T_SAY:
        case T_SAYGROUP:
            return slot.SpeechDone;
        case T_WALKTO:
            return WalkCleared(slot.ActorSlot);
        case T_WALKTOOBJECT:
        case T_WALKTOACTION:
            return WalkClearedFacing(slot.ActorSlot, slot.ObjectArg);
        case T_ANIM:
            // Without Wait the scene goes on while the animation plays.
            return slot.Wait == 0 || slot.AnimDone;
        case T_WAIT:
            // Counts logic ticks, not calls: a timer of 10 at 4 ticks a call goes 6, 2, -2 and is
            // done on the third. It can pass below 0, hence the <= test.
            slot.WaitTimer -= LogicTicks;
            return slot.WaitTimer <= 0;
        case T_HALT:
            return slot.Signal;
        case T_STOP:
            // Never done by itself: the scene keeps its slot until RunScene restarts it or the
            // slots are cleared.
            return false;
        case T_GOTHROUGH:
            if (!NewRoom) slot.RoomLoaded = true;
            return slot.RoomLoaded;
        case T_WAITKEY:
            if (LogicTicks > 0 && slot.WaitTimer > 0) --slot.WaitTimer;
            // A count of 0 does not wait at all, key or no key. The result is read from the shared
            // KeyWait, so clearing that flag elsewhere, as EndScene does for another scene, ends
            // this wait too.
            if (slot.WaitTimer <= 0 || TypedChar != 0) KeyWait = false;
            return !KeyWait;
        default:
            return true;
    }
}

}  // namespace kelvo
