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

#include "world/world_layout.h"

namespace kelvo::test {

// Finds the file line (1-based) of a field of the world now in the tables, by
// walking the layout the way the writer does: `group`, `record` (-1 for the
// group's count line) and the field's name (the element name for a sub-list
// count, "count" for the table count).
class LineLocator {
public:
    static constexpr bool kReads = false;
    LineLocator(int group, int record, std::string field) : group_(group), record_(record), field_(std::move(field)) {}
    int found() const { return found_; }

    bool ok() const { return true; }
    void Fail(const std::string&) {}
    void BeginGroup(int number, const char*) {
        currentGroup_ = number;
        currentRecord_ = -1;
    }
    void BeginRecord(const char*, int i) { currentRecord_ = i; }
    void EndRecord() {}
    void BeginElement(const char*, int) {}
    void EndElement() {}
    void TableCount(int&, int) { Take("count", 1); }
    void Count(int&, const char* name, int) { Take(name, 1); }
    void I(int&, const char* name, Ref) { Take(name, 1); }
    void C(int8_t&, const char* name, Ref) { Take(name, 1); }
    void B(bool&, const char* name) { Take(name, 1); }
    void F(float&, const char* name) { Take(name, 1); }
    void Q(QuadCorners&, const char* name) { Take(name, 8); }
    void S(std::string&, const char* name, int) { Take(name, 1); }
    void X(std::string&, const char* name, int) { Take(name, 1); }
    void Code(ScriptRecord& r, bool) { Take("ByteCount", 1 + r.ByteCount); }

private:
    void Take(const char* name, int lines) {
        if (found_ == 0 && currentGroup_ == group_ && currentRecord_ == record_ && field_ == name) found_ = line_ + 1;
        line_ += lines;
    }
    int group_;
    int record_;
    std::string field_;
    int currentGroup_ = 0;
    int currentRecord_ = -1;
    int line_ = 0;
    int found_ = 0;
};

inline int LineOf(int group, int record, const std::string& field) {
    LineLocator locator(group, record, field);
    VisitWorld(locator);
    return locator.found();
}

}  // namespace kelvo::test
