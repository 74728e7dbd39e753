/*
 * Keeps at most one player in TheSound.Player; while that is empty, stopping and looping do
 * nothing and a volume change is only stored.
 */
#include "platform/music.h"

#include <algorithm>

#include "core/config.h"
#include "platform/bank.h"
#include "platform/sound_state.h"

namespace kelvo {

void StopMidi() {
    if (!TheSound.Player) return;
    TheSound.Player->Close();
    TheSound.Player.reset();
}

void PlayMidi(const char* name) {
    if (!Config.Music || !name) return;
    // The old track stops before the new one opens: two never sound together.
    StopMidi();
    MidiPlayer& player = TheSound.Player.emplace();
    player.Open(BankExtract(FirstBank, name));
    // The volume is set on the track Open just obtained, so it has to follow Open.
    player.SetVolume(TheSound.MusicLeft, TheSound.MusicRight);
    player.Play();
}

void KeepMidiPlaying() {
    if (!TheSound.Player) return;
    MidiPlayer& player = *TheSound.Player;
    if (!player.AtEnd()) return;
    player.Rewind();
    player.Play();
}

void SetMidiVolume(int left, int right) {
    // Clamped before storing, so 130 becomes 100 for later tracks too.
    TheSound.MusicLeft = std::clamp(left, 0, 100);
    TheSound.MusicRight = std::clamp(right, 0, 100);
    if (TheSound.Player) TheSound.Player->SetVolume(TheSound.MusicLeft, TheSound.MusicRight);
}

}  // namespace kelvo
