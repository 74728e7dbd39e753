// The demo world's game data.
#pragma once
#include <string>

namespace kelvo::content {

// Fills the world tables with the demo island and writes "game.aip".
bool WriteWorldData(const std::string& path, std::string& error);

}  // namespace kelvo::content
