// Whether this process hears anything: the engine falls back to SDL's "dummy"
// driver when no sound device opens, and the engine and the program share the
// one SDL library of the process.
#pragma once

namespace kelvo::win {

// True when sound runs on SDL's "dummy" driver (no device: nothing is heard).
bool SoundPlaysSilently();

}  // namespace kelvo::win
