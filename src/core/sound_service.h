// Sound effects and music as the scripts, the menus and the main loop ask for
// them. The sound subsystem implements SoundService; until it is installed,
// NullSound keeps the program silent.
#pragma once

namespace kelvo {

class SoundService {
public:
    virtual ~SoundService() = default;
    // Plays a sound file once at the sound-effect level.
    virtual void PlaySfx(const char* name) = 0;
    // Starts music record n (0 stops the music).
    virtual void PlayMusic(int musicRecord) = 0;
    // Every main-loop pass: restarts a track that ended.
    virtual void MusicKeepAlive() = 0;
    virtual void SetMusicVolume(int left, int right) = 0;
    // A footstep of a walking character, its sound chosen by the floor under
    // its feet; `force` plays it whatever the frame of the walk cycle.
    virtual void FootstepSound(int actindex, bool force) = 0;
};

class NullSound : public SoundService {
public:
    void PlaySfx(const char*) override {}
    void PlayMusic(int) override {}
    void MusicKeepAlive() override {}
    void SetMusicVolume(int, int) override {}
    void FootstepSound(int, bool) override {}
};

}  // namespace kelvo
