// The two save files.
#pragma once

namespace kelvo {

// Set at start-up when both save files were loaded; clear on a first run
// (room loading then places the main character at its first-run spot).
inline bool SavedGameLoaded = false;

bool LoadGame1(const char* fileName);
bool LoadGame2(const char* fileName);
void SaveGame1(const char* fileName);
void SaveGame2(const char* fileName);

}  // namespace kelvo
