/*
 * Records what the program does, in a fixed ring of step names in memory and in text files. Trace
 * fills the ring and DumpTrace writes it out through plain system calls, while the log, debug and
 * run texts go through stdio. The functions that build header and calendar lines take the time as
 * a parameter, and their callers supply the local time.
 */
#include "core/logging.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "host/clock.h"

namespace kelvo {

namespace {

TraceRing& ProcessTrace() {
    // Heap-allocated once and never freed: the ring must outlive everything,
    // including code that traces from static destructors.
    static TraceRing* ring = new TraceRing;
    return *ring;
}

std::tm LocalNow() {
    return win::LocalTime(win::CalendarTime());
}

std::string FormatText(const char* fmt, std::va_list args) {
    std::va_list copy;
    va_copy(copy, args);
    // vsnprintf uses up its argument list, so this measuring pass runs on a copy and the original
    // is kept for the second pass.
    int length = std::vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    if (length <= 0) return {};
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), fmt, args);
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

// Text beyond 255 characters is cut and null is stored as an empty line. The index moves on after
// the write, so it names the next slot to fill, which holds the oldest line once the ring has
// wrapped.
void TraceRing::Add(const char* text) {
    char* line = lines_[writeIndex_];
    std::size_t length = text ? strnlen(text, kTraceLineSize - 1) : 0;
    if (length > 0) std::memcpy(line, text, length);
    line[length] = '\0';
    if (++writeIndex_ == kTraceLines) {
        writeIndex_ = 0;
        wrapped_ = true;
    }
}

void TraceRing::Dump(const char* fileName) const {
    // The crash handler calls this: only calls that are safe in a signal
    // handler (no stdio, no allocation).
    const int fd = fileName ? open(fileName, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    if (fd < 0) return;
    auto writeAll = [fd](const char* bytes, std::size_t length) {
        while (length > 0) {
            // write may take only part of the bytes or be interrupted, so the loop carries on from
            // where it stopped; any other failure ends it silently.
            const ssize_t n = write(fd, bytes, length);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            bytes += n;
            length -= static_cast<std::size_t>(n);
        }
    };
    auto writeRange = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            writeAll(lines_[i], strnlen(lines_[i], kTraceLineSize));
            writeAll("\n", 1);
        }
    };
    if (wrapped_) writeRange(writeIndex_, kTraceLines);
    writeRange(0, writeIndex_);
    close(fd);
}

void Trace(const char* text) {
    ProcessTrace().Add(text);
}

void DumpTrace(const char* fileName) {
    ProcessTrace().Dump(fileName);
}

bool AppendToFile(const char* fileName, const char* text) {
    std::FILE* file = fileName ? std::fopen(fileName, "a") : nullptr;
    if (!file) return false;
    if (text) std::fputs(text, file);
    std::fclose(file);
    return true;
}

void LogText(const char* text) {
    AppendToFile(kLogFile, text);
}

void LogPrintf(const char* fmt, ...) {
    std::FILE* file = std::fopen(kLogFile, "a");
    if (!file) return;
    std::va_list args;
    va_start(args, fmt);
    std::vfprintf(file, fmt, args);
    va_end(args);
    std::fclose(file);
}

void ClearLog() {
    if (std::FILE* file = std::fopen(kLogFile, "w")) std::fclose(file);
}

const char* BuildDateText() {
    return __DATE__ "  " __TIME__;
}

std::string DebugHeaderTimeLine(const std::tm& now) {
    // Hours 0 and 12 both leave 0 and are shown as 12, so 0:05 gives "12:5 am" and 13:05 gives
    // "1:5 pm".
    int hour = now.tm_hour % 12;
    if (hour == 0) hour = 12;
    char line[64];
    std::snprintf(line, sizeof line, "Current Time %d:%d %s\n", hour, now.tm_min, now.tm_hour < 12 ? "am" : "pm");
    return line;
}

std::string DebugHeaderText(const std::tm& now) {
    return std::string("MAIN OUTPUT\nBuild Date : ") + BuildDateText() + "\n\n" + DebugHeaderTimeLine(now);
}

void DebugOutput::Append(const char* text) {
    // The old file is removed at the first append and not at construction, so an unused writer
    // leaves it alone.
    if (!started_) {
        started_ = true;
        std::remove(fileName_.c_str());
        AppendToFile(fileName_.c_str(), DebugHeaderText(localNow_()).c_str());
    }
    AppendToFile(fileName_.c_str(), text);
}

void DebugPrintf(const char* fmt, ...) {
    static DebugOutput output(kDebugFile, LocalNow);
    std::va_list args;
    va_start(args, fmt);
    std::string text = FormatText(fmt, args);
    va_end(args);
    output.Append(text.c_str());
}

std::string CalendarText(const std::tm& when) {
    auto pick = [](const char* const* names, int count, int index) {
        return (index >= 0 && index < count) ? names[index] : "???";
    };
    char text[64];
    // The width in %3d supplies the space after the month: day 5 gives "Jun  5", day 30 "Jun 30".
    std::snprintf(text, sizeof text, "%.3s %.3s%3d %.2d:%.2d:%.2d %d\n", pick(kWeekdays, 7, when.tm_wday),
                  pick(kMonths, 12, when.tm_mon), when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec,
                  1900 + when.tm_year);
    return text;
}

std::string RunRecordStartLine(const std::tm& now) {
    return "Start Time: " + CalendarText(now);
}

std::string RunRecordEndLine(const std::tm& now) {
    // CalendarText already ends its line, so the extra line feed leaves a blank line after the end
    // record.
    return "End Time: " + CalendarText(now) + "\n";
}

void RunRecordStart() {
    win::UseWorldTimeZone();
    AppendToFile(kRunFile, RunRecordStartLine(LocalNow()).c_str());
}

void RunRecordEnd() {
    AppendToFile(kRunFile, RunRecordEndLine(LocalNow()).c_str());
}

}  // namespace kelvo
