// Background music: one MIDI track at a time, looped for as long as it is
// wanted, at the music volume of each channel. Nothing here does anything
// while the "MUSIC" setting is off: no track is opened and the synthesiser
// and its sound font are never loaded.
#pragma once

namespace kelvo {

// Replaces the playing track (if any) by the MIDI file of that name.
void PlayMidi(const char* name);
// Stops the music and releases the track.
void StopMidi();
// Once per main-loop pass: a track that reached its end starts again from
// its beginning (the work of MusicKeepAlive).
void KeepMidiPlaying();
// The music volume, 0..100 for each channel: kept for the next track and
// handed to the one playing.
void SetMidiVolume(int left, int right);

}  // namespace kelvo
