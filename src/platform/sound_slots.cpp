/*
 * Records in TheSound.Slots which sound file sits in which engine slot, the index being the
 * engine's slot number. Loading looks the name up first, so a repeated request returns the slot
 * already held. One-off sounds bypass that table and share only the rotating OneOffIndex.
 */
#include "platform/sound_slots.h"

#include "core/config.h"
#include "core/input_state.h"
#include "core/logging.h"
#include "core/run_state.h"
#include "platform/bank.h"
#include "platform/engine_binding.h"
#include "platform/file_access.h"
#include "platform/sound_state.h"

namespace kelvo {

int FindSoundSlot(const char* name) {
    if (!name) return 0;
    for (int slot = 1; slot < kSoundSlotCount; ++slot) {
        const SoundSlot& entry = TheSound.Slots[static_cast<size_t>(slot)];
        if (!entry.Free && entry.Name == name) return slot;
    }
    return 0;
}

int LoadSoundSlot(const char* name) {
    if (!Config.Sfx || !name) return 0;
    if (const int loaded = FindSoundSlot(name)) return loaded;
    int slot = 0;
    // Slot 0 doubles as the "none found yet" mark, so the scan ends at the first free slot.
    for (int s = 1; s < kSoundSlotCount && slot == 0; ++s)
        if (TheSound.Slots[static_cast<size_t>(s)].Free) slot = s;
    QA_FreeSound(slot);
    // A sound that fails to load is the engine's concern: the slot still holds
    // the name, so the room does not try it again and again.
    QA_LoadSound(slot, BankExtract(FirstBank, name), name, Config.Sound3D ? 1 : 0);
    SoundSlot& entry = TheSound.Slots[static_cast<size_t>(slot)];
    entry.Name = name;
    entry.Free = false;
    return slot;
}

void FreeSoundByName(const char* name) {
    if (!Config.Sfx) return;
    // A null name also gives 0 here and ends at the next check.
    const int slot = FindSoundSlot(name);
    if (slot == 0) return;
    QA_FreeSound(slot);
    TheSound.Slots[static_cast<size_t>(slot)] = SoundSlot{};
}

void PlayOneOffSound(const char* name) {
    if (!Config.Sfx || !name) return;
    if (!FileExists(name)) {
        if (DebugMode) LogPrintf("> LoadAndPlaySFX: Non-existent file=%s\n", name);
        return;
    }
    const int slot = kFirstOneOffSlot + TheSound.OneOffIndex;
    QA_LoadSound(slot, BankExtract(FirstBank, name), name, 0);
    QA_SetSoundVolume(slot, SfxLevel * 10);
    QA_PlaySound(slot, 0);
    // Index 4 wraps to 0, so the sixth sound reuses slot 100, the one loaded longest ago.
    TheSound.OneOffIndex = (TheSound.OneOffIndex + 1) % kOneOffSlotCount;
}

}  // namespace kelvo
