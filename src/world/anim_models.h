// Per-tick animation of the current room's models, and handing a finished
// animation back to the script slot that waits for it.
#pragma once
#include <string_view>
#include <vector>

namespace kelvo {

// Lists every model of the room that has an animation file and is not disabled.
void BuildRoomModelList(int room);

// Selects the model's start animation (`AnimName`[`StartAnim`]); the next
// tick steps at once, so the first frame is shown for its full delay.
void StartModelAnim(int modelnr);

// A script makes the model play the named animation: the animation playing
// now is kept in `PrevAnim` to return to when the script's animation ends.
// An unknown name changes nothing.
void PlayModelAnim(int modelnr, std::string_view name);
// The model leaves the script animation slots it is linked to: the scripts
// waiting on them are told it is done, and the slots are freed.
void UnlinkModelAnim(int modelnr);

// The script animation slots (`SceneScriptAnim`, `ObjectScriptAnim`) belong to
// the script interpreters; they plug their slot table in here. A model that
// waits on a slot keeps only the slot number (`SceneAnimSlot`,
// `ObjectAnimSlot`); when its animation finishes, MarkDone sets the waiting
// script's animation-done flag if the slot asked to wait, ObjectOf names the
// object whose animation the slot started, and Free releases the slot.
// Unset entries are skipped.
struct ScriptAnimSlotHooks {
    void (*MarkDone)(int slot) = nullptr;
    int (*ObjectOf)(int slot) = nullptr;
    void (*Free)(int slot) = nullptr;
};
inline ScriptAnimSlotHooks SceneScriptAnimHooks;
inline ScriptAnimSlotHooks ObjectScriptAnimHooks;

// A script's animation of the object has ended: the actor (or else the
// object's model) goes back to the animation it played before, and an actor
// leaves its script-animation state.
void FinishScriptAnim(int objnr);

// Once per logic tick: spins, frame steps and finished animations of the room's models.
void AnimateModels();

// The main loop's calls: nothing is drawn-only here, so the per-pass call does
// nothing and each logic tick runs AnimateModels.
inline void AnimateModelsFrame() {}
inline void AnimateModelsTick() {
    AnimateModels();
}

}  // namespace kelvo
