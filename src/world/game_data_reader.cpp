// The reader of the game data file: a visitor of the world layout that takes
// one value line per field. It checks what the running system would otherwise
// trust: the file ends early, a count is negative or beyond a capacity, a line
// does not fit the line buffer or holds a zero byte, script code holds a zero
// byte or an unknown opcode. Such problems are reported with the file name,
// line number, group and record.
#include <cstdio>
#include <string>
#include <string_view>

#include "world/game_data.h"
#include "world/layout_position.h"
#include "world/script_code.h"
#include "world/value_io.h"
#include "world/world_layout.h"
#include "world/world_report.h"

namespace kelvo {
namespace {

// A corrupt count must not make the loader allocate gigabytes: no table of the
// world comes near this many records, nor a script this many bytes.
constexpr int kSaneCountMax = 100000;

class FileReader : public LayoutPosition {
public:
    static constexpr bool kReads = true;

    FileReader(std::string_view bytes, const char* sourceName) : bytes_(bytes), source_(sourceName) {}

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

    void Fail(const std::string& what) {
        if (!ok_) return;
        ok_ = false;
        std::string where =
            source_ + ":" + std::to_string(lineNumber_) + ": group " + std::to_string(group_) + " (" + groupName_ + ")";
        if (record_ >= 0) where += ", record " + std::to_string(record_);
        if (!field_.empty()) where += ", " + field_;
        error_ = where + ": " + what;
    }

    void TableCount(int& n, int cap) {
        field_ = "count";
        ReadCount(n, cap);
        field_.clear();
    }
    void Count(int& n, const char* name, int cap) {
        Field(name);
        ReadCount(n, cap);
    }

    void I(int& v, const char* name, Ref) {
        Field(name);
        std::string_view line;
        if (NextLine(line, C_LINEBUF)) v = ParseIntValue(line);
    }
    void C(int8_t& v, const char* name, Ref) {
        Field(name);
        std::string_view line;
        if (NextLine(line, C_LINEBUF)) v = ParseSmallValue(line);
    }
    void B(bool& v, const char* name) {
        Field(name);
        std::string_view line;
        if (NextLine(line, C_LINEBUF)) v = ParseIntValue(line) != 0;
    }
    void F(float& v, const char* name) {
        Field(name);
        std::string_view line;
        if (NextLine(line, C_LINEBUF)) v = ParseFloatValue(line);
    }
    void Q(QuadCorners& q, const char* name) {
        for (float& corner : q) F(corner, name);
    }
    void S(std::string& v, const char* name, int cap) { Text(v, name, cap, false); }
    void X(std::string& v, const char* name, int cap) { Text(v, name, cap, true); }

    void Code(ScriptRecord& r, bool sceneScript) {
        Field("ByteCount");
        ReadCount(r.ByteCount, -1);
        if (!ok_) return;
        r.Code.assign(static_cast<size_t>(r.ByteCount), '\0');
        const int firstCodeLine = lineNumber_ + 1;
        for (int i = 0; i < r.ByteCount && ok_; ++i) {
            field_ = "code byte " + std::to_string(i);
            std::string_view line;
            if (NextLine(line, C_LINEBUF)) r.Code[static_cast<size_t>(i)] = static_cast<char>(ParseSmallValue(line));
        }
        if (!ok_) return;
        int bad = 0;
        const std::string_view problem =
            CodeProblem(sceneScript ? ScriptKind::Scene : ScriptKind::Object, r.Code, &bad);
        if (!problem.empty()) {
            // The rest of the file is still sound: keep reading, but never let the
            // interpreters walk this code.
            ReportWorldProblem(source_ + ":" + std::to_string(firstCodeLine + bad) + ": group " +
                               std::to_string(group_) + " (" + groupName_ + "), record " + std::to_string(record_) +
                               ", code byte " + std::to_string(bad) + ": " + std::string(problem) +
                               "; the script is emptied");
            r.Code.clear();
            r.ByteCount = 0;
        }
    }

private:
    void Field(const char* name) {
        field_ = element_.empty() ? std::string(name) : element_ + (name[0] ? std::string(" ") + name : "");
    }

    void ReadCount(int& n, int cap) {
        std::string_view line;
        if (!NextLine(line, C_LINEBUF)) return;
        n = ParseIntValue(line);
        const int limit = cap < 0 ? kSaneCountMax : cap;
        if (n < 0 || n > limit) {
            Fail("count " + std::to_string(n) +
                 (n < 0 ? " is negative" : " is beyond the capacity " + std::to_string(limit)));
            n = 0;
            return;
        }
        // Every counted item takes at least one line, so a count beyond the lines
        // left in the file is a truncated or corrupt file: stop before allocating.
        if (static_cast<size_t>(n) > bytes_.size() - pos_) {
            Fail("count " + std::to_string(n) + " is more than the rest of the file can hold");
            n = 0;
        }
    }

    // The next line without its line end. `buffer` is the size of the read
    // buffer: a line needs room for its text, the line end and a terminator.
    bool NextLine(std::string_view& line, int buffer) {
        if (!ok_) return false;
        ++lineNumber_;
        if (pos_ >= bytes_.size()) {
            Fail("the file ends early");
            return false;
        }
        size_t end = bytes_.find('\n', pos_);
        const size_t next = end == std::string_view::npos ? bytes_.size() : end + 1;
        line = bytes_.substr(pos_, next - pos_);
        pos_ = next;
        if (line.size() > static_cast<size_t>(buffer - 1)) {
            Fail("line of " + std::to_string(line.size()) + " bytes does not fit the " + std::to_string(buffer) +
                 "-byte line buffer");
            return false;
        }
        if (line.find('\0') != std::string_view::npos) {
            Fail("line holds a zero byte");
            return false;
        }
        // CR LF is the line end; a bare LF is accepted as well.
        if (!line.empty() && line.back() == '\n') {
            line.remove_suffix(1);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        }
        return true;
    }

    void Text(std::string& v, const char* name, int cap, bool scrambled) {
        Field(name);
        std::string_view line;
        // Texts with a capacity below a full line are read with a buffer of
        // their own size (text, CR LF and terminator), as group 41 is.
        const int buffer = cap < C_LINETEXTMAX ? cap + 3 : C_LINEBUF;
        if (!NextLine(line, buffer)) return;
        v.assign(line.data(), line.size());
        if (scrambled) {
            DescrambleText(v);
            // A zero byte would have ended the text.
            const size_t zero = v.find('\0');
            if (zero != std::string::npos) v.resize(zero);
        }
    }

    std::string_view bytes_;
    size_t pos_ = 0;
    int lineNumber_ = 0;
    std::string source_;
    bool ok_ = true;
    std::string error_;
};

}  // namespace

bool LoadHabiDataFromBytes(std::string_view bytes, const char* sourceName) {
    ClearHabiData();
    FileReader reader(bytes, sourceName ? sourceName : "game data");
    VisitWorld(reader);
    if (!reader.ok()) {
        ReportWorldProblem(reader.error());
        ClearHabiData();
        return false;
    }
    return true;
}

bool LoadHabiDataFromFile(std::FILE* file, const char* sourceName) {
    if (!file) return false;
    std::string bytes;
    char chunk[65536];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, n);
    return LoadHabiDataFromBytes(bytes, sourceName);
}

bool LoadHabiDataFromPath(const char* fileName) {
    if (!fileName) return false;
    std::FILE* file = std::fopen(fileName, "rb");
    if (!file) {
        ClearHabiData();
        return false;
    }
    const bool loaded = LoadHabiDataFromFile(file, fileName);
    std::fclose(file);
    return loaded;
}

}  // namespace kelvo
