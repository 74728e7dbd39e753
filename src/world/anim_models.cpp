#include "world/anim_models.h"

// Animation definitions arrive with the animation work.
namespace kelvo {

void AnimateModelsFrame() {}
void AnimateModelsTick() {}

}  // namespace kelvo
