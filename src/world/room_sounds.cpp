#include "world/room_sounds.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/logging.h"
#include "core/run_state.h"
#include "platform/engine_binding.h"
#include "platform/sound_slots.h"
#include "platform/sound_state.h"
#include "world/room_lists.h"
#include "world/world_records.h"

namespace kelvo {

namespace {

bool RoomWithLists(int room) {
    return room >= 1 && room <= RoomMax && room <= C_ROOMTABLES;
}

const std::string& FileNameText(int n) {
    static const std::string none;
    return n >= 1 && n < static_cast<int>(FileName.size()) ? FileName[static_cast<size_t>(n)] : none;
}

// The file names of a room's list of sound files.
std::vector<std::string> RoomFiles(int room) {
    std::vector<std::string> files;
    if (!RoomWithLists(room)) return files;
    const auto& list = RoomSoundFiles[static_cast<size_t>(room)];
    const int count = std::clamp(list[0], 0, C_ROOMLISTMAX);
    for (int k = 1; k <= count; ++k)
        if (const std::string& name = FileNameText(list[static_cast<size_t>(k)]); !name.empty()) files.push_back(name);
    return files;
}

// The file of a material binding's sound ("" when the binding leads nowhere).
std::string MaterialSoundFile(int matSound) {
    if (matSound < 1 || matSound > MatSoundMax || matSound >= static_cast<int>(MatSound.size())) return {};
    const int sound = MatSound[static_cast<size_t>(matSound)].Sound;
    if (sound < 1 || sound > SoundMax || sound >= static_cast<int>(Sound.size())) return {};
    return FileNameText(Sound[static_cast<size_t>(sound)].File);
}

// Step 2 of a room's set-up: every material binding of the room loads its
// sound; consecutive bindings of one material make one run of alternatives.
// Returns the files loaded.
std::vector<std::string> LoadMaterialSounds(int room) {
    std::vector<std::string> files;
    if (!RoomWithLists(room)) return files;
    const auto& list = RoomMatSounds[static_cast<size_t>(room)];
    const int count = std::clamp(list[0], 0, C_ROOMLISTMAX);
    for (int k = 1; k <= count; ++k) {
        const int binding = list[static_cast<size_t>(k)];
        if (binding < 1 || binding > MatSoundMax || binding >= static_cast<int>(MatSound.size())) continue;
        const int material = QX_GetMatNum(MatSound[static_cast<size_t>(binding)].MatName.c_str());
        const std::string file = MaterialSoundFile(binding);
        // A binding without a sound file holds slot 0, the invalid effect.
        TheSound.RoomSounds.push_back(file.empty() ? 0 : LoadSoundSlot(file.c_str()));
        files.push_back(file);
        std::vector<MaterialRun>& runs = TheSound.MaterialRuns;
        if (runs.size() > 1 && runs.back().Material == material) {
            ++runs.back().Count;
        } else {
            runs.push_back({material, 1, static_cast<int>(TheSound.RoomSounds.size()) - 1});
        }
    }
    return files;
}

}  // namespace

void InitRoomSounds(int room) {
    if (!Config.Sfx) return;
    Trace("InitRoomSounds() START");
    TheSound.MaterialRuns.assign(1, MaterialRun{});
    TheSound.RoomSounds.assign(1, 0);
    const std::vector<std::string> materialFiles = LoadMaterialSounds(room);
    const std::vector<std::string> files = RoomFiles(room);
    for (const std::string& file : files) LoadSoundSlot(file.c_str());
    // The sounds of the room left behind that this room does not use are
    // freed; its footstep sounds stay loaded too, so a run never points at a
    // slot that was just emptied.
    if (RoomWithLists(PreviousRoom)) {
        auto used = [&](const std::string& file) {
            return std::find(files.begin(), files.end(), file) != files.end() ||
                   std::find(materialFiles.begin(), materialFiles.end(), file) != materialFiles.end();
        };
        for (const std::string& old : RoomFiles(PreviousRoom))
            if (!used(old)) FreeSoundByName(old.c_str());
    }
    Trace("InitRoomSounds() END");
}

void PlaySFXBuffer(int slot, int volume, const SoundPoint* at) {
    if (!Config.Sfx) return;
    if (slot == 0) {
        if (DebugMode) {
            const int material = FollowActor >= 1 && FollowActor < static_cast<int>(Actor.size())
                                     ? Actor[static_cast<size_t>(FollowActor)].FloorMaterial
                                     : 0;
            LogPrintf("> PlaySFXBuffer: Invalid sound effect in room %d, LastMatNum=%d\n", CurrentRoom, material);
        }
        return;
    }
    QA_SetSoundVolume(slot, volume);
    // The engine places a positioned slot's sound by where `at` is from the
    // camera; other slots sound centred either way.
    if (at) {
        QA_PlaySoundAt(slot, at->x, at->y, at->z);
    } else {
        QA_PlaySound(slot, 0);
    }
}

void PlayRoomSound(const char* name, int volume, const SoundPoint* at) {
    if (!Config.Sfx || !name) return;
    if (const int slot = FindSoundSlot(name)) {
        PlaySFXBuffer(slot, volume, at);
    } else if (DebugMode) {
        LogPrintf("> ScanAndPlaySFX: Invalid sound effect in room %d, wavfile=%s\n", CurrentRoom, name);
    }
}

const MaterialRun* FootstepRun(int material) {
    const std::vector<MaterialRun>& runs = TheSound.MaterialRuns;
    for (size_t k = 1; k < runs.size(); ++k)
        if (runs[k].Material == material) return &runs[k];
    return nullptr;
}

}  // namespace kelvo
