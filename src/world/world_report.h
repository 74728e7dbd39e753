// Where the world data code reports problems: the log file by default, or a
// sink set by a tool or a test.
#pragma once
#include <functional>
#include <string>

namespace kelvo {

// Appends "ERROR: <text>" to "log.txt", or hands the text to the sink.
void ReportWorldProblem(const std::string& text);

// Replaces the destination of reports; an empty function restores the log file.
void SetWorldReportSink(std::function<void(const std::string&)> sink);

}  // namespace kelvo
