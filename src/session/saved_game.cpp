/*
 * Copies the world's lasting values into two save records and back. Saving takes both records from
 * the live tables, encodes them and writes them as a pair. Loading goes the other way: LoadGame
 * settles and reads the files, LoadGameFiles decodes and checks both, and only then do LoadGame1
 * and LoadGame2 change the world. The world's tables count from 1 and the saved lists from 0, so
 * record n is stored at position n - 1 throughout.
 */
#include "session/saved_game.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "conversation/variables.h"
#include "core/environment.h"
#include "core/logging.h"
#include "core/run_state.h"
#include "session/camera_control.h"
#include "world/day_clock.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

// Game variables that never outlive a session: they come back as 0.
constexpr int kFirstSessionVar = 6;
// Both ends are included, so four variables are reset: 6, 7, 8 and 9.
constexpr int kLastSessionVar = 9;

// Records 1..max of a table, never past its storage.
template <typename T>
int RecordsOf(const std::vector<T>& table, int max) {
    // Slot 0 is not a record, hence the size less one: a maximum of 500 with a table of 401
    // entries gives 400. The table must hold at least slot 0, because std::clamp needs an upper
    // bound that is not below the lower one.
    return std::clamp(max, 0, static_cast<int>(table.size()) - 1);
}

// The save records keep times as 32-bit seconds, so time stamps are narrowed here in one place.
int32_t Seconds(std::time_t when) {
    return static_cast<int32_t>(when);
}

// A variable table whose names are not the program's was written by another
// program or is damaged: its texts would land on the wrong variables.
bool VariablesFit(const SaveFile2& save, std::string& problem) {
    for (int k = 1; k <= C_VARIABLEMAX; ++k) {
        const std::string& saved = save.Variables[static_cast<size_t>(k - 1)].VarName;
        const std::string& ours = Variable[static_cast<size_t>(k)].VarName;
        // One differing name is enough to refuse the file, and the first one found is what the
        // message reports.
        if (saved != ours) {
            problem = "variable " + std::to_string(k) + " is \"" + saved + "\" in the file, \"" + ours + "\" here";
            return false;
        }
    }
    return true;
}

}  // namespace

SaveCounts LoadedSaveCounts() {
    // The same limits serve saving and decoding, so a file is measured against the tables as they
    // are loaded now.
    return {RecordsOf(Object, ObjectMax), RecordsOf(Model, ModelMax), RecordsOf(GameVar, GameVarMax),
            RecordsOf(RunTimeEvent, RunTimeEventMax)};
}

SaveFile1 SaveGame1() {
    const SaveCounts counts = LoadedSaveCounts();
    SaveFile1 save;
    save.OverlayScale = OverlayScale;
    save.MusicTrack = TheSession.Music.Track;
    // CurrentRoom is checked before it is used as an index; with no valid room on screen the
    // set-up is stored as 0.
    save.LightSetup = CurrentRoom >= 1 && CurrentRoom <= RecordsOf(Room, RoomMax) ? Room[CurrentRoom].Light : 0;
    for (int objnr = 1; objnr <= counts.objects; ++objnr) {
        const ObjectRecord& object = Object[static_cast<size_t>(objnr)];
        // The values are given in the order of the saved record's fields, so a field added or
        // moved there has to be added or moved here too. The push order matters as well: LoadGame1
        // finds an object by its position alone.
        save.Objects.push_back({object.FileRef, object.NameIndex, object.Room, object.Active, object.WalkY, object.Quad,
                                object.ColorIndex, Seconds(object.ColorStamp)});
    }
    for (int m = 1; m <= counts.models; ++m) {
        const ModelRecord& model = Model[static_cast<size_t>(m)];
        save.Models.push_back({model.StartAnim, model.AnimFile});
    }
    for (int v = 1; v <= counts.gameVars; ++v) save.GameVars.push_back(GameVar[static_cast<size_t>(v)].Value);
    // Volumes are brought into 0 to 100 before they are stored, so 120 is saved as 100 and -5 as
    // 0.
    save.MusicLeft = std::clamp(TheSession.Music.VolumeLeft, 0, 100);
    save.MusicRight = std::clamp(TheSession.Music.VolumeRight, 0, 100);
    save.Drone = {DroneStatus.Energy, DroneStatus.Version, DroneStatus.Condition, DroneStatus.Memory};
    for (int i = 1; i <= counts.events; ++i) save.EventDone.push_back(RunTimeEvent[static_cast<size_t>(i)].Done);
    return save;
}

// The name is saved along with each variable though LoadGame2 does not put it back: VariablesFit
// compares it to tell whether the texts belong to these variables.
SaveFile2 SaveGame2() {
    SaveFile2 save;
    save.FirstRunTime = Seconds(FirstRunTime);
    save.LastQuitTime = Seconds(LastQuitTime);
    for (int k = 1; k <= C_VARIABLEMAX; ++k) {
        const VariableRecord& var = Variable[static_cast<size_t>(k)];
        save.Variables[static_cast<size_t>(k - 1)] = {var.VarName, var.ReplaceText, var.UserSet, var.Recognise};
    }
    return save;
}

