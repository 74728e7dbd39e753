// The sound tests run against a fake engine that notes every sound call the
// program makes (in order) and numbers materials by name, on a fresh world
// with sound effects on and loose files in a scratch folder.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "behaviour/sound_system.h"
#include "core/config.h"
#include "core/environment.h"
#include "core/input_state.h"
#include "core/run_state.h"
#include "fresh_state.h"
#include "platform/engine_binding.h"
#include "platform/sound_state.h"
#include "scratch_dir.h"
#include "world/room_hooks.h"
#include "world/world_records.h"

namespace kelvo::test {

// One engine sound call: "load", "free", "volume", "play" or "play at"; for
// a load `value` is the positioned flag and `name` the sound's name, for a
// volume the volume; a play at a place carries the place.
struct SoundCall {
    std::string call;
    int slot = 0;
    int value = 0;
    std::string name;
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

inline std::vector<SoundCall> SoundCalls;
inline std::map<std::string, int> MaterialNumbers;

// The music side of the fake engine: what the next open answers (0 fails),
// the length of every track and where the playing one is.
struct FakeMusic {
    int nextTrack = 1;
    bool opens = true;
    int length = 960;
    int position = 0;
};
inline FakeMusic MusicEngine;

inline void NoteCall(const char* call, int slot, int value = 0, const char* name = "") {
    SoundCall c;
    c.call = call;
    c.slot = slot;
    c.value = value;
    c.name = name;
    SoundCalls.push_back(c);
}

inline void InstallFakeSoundEngine() {
    SoundCalls.clear();
    MaterialNumbers.clear();
    Engine = EngineTable{};
    Engine.QA_LoadSound = [](int slot, const char*, const char* name, int positioned) {
        NoteCall("load", slot, positioned, name ? name : "");
        return 1;
    };
    Engine.QA_FreeSound = [](int slot) { NoteCall("free", slot); };
    Engine.QA_SetSoundVolume = [](int slot, int volume) { NoteCall("volume", slot, volume); };
    Engine.QA_PlaySound = [](int slot, int) { NoteCall("play", slot); };
    Engine.QA_PlaySoundAt = [](int slot, float x, float y, float z) {
        NoteCall("play at", slot);
        SoundCalls.back().x = x;
        SoundCalls.back().y = y;
        SoundCalls.back().z = z;
    };
    MusicEngine = FakeMusic{};
    Engine.QA_OpenMusic = [](const char* file) {
        const int track = MusicEngine.opens ? MusicEngine.nextTrack++ : 0;
        NoteCall("open music", track, 0, file ? file : "");
        return track;
    };
    Engine.QA_CloseMusic = [](int track) { NoteCall("close music", track); };
    Engine.QA_PlayMusic = [](int track, int from) {
        NoteCall("play music", track, from);
        if (track == 0) return 0;
        MusicEngine.position = from;
        return 1;
    };
    Engine.QA_MusicLength = [](int track) { return track != 0 ? MusicEngine.length : 0; };
    Engine.QA_MusicPosition = [](int track) { return track != 0 ? MusicEngine.position : 0; };
    Engine.QA_SetMusicVolume = [](int track, int left, int right) {
        NoteCall("music volume", track, left);
        SoundCalls.back().x = static_cast<float>(right);
    };
    Engine.QX_GetMatNum = [](const char* name) {
        auto [it, added] = MaterialNumbers.try_emplace(name, static_cast<int>(MaterialNumbers.size()) + 1);
        return it->second;
    };
}

// The calls of one kind, in order.
inline std::vector<SoundCall> Calls(const std::string& call) {
    std::vector<SoundCall> out;
    for (const SoundCall& c : SoundCalls)
        if (c.call == call) out.push_back(c);
    return out;
}

// The slots played, in order (whether at a place or not).
inline std::vector<int> PlayedSlots() {
    std::vector<int> out;
    for (const SoundCall& c : SoundCalls)
        if (c.call == "play" || c.call == "play at") out.push_back(c.slot);
    return out;
}

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        StartFresh();
        Config = Settings{};
        Config.Sfx = true;
        UseBank = false;
        InstallFakeSoundEngine();
        InstallSound();
    }
    void TearDown() override {
        ResetEnvironment();
        RoomHooks = {};
        Engine = EngineTable{};
        Config = Settings{};
    }

    // A Sound record playing that file, and its FileName entry.
    int AddSound(const std::string& file) {
        FileName.push_back(file);
        FileNameMax = static_cast<int>(FileName.size()) - 1;
        Sound.push_back({file, FileNameMax});
        SoundMax = static_cast<int>(Sound.size()) - 1;
        return SoundMax;
    }
    int FileNumber(const std::string& file) {
        for (int n = 1; n < static_cast<int>(FileName.size()); ++n)
            if (FileName[static_cast<size_t>(n)] == file) return n;
        FileName.push_back(file);
        FileNameMax = static_cast<int>(FileName.size()) - 1;
        return FileNameMax;
    }

    ScratchDir scratch_;
};

}  // namespace kelvo::test
