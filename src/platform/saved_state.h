// The two save files, byte for byte: "save.001" (the world: objects, models,
// game variables, music volume, the drone, the run-time events' flags) and
// "save.002" (the clock's first run and last end, the conversation variables).
// Numbers are little-endian: int is a signed 32-bit integer, float a 32-bit
// IEEE value. The files carry no header and no counts but one; "save.001"
// holds as many records as the game data that wrote it had, so it is read
// with the loaded game data's counts and refused when its size does not add up
// for them (docs/saves.md).
//
// This layer knows only the bytes and plain values; session/saved_game.h
// collects them from the world and puts them back.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/session.h"

namespace kelvo {

// Set at start-up when both save files were read and put into the world.
inline auto& SavedGameLoaded = TheSession.Run.SavedGameLoaded;

inline constexpr std::size_t kSaveGlobalsSize = 76;    // 64 unused bytes, overlay scale, track, light set-up
inline constexpr std::size_t kSaveGlobalsUnused = 64;  // written as zeros
inline constexpr std::size_t kSavedObjectSize = 57;
inline constexpr std::size_t kSavedModelSize = 8;
inline constexpr std::size_t kSaveMusicSize = 8;
inline constexpr std::size_t kSaveDroneSize = 40;  // 24 unused bytes, then the drone's four values
inline constexpr std::size_t kSaveDroneUnused = 24;
inline constexpr int C_SAVEDVARIABLES = 35;
inline constexpr std::size_t kSavedVarNameSize = 30;
inline constexpr std::size_t kSavedVarTextSize = 256;
inline constexpr std::size_t kSavedVariableSize = kSavedVarNameSize + kSavedVarTextSize + 2;
inline constexpr std::size_t kSave2Size = 8 + C_SAVEDVARIABLES * kSavedVariableSize;

// One object as saved: where it is, whether it is there, its colour stage.
struct SavedObject {
    int32_t FileRef = 0;
    int32_t NameIndex = 0;
    int32_t Room = 0;
    bool Active = false;
    float WalkY = 0.0f;
    std::array<float, 8> Quad = {};
    int32_t ColorIndex = 0;
    int32_t ColorStamp = 0;  // calendar seconds
    bool operator==(const SavedObject&) const = default;
};

struct SavedModel {
    int32_t StartAnim = 0;
    int32_t AnimFile = 0;
    bool operator==(const SavedModel&) const = default;
};

struct SavedDrone {
    int32_t Energy = 0;
    float Version = 0.0f;
    int32_t Condition = 0;
    int32_t Memory = 0;
    bool operator==(const SavedDrone&) const = default;
};

// "save.001". The lists hold records 1..count in order (index 0 is record 1).
struct SaveFile1 {
    float OverlayScale = 0.0f;
    int32_t MusicTrack = 0;
    int32_t LightSetup = 0;
    std::vector<SavedObject> Objects;
    std::vector<SavedModel> Models;
    std::vector<int32_t> GameVars;
    int32_t MusicLeft = 0;  // 0..100
    int32_t MusicRight = 0;
    SavedDrone Drone;
    std::vector<bool> EventDone;
    bool operator==(const SaveFile1&) const = default;
};

struct SavedVariable {
    std::string VarName;      // at most 29 characters
    std::string ReplaceText;  // at most 255 characters
    bool UserSet = false;
    bool Recognise = false;
    bool operator==(const SavedVariable&) const = default;
};

// "save.002". Variables[0] is variable 1.
struct SaveFile2 {
    int32_t FirstRunTime = 0;  // calendar seconds
    int32_t LastQuitTime = 0;
    std::array<SavedVariable, C_SAVEDVARIABLES> Variables;
    bool operator==(const SaveFile2&) const = default;
};

// The record counts of the loaded game data that a "save.001" must match.
struct SaveCounts {
    int objects = 0;
    int models = 0;
    int gameVars = 0;
    int events = 0;
};

// The size a "save.001" written with these counts has.
std::size_t Save1Size(const SaveCounts& counts);

// The file's bytes. Texts longer than their field are cut; a field's bytes
// after its text are zeros.
std::string EncodeSave1(const SaveFile1& save);
std::string EncodeSave2(const SaveFile2& save);

// The values of a file's bytes, or nothing with `problem` saying why: a size
// that does not add up for the counts (a save of other game data, or a cut
// file), a game-variable count other than the loaded one, or a value no save
// holds (a flag other than 0 and 1, a volume outside 0..100, a float that is
// not a number, a text without its terminator).
std::optional<SaveFile1> DecodeSave1(std::string_view bytes, const SaveCounts& counts, std::string& problem);
std::optional<SaveFile2> DecodeSave2(std::string_view bytes, std::string& problem);

}  // namespace kelvo
