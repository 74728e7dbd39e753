// Sound effects, music and volume as the start-up, the menus and the session
// end use them: playing goes through the sound service of the environment
// (core/environment.h); freeing the engine's sound slots at the end is here.
#pragma once

#include "core/environment.h"

namespace kelvo {

// Frees every engine sound slot and closes the engine's sound.
void FreeSounds();

// With KELVO_AUDIO_CAPTURE naming a file, the engine mixes into that file
// instead of a sound device, moved on by the program's own clock after every
// main-loop pass: on the virtual clock the recording follows island time
// exactly, however fast the machine runs the passes. Call before QA_Init.
void StartSoundCapture();
// After a main-loop pass: mixes the time the clock moved since the last call.
void AdvanceSoundCapture();

}  // namespace kelvo
