// Model animation steps of the frame update.
#pragma once

namespace kelvo {

void AnimateModelsFrame();
void AnimateModelsTick();

}  // namespace kelvo
