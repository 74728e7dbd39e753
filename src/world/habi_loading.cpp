// LoadHabiData as the program calls it: the file is found like every other
// content file, and reports go to the program's log.
#include <string>

#include "core/logging.h"
#include "platform/file_access.h"
#include "world/game_data.h"
#include "world/world_report.h"

namespace kelvo {

bool LoadHabiData(const char* fileName) {
    Trace("Start: LoadHabiData()");
    SetWorldReportSink([](const std::string& text) { LogPrintf("ERROR: %s\n", text.c_str()); });
    std::FILE* file = fileName ? OpenNamedFile(fileName, "rb") : nullptr;
    bool loaded = false;
    if (file) {
        loaded = LoadHabiDataFromFile(file, fileName);
        std::fclose(file);
    } else {
        // A missing file leaves every table empty; it is not reported.
        ClearHabiData();
    }
    SetWorldReportSink({});
    Trace("End: LoadHabiData()");
    return loaded;
}

}  // namespace kelvo
