// Reading the configuration file and handing its engine settings to the engine.
#pragma once

#include <string>

#include "core/config.h"

namespace kelvo {

// Reads "config.ini" (from the current folder, or the given path) into Config
// and applies it: engine hardware setting and feature switches, screen size,
// text metrics. Returns false when the file does not exist (the windowed
// program then starts the configuration tool and ends).
bool ReadConfig(const std::string& path = kConfigFile);

}  // namespace kelvo
