// Helpers for tests that take a game data file apart line by line.
#pragma once
#include <string>
#include <vector>

#include "world/game_data.h"

namespace kelvo::test {

inline std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = bytes.find("\r\n", pos);
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(bytes.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

inline std::string JoinLines(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

// The world now in the tables as file bytes; empty when the writer refuses it.
inline std::string WrittenWorld() {
    std::string bytes;
    std::string error;
    return WriteHabiDataToString(bytes, error) ? bytes : std::string();
}

// Line numbers (1-based) of the count lines in a file written from an empty
// world: ObjectName, FileName, 22 header lines, then groups 7 to 27 one count
// each, no lines for group 28 (no rooms), then groups 29, 30, ...
inline constexpr int kEmptyWorldHeaderFirstLine = 3;
inline int EmptyWorldCountLine(int group) {
    if (group <= 2) return group;
    if (group <= 27) return 25 + (group - 7);
    return 46 + (group - 29);  // groups 29..32; 33 has 80 lines of its own
}

}  // namespace kelvo::test
