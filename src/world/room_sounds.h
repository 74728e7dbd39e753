// The sounds of the room on screen: the footstep sounds of its floor
// materials and the sound files its scripts play, loaded when the room is
// entered; the sounds of the room left behind that the new one does not use
// are freed. Nothing here does anything while the "SFX" setting is off.
#pragma once
#include "core/sound_service.h"
#include "platform/sound_state.h"

namespace kelvo {

// Sets the room's sounds up (a room load, before its characters start).
void InitRoomSounds(int room);

// Plays a loaded slot once at volume 0..100, from `at` (may be null) when the
// slot's sound is positioned. Slot 0 stands for a sound that was never
// found: it is noted in debug mode and nothing plays.
void PlaySFXBuffer(int slot, int volume, const SoundPoint* at = nullptr);

// Plays the room sound of that file name (the work of ScanAndPlaySFX); one
// the room did not load is noted in debug mode.
void PlayRoomSound(const char* name, int volume, const SoundPoint* at = nullptr);

// The footstep alternatives for a floor material: the run whose material it
// is, or nullptr when the room has no footstep for it.
const MaterialRun* FootstepRun(int material);

}  // namespace kelvo
