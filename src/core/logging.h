// Diagnostics: the in-memory trace ring and the plain-text files beside the
// program ("log.txt", "debug.txt", "run.txt", "crash.log", "tron.log"). Every
// write opens and closes its file, so nothing is lost if the process dies; a
// file that cannot be opened is skipped silently.
#pragma once
#include <ctime>
#include <string>
#include <utility>

namespace kelvo {

inline constexpr int kTraceLines = 500;
inline constexpr int kTraceLineSize = 256;  // 255 characters and a terminator

inline constexpr const char* kLogFile = "log.txt";
inline constexpr const char* kDebugFile = "debug.txt";
inline constexpr const char* kRunFile = "run.txt";
inline constexpr const char* kCrashFile = "crash.log";
inline constexpr const char* kTronFile = "tron.log";

// The last kTraceLines step names, oldest overwritten first.
class TraceRing {
public:
    void Add(const char* text);
    // Appends the ring to fileName, oldest entry first, one line each. Safe in
    // a signal handler: it only opens, writes and closes the file, from the
    // ring's own memory, so a crash inside the allocator cannot hang it.
    void Dump(const char* fileName) const;
    int WriteIndex() const { return writeIndex_; }
    bool Wrapped() const { return wrapped_; }
    const char* Line(int index) const { return lines_[index]; }

private:
    char lines_[kTraceLines][kTraceLineSize] = {};
    int writeIndex_ = 0;
    bool wrapped_ = false;
};

// The process-wide ring. Both are safe in a signal handler once the program
// has traced its first step (the ring exists from then on).
void Trace(const char* text);
void DumpTrace(const char* fileName);

// Diagnostic lines for "log.txt". Callers decide whether debug mode is needed.
void LogText(const char* text);
void LogPrintf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void ClearLog();

// "debug.txt": the first write of the process replaces any old file with a
// header (build date and local time), later writes append.
void DebugPrintf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// The build date and time of the program, e.g. "Apr 14 2000  01:08:50".
const char* BuildDateText();
// "Current Time 12:5 pm\n": the hour on the 12-hour clock, no leading zeros.
std::string DebugHeaderTimeLine(const std::tm& now);
// The whole header written before the first debug text.
std::string DebugHeaderText(const std::tm& now);

// A debug file writer; DebugPrintf uses one for "debug.txt".
class DebugOutput {
public:
    using LocalNow = std::tm (*)();
    DebugOutput(std::string fileName, LocalNow localNow) : fileName_(std::move(fileName)), localNow_(localNow) {}
    void Append(const char* text);

private:
    std::string fileName_;
    LocalNow localNow_;
    bool started_ = false;
};

// The 24-character calendar text with its line feed: "Wed Jun 30 21:49:08 1993\n".
std::string CalendarText(const std::tm& when);

// "run.txt": one line when the world has been loaded, one at session end.
std::string RunRecordStartLine(const std::tm& now);
std::string RunRecordEndLine(const std::tm& now);
void RunRecordStart();
void RunRecordEnd();

// Appends text as it is to fileName (open, write, close); false when the file
// cannot be opened.
bool AppendToFile(const char* fileName, const char* text);

}  // namespace kelvo
