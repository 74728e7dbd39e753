/*
 * Forwards each sequencer operation to the engine's music calls, using the track id that Open
 * stores, so Open comes before the others.
 */
#include "platform/midi_player.h"

#include "platform/engine_binding.h"

namespace kelvo {

void MidiPlayer::Open(const char* file) {
    DeviceId = 0;
    PlayFrom = 0;
    const int track = QA_OpenMusic(file);
    // The engine reports success as non-zero while kMidiOk is 0, so the result is translated here
    // and in Play.
    LastError = track != 0 ? kMidiOk : kMidiOpenFailed;
    if (track != 0) DeviceId = track;
    TrackLength = QA_MusicLength(DeviceId);
}

void MidiPlayer::Close() {
    QA_CloseMusic(DeviceId);
}

void MidiPlayer::Play() {
    LastError = QA_PlayMusic(DeviceId, PlayFrom) != 0 ? kMidiOk : kMidiPlayFailed;
    if (LastError != kMidiOk) QA_CloseMusic(DeviceId);
}

void MidiPlayer::Rewind() {
    PlayFrom = 0;
}

bool MidiPlayer::AtEnd() const {
    // A track that never opened has nothing to come to the end of.
    return DeviceId != 0 && QA_MusicPosition(DeviceId) >= TrackLength;
}

void MidiPlayer::SetVolume(int left, int right) {
    QA_SetMusicVolume(DeviceId, left, right);
}

}  // namespace kelvo
