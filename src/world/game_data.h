// Reading and writing the game data file "game.aip".
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

namespace kelvo {

// Loads the whole file into the world tables. The name is looked up like every
// other content file (loose file, then the banks). Returns false when the file
// cannot be opened or its content is malformed; the reason goes to "log.txt" and
// every table is then left empty. (Part of kelvo_world: it needs the banks.)
bool LoadHabiData(const char* fileName);

// The same from a plain file path, an open stream or bytes in memory;
// `sourceName` only names the data in messages. These need nothing but the
// world data library.
bool LoadHabiDataFromPath(const char* path);
bool LoadHabiDataFromFile(std::FILE* file, const char* sourceName);
bool LoadHabiDataFromBytes(std::string_view bytes, const char* sourceName);

// Writes every table back in exactly the layout the loader reads. Returns false,
// with the reason logged, when a value cannot be written faithfully (a text that
// would break its line, a script byte 0, a count beyond a capacity).
bool WriteHabiData(const char* fileName);
// The same into memory; `error` receives the reason on failure.
bool WriteHabiDataToString(std::string& out, std::string& error);

// Empties every world table and resets the header values.
void ClearHabiData();

}  // namespace kelvo
