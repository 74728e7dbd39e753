#include "activities/computer_file.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/logging.h"
#include "core/run_state.h"
#include "platform/file_access.h"

namespace kelvo {

namespace {

// Lines are read into a 255-byte buffer: at most 254 characters; the rest of
// a longer line comes back as a line of its own.
constexpr int kLineBuffer = 255;

// The record the "cat", "file" and "text" lines write into. Lines before the
// first "name", and the entries beyond the table's capacity, land in slot 0,
// which the terminal never shows.
int g_currentEntry = 0;

bool StartsWith(const char* line, const char* key) {
    return std::strncmp(line, key, std::strlen(key)) == 0;
}

bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The value of a keyword line: from the first letter or digit after the keyword.
const char* ValueAfter(const char* line, const char* key) {
    const char* p = line + std::strlen(key);
    while (*p != '\0' && !IsLetterOrDigit(*p)) ++p;
    return p;
}

// Copies as much of the value as fits, always terminated.
template <std::size_t N>
void CopyTruncated(char (&field)[N], const char* value) {
    const std::size_t length = std::min(std::strlen(value), N - 1);
    std::memcpy(field, value, length);
    field[length] = '\0';
}

int CategoryOf(const char* value) {
    // "vehicle" also covers "vehicles", "animal" "animals" and "map" "maps".
    if (StartsWith(value, "people")) return COMPUTER_PEOPLE;
    if (StartsWith(value, "vehicle")) return COMPUTER_VEHICLES;
    if (StartsWith(value, "animal")) return COMPUTER_ANIMALS;
    if (StartsWith(value, "map")) return COMPUTER_MAPS;
    return COMPUTER_NONE;
}

void StartEntry(const char* name) {
    if (ComputerEntryMax >= C_COMPUTERMAX) {
        if (DebugMode) LogText("> LoadComputerFile(): Need to increase size of C_COMPUTERMAX\n");
        g_currentEntry = 0;
    } else {
        g_currentEntry = ++ComputerEntryMax;
    }
    ComputerEntry& entry = ComputerEntries[g_currentEntry];
    entry = ComputerEntry{};
    CopyTruncated(entry.Name, name);
}

void ApplyComputerLine(const char* line) {
    ComputerEntry& entry = ComputerEntries[g_currentEntry];
    if (StartsWith(line, "name")) {
        StartEntry(ValueAfter(line, "name"));
    } else if (StartsWith(line, "cat")) {
        // A value that names no category leaves the record as it was.
        const int category = CategoryOf(ValueAfter(line, "cat"));
        if (category == COMPUTER_NONE) return;
        entry.Category = category;
        ++ComputerCategoryMax[category];
    } else if (StartsWith(line, "file")) {
        CopyTruncated(entry.File, ValueAfter(line, "file"));
    } else if (StartsWith(line, "text")) {
        CopyTruncated(entry.Text, ValueAfter(line, "text"));
    }
}

void StripLineEnd(char* line) {
    std::size_t length = std::strlen(line);
    while (length > 0 && (line[length - 1] == '\n' || line[length - 1] == '\r')) line[--length] = '\0';
}

}  // namespace

void LoadComputerFile() {
    ComputerEntries = {};
    ComputerEntryMax = 0;
    ComputerCategoryMax = {};
    g_currentEntry = 0;
    std::FILE* file = OpenNamedFile("cfile.val", "rb");
    if (!file) return;
    char line[kLineBuffer];
    // A piece read up to the end of the file had no line end: the last line
    // of a file counts only when it is finished.
    while (std::fgets(line, sizeof line, file) && !std::feof(file)) {
        StripLineEnd(line);
        ApplyComputerLine(line);
    }
    std::fclose(file);
}

}  // namespace kelvo
