// Sound effects, music and volume as the start-up, the menus and the session
// end use them: playing goes through the sound service of the environment
// (core/environment.h); freeing the engine's sound slots at the end is here.
#pragma once

#include "core/environment.h"

namespace kelvo {

// Frees every engine sound slot and closes the engine's sound.
void FreeSounds();

}  // namespace kelvo
