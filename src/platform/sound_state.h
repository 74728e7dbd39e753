// The sound subsystem's changing values as one value: the named sound slots,
// the rotating one-off slot, the room's footstep sounds by floor material, the
// last footstep chosen, and the music (the player, the track, the volume).
// `TheSound` is the running program's; a test starts from a fresh SoundState{}.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/midi_player.h"

namespace kelvo {

// Named slots 0..99 of the engine's sound slots. Slot 0 is never handed out
// for a name; it takes the sound when every other slot is in use.
inline constexpr int kSoundSlotCount = 100;
// Engine slots 100..104 take the one-off sounds in turn, so five can overlap.
inline constexpr int kFirstOneOffSlot = 100;
inline constexpr int kOneOffSlotCount = 5;

struct SoundSlot {
    std::string Name;  // the file name the slot holds ("" when free)
    bool Free = true;
};

// Consecutive material bindings of a room for the same floor material: the
// footstep alternatives on it, entries First .. First + Count - 1 of the
// room's loaded-sound list.
struct MaterialRun {
    int Material = 0;
    int Count = 0;
    int First = 0;
};

struct SoundState {
    std::array<SoundSlot, kSoundSlotCount> Slots{};
    int OneOffIndex = 0;  // 0..4: the next one-off slot is 100 + this
    // The current room's footstep runs and its loaded material sounds (slot
    // numbers), both numbered from 1 (entry 0 unused).
    std::vector<MaterialRun> MaterialRuns = std::vector<MaterialRun>(1);
    std::vector<int> RoomSounds = std::vector<int>(1);
    int LastFootstep = -1;  // index into a run of the last footstep; -1 before the first
    // Music: the one player (none before the first track), the `Music` record
    // playing (0 = none) and the volume of each channel, 0..100.
    std::optional<MidiPlayer> Player;
    int CurrentMusic = 0;
    int MusicLeft = 100;
    int MusicRight = 100;
    // Recording in place of a device (KELVO_AUDIO_CAPTURE): the clock reading
    // up to which the engine has mixed.
    bool Capturing = false;
    unsigned CapturedUpTo = 0;
};

inline SoundState TheSound;

}  // namespace kelvo
