// Sound effects, music and volume as the start-up, the menus and the session
// end use them.
#pragma once

namespace kelvo {

// Plays a sound file once at the sound-effect level (rotating slots 100..104).
void LoadAndPlaySFX(const char* name);
void PlayMusic(int musicRecord);
void MusicKeepAlive();
void SetMusicVolume(int left, int right);
void FreeSounds();

}  // namespace kelvo
