// Sound effects and music as the scripts, the menus, the movement and the main
// loop ask for them. The sound subsystem implements SoundService; until it is
// installed, NullSound keeps the program silent.
#pragma once

namespace kelvo {

// A place in the world a sound comes from (engine units, y down).
struct SoundPoint {
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

class SoundService {
public:
    virtual ~SoundService() = default;
    // Loads a sound file into one of the rotating one-off slots and plays it
    // once at the sound-effect level (the book, the computer, the menu sample).
    virtual void LoadAndPlaySFX(const char* name) = 0;
    // Plays the room sound of that file name at volume 0..100; `at` (may be
    // null) is where it sounds when sounds are positioned.
    virtual void ScanAndPlaySFX(const char* name, int volume, const SoundPoint* at) = 0;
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
    void LoadAndPlaySFX(const char*) override {}
    void ScanAndPlaySFX(const char*, int, const SoundPoint*) override {}
    void PlayMusic(int) override {}
    void MusicKeepAlive() override {}
    void SetMusicVolume(int, int) override {}
    void FootstepSound(int, bool) override {}
};

}  // namespace kelvo
