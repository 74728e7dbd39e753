// Sound slots and the WAV decoding behind QA_LoadSound.
#pragma once
#include <SDL.h>

#include <vector>

namespace kelvo::qx {

// Slots 0..127: the program uses 0..99 for room sounds and 100..104 for overlapping one-shots.
inline constexpr int kSoundSlots = 128;

// Reads a WAV from stream (closing it) into the mix format of sound_mixer.h.
// False for a null stream, a file that is not a WAV SDL can read, or no samples.
bool DecodeWav(SDL_RWops* stream, std::vector<float>& mixFormat);

}  // namespace kelvo::qx
