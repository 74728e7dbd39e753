/*
 * Implements the sound service by passing effects, footsteps and music on to the platform
 * functions, and keeps TheSound.CurrentMusic in step with the track started or stopped.
 * InstallSound publishes the service in the environment and hooks the room sound set-up into room
 * loads.
 */
#include "behaviour/sound_system.h"

#include "behaviour/footsteps.h"
#include "core/config.h"
#include "core/environment.h"
#include "platform/music.h"
#include "platform/sound_slots.h"
#include "platform/sound_state.h"
#include "world/room_hooks.h"
#include "world/room_sounds.h"
#include "world/world_records.h"

namespace kelvo {

namespace {

// Music record n's file, or nullptr for no valid record.
const char* MusicFile(int n) {
    // Both the record number and its file index count from 1 and are checked before use.
    if (n < 1 || n > MusicMax || n >= static_cast<int>(Music.size())) return nullptr;
    const int file = Music[static_cast<size_t>(n)].File;
    if (file < 1 || file >= static_cast<int>(FileName.size())) return nullptr;
    return FileName[static_cast<size_t>(file)].c_str();
}

class IslandSound : public SoundService {
public:
    void LoadAndPlaySFX(const char* name) override { PlayOneOffSound(name); }
    void ScanAndPlaySFX(const char* name, int volume, const SoundPoint* at) override {
        PlayRoomSound(name, volume, at);
    }
    void PlayMusic(int record) override {
        if (!Config.Music) return;
        // Record 0 stops the music; an invalid record changes nothing, so the current track and
        // CurrentMusic stay.
        if (record == 0) {
            StopMidi();
            TheSound.CurrentMusic = 0;
        } else if (const char* file = MusicFile(record)) {
            PlayMidi(file);
            TheSound.CurrentMusic = record;
        }
    }
    void MusicKeepAlive() override { KeepMidiPlaying(); }
    void SetMusicVolume(int left, int right) override { SetMidiVolume(left, right); }
    void FootstepSound(int actindex, bool force) override { PlayFootstep(actindex, force); }
};

}  // namespace

void InstallSound() {
    // Static, because the environment keeps a pointer to it after this function returns.
    static IslandSound sound;
    Env().sound = &sound;
    RoomHooks.SetupRoomSounds = InitRoomSounds;
}

void StartMusicAtStartUp(int startRecord) {
    if (!Config.Music) return;
    SetMusicVolume(100, 100);
    if (TheSound.CurrentMusic == 0) PlayMusic(startRecord);
}

}  // namespace kelvo