void LoadGame1(const SaveFile1& save) {
    OverlayScale = save.OverlayScale;
    TheSession.Music.Track = save.MusicTrack;
    // The smaller of the two counts bounds the loop, so neither the table nor the saved list is
    // read past its end. Records beyond it keep the values they had. The models, game variables
    // and events below follow the same rule.
    const int objects = std::min(RecordsOf(Object, ObjectMax), static_cast<int>(save.Objects.size()));
    for (int objnr = 1; objnr <= objects; ++objnr) {
        const SavedObject& saved = save.Objects[static_cast<size_t>(objnr - 1)];
        ObjectRecord& object = Object[static_cast<size_t>(objnr)];
        object.FileRef = saved.FileRef;
        object.NameIndex = saved.NameIndex;
        object.Room = saved.Room;
        object.Active = saved.Active;
        object.WalkY = saved.WalkY;
        object.Quad = saved.Quad;
        object.ColorIndex = saved.ColorIndex;
        object.ColorStamp = saved.ColorStamp;
    }
    const int models = std::min(RecordsOf(Model, ModelMax), static_cast<int>(save.Models.size()));
    for (int m = 1; m <= models; ++m) {
        Model[static_cast<size_t>(m)].StartAnim = save.Models[static_cast<size_t>(m - 1)].StartAnim;
        Model[static_cast<size_t>(m)].AnimFile = save.Models[static_cast<size_t>(m - 1)].AnimFile;
    }
    const int gameVars = std::min(RecordsOf(GameVar, GameVarMax), static_cast<int>(save.GameVars.size()));
    for (int v = 1; v <= gameVars; ++v)
        GameVar[static_cast<size_t>(v)].Value = save.GameVars[static_cast<size_t>(v - 1)];
    // This has to come after the loop above, which has just put the saved values into these
    // variables too. The upper bound also stops at the table's end when fewer than nine variables
    // are loaded.
    for (int v = kFirstSessionVar; v <= std::min(kLastSessionVar, RecordsOf(GameVar, GameVarMax)); ++v)
        GameVar[static_cast<size_t>(v)].Value = 0;
    // The volume goes through SetMusicVolume, unlike the track, which is assigned directly above.
    SetMusicVolume(save.MusicLeft, save.MusicRight);
    DroneStatus.Energy = save.Drone.Energy;
    DroneStatus.Version = save.Drone.Version;
    DroneStatus.Condition = save.Drone.Condition;
    DroneStatus.Memory = save.Drone.Memory;
    const int events = std::min(RecordsOf(RunTimeEvent, RunTimeEventMax), static_cast<int>(save.EventDone.size()));
    for (int i = 1; i <= events; ++i)
        RunTimeEvent[static_cast<size_t>(i)].Done = save.EventDone[static_cast<size_t>(i - 1)];
}

void LoadGame2(const SaveFile2& save) {
    FirstRunTime = save.FirstRunTime;
    LastQuitTime = save.LastQuitTime;
    // No count is compared here, since the number of variables is the constant C_VARIABLEMAX on
    // both sides.
    for (int k = 1; k <= C_VARIABLEMAX; ++k) {
        const SavedVariable& saved = save.Variables[static_cast<size_t>(k - 1)];
        VariableRecord& var = Variable[static_cast<size_t>(k)];
        var.ReplaceText = saved.ReplaceText;
        var.UserSet = saved.UserSet;
        var.Recognise = saved.Recognise;
    }
}

bool SaveGame(const SavePairNames& names) {
    std::string error;
    // Both records are taken and encoded before WriteSavePair is entered, so the two files
    // describe the world at the same moment.
    if (WriteSavePair(names, EncodeSave1(SaveGame1()), EncodeSave2(SaveGame2()), error)) return true;
    LogPrintf("The world could not be saved: %s\n", error.c_str());
    return false;
}

bool LoadGameFiles(std::string_view first, std::string_view second, std::string& problem) {
    std::string why;
    Trace("LoadGame1('save.001')");
    const std::optional<SaveFile1> one = DecodeSave1(first, LoadedSaveCounts(), why);
    if (!one) {
        problem = "save.001: " + why;
        return false;
    }
    Trace("LoadGame2('save.002')");
    std::optional<SaveFile2> two = DecodeSave2(second, why);
    // Dropping the decoded record sends a name mismatch down the same path as a failed decode,
    // with the reason already in `why`.
    if (two && !VariablesFit(*two, why)) two.reset();
    if (!two) {
        problem = "save.002: " + why;
        return false;
    }
    // From here on nothing can refuse the load. Applying the first file before the second had been
    // checked could leave the world half old and half new.
    LoadGame1(*one);
    LoadGame2(*two);
    return true;
}

bool LoadGame(const SavePairNames& names) {
    std::string notes;
    const SavePairFound found = SettleSavePair(names, notes);
    if (!notes.empty()) LogText(notes.c_str());
    // No pair found is the normal case of a first start: it returns without the refusal message,
    // though any notes have been logged.
    if (found == SavePairFound::None) return false;

    std::string first, second, problem;
    // The chain stops at the first failure, so `problem` holds one reason, and the second file is
    // not read when the first cannot be.
    if (!ReadWholeFile(names.first, first))
        problem = names.first + ": it cannot be read";
    else if (!ReadWholeFile(names.second, second))
        problem = names.second + ": it cannot be read";
    else if (LoadGameFiles(first, second, problem))
        SavedGameLoaded = true;
    // The outcome is read from SavedGameLoaded, which is set on success but not cleared here, so
    // it must still be false when LoadGame is called.
    if (!SavedGameLoaded) LogPrintf("The saved game was not loaded, %s; the world starts afresh.\n", problem.c_str());
    return SavedGameLoaded;
}

}  // namespace kelvo
