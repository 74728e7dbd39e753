// The named sound slots: each sound file a room needs is loaded once into an
// engine slot of its own and found again by its file name; one-off sounds
// take five engine slots in turn. Nothing here does anything while the "SFX"
// setting is off.
#pragma once

namespace kelvo {

// The slot holding that file name (exact, case-sensitive), loading it into
// the first free slot when no slot holds it yet; with every slot in use the
// sound goes into slot 0, replacing whatever was there. The sound is
// positioned when the "3DSOUND" setting is on. 0 while sound effects are off.
int LoadSoundSlot(const char* name);

// The slot (1..99) holding that file name; 0 when none does (slot 0 never counts).
int FindSoundSlot(const char* name);

// Frees the slot holding that file name, if one does.
void FreeSoundByName(const char* name);

// Loads a sound file into the next one-off slot (100..104, in turn) and
// plays it once at the sound-effect level. A file that cannot be found is
// noted in debug mode and skipped.
void PlayOneOffSound(const char* name);

}  // namespace kelvo
