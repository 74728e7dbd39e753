// Memory between sessions: the world's share of the two save files, taken at
// the session end and put back at start-up (docs/saves.md). The byte layout is
// platform/saved_state.h; writing and finding the pair on the disk is
// platform/save_files.h.
#pragma once
#include <string>
#include <string_view>

#include "platform/save_files.h"
#include "platform/saved_state.h"

namespace kelvo {

// The values "save.001" keeps, taken from the world as it is now: the
// overlay scale, the music track and volume, the light set-up of the room on
// screen, every object's place, presence and colour stage, every model's
// animation choice, the game variables, the drone and the events' flags.
SaveFile1 SaveGame1();
// The values "save.002" keeps: the first run, the last end and the 35
// conversation variables.
SaveFile2 SaveGame2();

// Puts the values back. Game variables 6 to 9 come back as 0. The light
// set-up is not put back: the room load takes it from the room.
void LoadGame1(const SaveFile1& save);
void LoadGame2(const SaveFile2& save);

// The record counts of the loaded game data.
SaveCounts LoadedSaveCounts();

// The session end: both files written as one pair. False (with a line in
// "log.txt") when they could not be written.
bool SaveGame(const SavePairNames& names = {});

// The bytes of both files checked against the loaded game data and the
// program's variables, then both put into the world, or neither: a file that
// is cut short, damaged or written for other game data leaves the world as it
// was. False with `problem` naming the file and the reason.
bool LoadGameFiles(std::string_view first, std::string_view second, std::string& problem);

// Start-up: settles what an interrupted save left and applies the rules for a
// lone file (platform/save_files.h), then LoadGameFiles with both files and
// sets SavedGameLoaded. When they are refused the world starts fresh, with a
// line in "log.txt". True when a saved game was loaded.
bool LoadGame(const SavePairNames& names = {});

}  // namespace kelvo
