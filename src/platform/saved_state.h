// The two save files.
#pragma once

namespace kelvo {

bool LoadGame1(const char* fileName);
bool LoadGame2(const char* fileName);
void SaveGame1(const char* fileName);
void SaveGame2(const char* fileName);

}  // namespace kelvo
