// The two save files.
#pragma once

#include "core/session.h"

namespace kelvo {

inline auto& SavedGameLoaded = TheSession.Run.SavedGameLoaded;

bool LoadGame1(const char* fileName);
bool LoadGame2(const char* fileName);
void SaveGame1(const char* fileName);
void SaveGame2(const char* fileName);

}  // namespace kelvo
