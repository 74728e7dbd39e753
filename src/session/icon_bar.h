// The character icon bar that slides down from the top edge when the pointer
// touches it.
#pragma once

#include "core/render_state.h"

namespace kelvo {

// One logic step of the bar against the pointer position (`MouseX`, `MouseY`).
void IconBarStep();

}  // namespace kelvo
