/*
 * Reports a desktop session when either variable holds non-empty text, without connecting to a
 * display.
 */
#include "host/display.h"

#include "host/env_values.h"

namespace kelvo::win {

bool DisplayAvailable() {
    return EnvText("DISPLAY") != nullptr || EnvText("WAYLAND_DISPLAY") != nullptr;
}

}  // namespace kelvo::win
