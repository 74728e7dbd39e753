#include "platform/audio.h"

#include "platform/engine_binding.h"

// Room sounds, footsteps and the music player arrive with the sound work.
namespace kelvo {

void LoadAndPlaySFX(const char*) {}
void PlayMusic(int) {}
void MusicKeepAlive() {}
void SetMusicVolume(int, int) {}

void FreeSounds() {
    for (int slot = 0; slot < 100; ++slot) QA_FreeSound(slot);
    QA_Exit();
}

}  // namespace kelvo
