// The animated models of the current room as the frame draws them: pose,
// shadow, day-phase light, colour fade and the per-object double-sided switch.
#pragma once

namespace kelvo {

// Engine slot of the k-th model of the room's model list.
inline constexpr int kModelSlotBase = 1000;

// Every model of the room's list in list order. A model with an owner is drawn
// while the owner is Active and Shown; a model without one always.
void DrawModels();

// One step of a model colour towards its target: 1% of the difference.
float FadeColorStep(float current, float target);

}  // namespace kelvo
