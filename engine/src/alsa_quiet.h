#pragma once

namespace kelvo::qx {

// Stops ALSA's library from printing its configuration errors on the
// terminal. SDL loads ALSA by name when it looks for a sound device; on a
// machine without a sound card every attempt prints a dozen lines to stderr,
// which the program replaces with one line in the engine log.
void QuietAlsaErrors();

}  // namespace kelvo::qx
