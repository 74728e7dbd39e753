/*
 * Closes down the engine's sound and, when a capture file is named, has the engine mix the
 * milliseconds passed since the previous mix.
 */
#include "platform/audio.h"

#include "host/clock.h"
#include "host/env_values.h"
#include "platform/engine_binding.h"
#include "platform/sound_state.h"

namespace kelvo {

void FreeSounds() {
    for (int slot = 0; slot < 100; ++slot) QA_FreeSound(slot);
    QA_Exit();
}

}  // namespace kelvo

namespace kelvo {

void StartSoundCapture() {
    const char* file = win::EnvText("KELVO_AUDIO_CAPTURE");
    if (!file) return;
    TheSound.Capturing = QA_CaptureTo(file) != 0;
    TheSound.CapturedUpTo = win::timeGetTime();
}

void AdvanceSoundCapture() {
    if (!TheSound.Capturing) return;
    // One reading serves both uses, so time spent inside QA_Advance counts in the next call.
    const unsigned now = win::timeGetTime();
    QA_Advance(static_cast<int>(now - TheSound.CapturedUpTo));
    TheSound.CapturedUpTo = now;
}

}  // namespace kelvo
