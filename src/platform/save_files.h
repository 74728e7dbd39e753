// The two save files on the disk as one pair: writing them so that a crash or
// a power cut at any moment leaves either the whole old pair or the whole new
// one to be read, and finding at start-up which pair there is (docs/saves.md).
//
// Writing: "save.001.tmp" and then "save.002.tmp" are written whole and synced
// to the disk; then "save.001.tmp" is renamed over "save.001" and
// "save.002.tmp" over "save.002". Start-up reads what a stop at any point
// left: while "save.001.tmp" is there the renames had not begun and the old
// pair stands (the temporary files are removed); when only "save.002.tmp" is
// left the first rename was done and the second is done now, completing the
// new pair.
#pragma once
#include <string>
#include <string_view>

namespace kelvo {

inline constexpr const char* kSaveFile1 = "save.001";
inline constexpr const char* kSaveFile2 = "save.002";
inline constexpr const char* kTempSuffix = ".tmp";

// The names of a pair; the program's are "save.001" and "save.002" in the
// current folder.
struct SavePairNames {
    std::string first = kSaveFile1;
    std::string second = kSaveFile2;
};

// The pair in a folder ("" for the current folder, else ending with '/').
SavePairNames SavePairIn(const std::string& folder);

// The temporary name a file of the pair is written under.
std::string TempSaveName(const std::string& name);

// Writes both files in the order given at the top. False with `error` set when a file
// could not be written or renamed; the pair that start-up reads is then still
// a whole one (the old, or the new when only the second rename failed).
bool WriteSavePair(const SavePairNames& names, std::string_view first, std::string_view second, std::string& error);

// What start-up found.
enum class SavePairFound {
    None,  // start fresh
    Both,  // read both files
};

// Start-up: finishes or undoes what a stopped save left (as above), then
// applies the rules for a lone file: both files are read; a lone first file
// is deleted; a lone second file is left for the next session end to replace.
// `notes` receives a line for each repair made, for the log.
SavePairFound SettleSavePair(const SavePairNames& names, std::string& notes);

// The whole content of a file; false when it cannot be read.
bool ReadWholeFile(const std::string& name, std::string& bytes);

}  // namespace kelvo
