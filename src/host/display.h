// Whether this session has a desktop display to show windows on.
#pragma once

namespace kelvo::win {

// True when DISPLAY or WAYLAND_DISPLAY names a display.
bool DisplayAvailable();

}  // namespace kelvo::win
