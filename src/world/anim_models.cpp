/*
 * Runs the animated models of one room. BuildRoomModelList picks the models, and AnimateModels
 * then walks that list every tick, turning each model and counting down its frame delay before it
 * steps the animation. When a stop-mode animation ends, HandBack reports to the waiting script
 * slot through the hooks, and FinishScriptAnim selects the animation kept in PrevAnim. Room,
 * AnimFile and Disabled are tested only while the list is built, so a change to them shows here
 * after the next build.
 */
#include "world/anim_models.h"
#include "world/room_lists.h"

#include <cmath>

#include "core/logging.h"
#include "world/actors.h"
#include "world/anim_defs.h"
#include "world/anim_playback.h"
#include "world/world_records.h"

namespace kelvo {

namespace {

// Numbers start at 1. Testing the vector size as well as ModelMax keeps the index inside the
// table, and BuildRoomModelList relies on the first failure to end its loop.
bool ValidModel(int modelnr) {
    return modelnr >= 1 && modelnr <= ModelMax && modelnr < static_cast<int>(Model.size());
}

bool ValidObject(int objnr) {
    return objnr >= 1 && objnr <= ObjectMax && objnr < static_cast<int>(Object.size());
}

// A model is animated while its owner is present; a model without owner always is.
bool OwnerActive(const ModelRecord& model) {
    if (model.Owner == 0) return true;
    return ValidObject(model.Owner) && Object[model.Owner].Active;
}

// Scene slots are handed back before object slots; a model has at most one of
// each, and only the first one waiting is served per finished animation.
void HandBack(int modelnr, ModelRecord& model) {
    if (model.SceneAnimSlot != 0) {
        // The number is copied because the hooks need it in order: ObjectOf has to look the slot
        // up before Free releases it.
        const int slot = model.SceneAnimSlot;
        const ScriptAnimSlotHooks& hooks = SceneScriptAnimHooks;
        if (hooks.MarkDone) hooks.MarkDone(slot);
        if (hooks.ObjectOf) FinishScriptAnim(hooks.ObjectOf(slot));
        if (hooks.Free) hooks.Free(slot);
        model.SceneAnimSlot = 0;
    } else if (model.ObjectAnimSlot != 0) {
        const int slot = model.ObjectAnimSlot;
        const ScriptAnimSlotHooks& hooks = ObjectScriptAnimHooks;
        if (hooks.MarkDone) hooks.MarkDone(slot);
        if (hooks.ObjectOf) FinishScriptAnim(hooks.ObjectOf(slot));
        LogPrintf("---- AnimateModel(%d) - about to ClearObjectScriptAnimInfo(%d)\n", modelnr, slot);
        if (hooks.Free) hooks.Free(slot);
        model.ObjectAnimSlot = 0;
    }
}

}  // namespace

void BuildRoomModelList(int room) {
    // Entry 0 is a placeholder, so models 3 and 7 give {0, 3, 7} and RoomModelMax 2.
    RoomModel.assign(1, 0);
    for (int m = 1; ValidModel(m); ++m) {
        const ModelRecord& model = Model[m];
        if (model.Room == room && model.AnimFile != 0 && !model.Disabled) RoomModel.push_back(m);
    }
    RoomModelMax = static_cast<int>(RoomModel.size()) - 1;
}

void StartModelAnim(int modelnr) {
    if (!ValidModel(modelnr)) return;
    ModelRecord& model = Model[modelnr];
    const int name = model.StartAnim;
    if (name >= 0 && name < static_cast<int>(AnimName.size())) SelectAnimByName(model.Anims, AnimName[name]);
    model.ShownFrame = CurrentFrame(model.Anims);
    model.FrameCountdown = 0;
}

void PlayModelAnim(int modelnr, std::string_view name) {
    if (!ValidModel(modelnr)) return;
    ModelRecord& model = Model[modelnr];
    const int n = FindAnim(model.Anims, name);
    if (n == 0) return;
    // Saved before SelectAnim overwrites CurrentAnim; with nothing selected, the older PrevAnim
    // stays.
    if (model.Anims.CurrentAnim != 0) model.PrevAnim = model.Anims.CurrentAnim;
    SelectAnim(model.Anims, n);
    model.FrameCountdown = 0;
}

// Unlike HandBack, this serves both slots and does not call FinishScriptAnim, so the model's
// current animation plays on.
void UnlinkModelAnim(int modelnr) {
    if (!ValidModel(modelnr)) return;
    ModelRecord& model = Model[modelnr];
    // The scripts waiting on the model's animation go on at once.
    if (model.SceneAnimSlot != 0) {
        if (SceneScriptAnimHooks.MarkDone) SceneScriptAnimHooks.MarkDone(model.SceneAnimSlot);
        if (SceneScriptAnimHooks.Free) SceneScriptAnimHooks.Free(model.SceneAnimSlot);
        model.SceneAnimSlot = 0;
    }
    if (model.ObjectAnimSlot != 0) {
        if (ObjectScriptAnimHooks.MarkDone) ObjectScriptAnimHooks.MarkDone(model.ObjectAnimSlot);
        if (ObjectScriptAnimHooks.Free) ObjectScriptAnimHooks.Free(model.ObjectAnimSlot);
        model.ObjectAnimSlot = 0;
    }
}

void FinishScriptAnim(int objnr) {
    if (!ValidObject(objnr)) return;
    const int actindex = Object[objnr].Actor;
    if (actindex >= 1 && actindex <= ActorMax && actindex < static_cast<int>(Actor.size())) {
        ActorRecord& actor = Actor[actindex];
        // A PrevAnim of 0 means there is nothing to return to, but the actor still leaves its
        // script state.
        if (actor.PrevAnim != 0) SelectAnim(actor.Anims, actor.PrevAnim);
        actor.ScriptAnim = false;
        return;
    }
    const int modelnr = ModelOfObject(objnr);
    if (ValidModel(modelnr) && Model[modelnr].PrevAnim != 0) SelectAnim(Model[modelnr].Anims, Model[modelnr].PrevAnim);
}

namespace {

// A spinning model's angle after one more step, kept within one turn either
// way: grown without end, after days of running a float could no longer hold
// the step and the spin would stutter.
float Spun(float angle, float step) {
    constexpr float kTurn = 6.2831855f;
    angle += step;
    // fmod keeps the sign: 6.2 + 0.2 = 6.4 becomes about 0.117, and -6.4 about -0.117.
    if (angle >= kTurn || angle <= -kTurn) angle = std::fmod(angle, kTurn);
    return angle;
}

}  // namespace

void AnimateModels() {
    for (int k = 1; k <= RoomModelMax && k < static_cast<int>(RoomModel.size()); ++k) {
        const int modelnr = RoomModel[k];
        if (!ValidModel(modelnr)) continue;
        ModelRecord& model = Model[modelnr];
        // Spin and countdown both pause here, and resume from the same values once the owner is
        // active again.
        if (!OwnerActive(model)) continue;
        if (model.SpinX != 0.0f) model.RotX = Spun(model.RotX, model.SpinX);
        if (model.SpinY != 0.0f) model.RotY = Spun(model.RotY, model.SpinY);
        if (model.SpinZ != 0.0f) model.RotZ = Spun(model.RotZ, model.SpinZ);
        // A delay of 5 counts 4, 3, 2, 1 and steps at 0, holding the frame for five ticks; delays
        // of 0 and 1 both step every tick.
        if (--model.FrameCountdown >= 1) continue;
        model.ShownFrame = StepAnim(model.Anims);
        // Read before HandBack, which may select another animation: the last frame, just put in
        // ShownFrame, thus keeps its own delay.
        model.FrameCountdown = CurrentDelay(model.Anims);
        if (Finished(model.Anims)) HandBack(modelnr, model);
    }
}

}  // namespace kelvo
