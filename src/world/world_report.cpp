#include "world/world_report.h"

#include <cstdio>
#include <utility>

namespace kelvo {
namespace {
std::function<void(const std::string&)>& Sink() {
    static std::function<void(const std::string&)> sink;
    return sink;
}
}  // namespace

void ReportWorldProblem(const std::string& text) {
    if (Sink()) {
        Sink()(text);
        return;
    }
    // Each write opens and closes the log, so the line survives a crash.
    if (std::FILE* log = std::fopen("log.txt", "ab")) {
        std::fputs("ERROR: ", log);
        std::fputs(text.c_str(), log);
        std::fputs("\n", log);
        std::fclose(log);
    }
}

void SetWorldReportSink(std::function<void(const std::string&)> sink) {
    Sink() = std::move(sink);
}

}  // namespace kelvo
