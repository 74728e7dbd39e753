// Writing "config.ini": the settings record as key lines with CR LF ends.
#pragma once
#include <string>

#include "core/config.h"

namespace kelvo {

// Defaults for a new installation: windowed 1280 x 720, sound effects, music,
// bilinear filtering, fog, mip-mapping and the overlay on.
Settings DefaultSettings();

// The file text for a settings record; ParseConfig reads it back unchanged.
std::string ConfigText(const Settings& settings);

}  // namespace kelvo
