/*
 * Gives the engine the material properties for the current day phase, then those of a corrections
 * file; a file that does not exist is skipped.
 */
#include "world/room_mad_files.h"

#include "core/logging.h"
#include "platform/engine_binding.h"
#include "platform/file_access.h"
#include "world/day_clock.h"

namespace kelvo {

namespace {
inline constexpr const char* kCorrectionsFile = "v1_1.mad";
}

void LoadMadFile() {
    Trace("LoadMadFile() - START");
    const char* phaseFile = PhaseMaterialFile(DayPhase);
    if (FileExists(phaseFile)) QX_LoadMatProperties(phaseFile);
    // Loaded second, so its values are the last ones given.
    if (FileExists(kCorrectionsFile)) QX_LoadMatProperties(kCorrectionsFile);
    Trace("LoadMadFile() - END");
}

}  // namespace kelvo
