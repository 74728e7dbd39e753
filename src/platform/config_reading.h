// Reading the configuration file and handing its engine settings to the engine.
#pragma once

#include "core/config.h"

namespace kelvo {

// Reads "config.ini" from the current directory into Config and applies it:
// engine hardware setting and feature switches, screen size, text metrics.
// Returns false when the file does not exist (the caller starts the
// configuration tool and ends the process).
bool ReadConfig();

}  // namespace kelvo
