// The writer of the game data file: the world layout walked with a visitor that
// emits one value line per field. It refuses what the reader could not read
// back the same: a text with a zero byte, CR or LF (or one that would scramble
// to them), a text longer than its field, a script byte 0, a count beyond a
// capacity, a count that does not match the elements present.
#include <cstdio>
#include <string>

#include "core/file_replace.h"
#include "world/game_data.h"
#include "world/layout_position.h"
#include "world/value_io.h"
#include "world/world_layout.h"
#include "world/world_report.h"

namespace kelvo {
namespace {

// Each visitor call turns one field into text and passes it to Line, which appends it to out_. The
// first fault clears ok_, and after that nothing more is appended, so a record's walk need not
// test ok() after each field.
class FileWriter : public LayoutPosition {
public:
    // With false, SizeSubList checks that a sub-list holds its elements instead of allocating it.
    static constexpr bool kReads = false;

    explicit FileWriter(std::string& out) : out_(out) {}

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

    // Keeps the first fault only, since later calls return before error_ is touched. For the var
    // field of test 3 in record 5 the place ends in ", record 5, Test 3 var".
    void Fail(const std::string& what) {
        if (!ok_) return;
        ok_ = false;
        error_ = "group " + std::to_string(group_) + " (" + groupName_ + ")";
        if (record_ >= 0) error_ += ", record " + std::to_string(record_);
        if (!field_.empty()) error_ += ", " + field_;
        error_ += ": " + what;
    }

    void TableCount(int& n, int cap) {
        field_ = "count";
        CheckedCount(n, cap);
    }
    void Count(int& n, const char* name, int cap) {
        Field(name);
        CheckedCount(n, cap);
    }
    void I(int& v, const char* name, Ref) {
        Field(name);
        Line(FormatIntValue(v));
    }
    void C(int8_t& v, const char* name, Ref) {
        Field(name);
        Line(FormatIntValue(v));
    }
    void B(bool& v, const char* name) {
        Field(name);
        Line(v ? "1" : "0");
    }
    void F(float& v, const char* name) {
        Field(name);
        Line(FormatFloatValue(v));
    }
    void Q(QuadCorners& q, const char* name) {
        for (float& corner : q) F(corner, name);
    }
    void S(std::string& v, const char* name, int cap) { Text(v, name, cap, false); }
    void X(std::string& v, const char* name, int cap) { Text(v, name, cap, true); }

    void Code(ScriptRecord& r, bool) {
        Field("ByteCount");
        // Checked before any line is written, so the loop below can index Code without a bounds
        // test of its own.
        if (r.ByteCount < 0 || static_cast<size_t>(r.ByteCount) > r.Code.size()) {
            Fail("ByteCount " + std::to_string(r.ByteCount) + " does not match the " + std::to_string(r.Code.size()) +
                 " code bytes present");
            return;
        }
        Line(FormatIntValue(r.ByteCount));
        for (int i = 0; i < r.ByteCount && ok_; ++i) {
            // The cast to uint8_t keeps a byte stored in a signed type positive: -1 is written as
            // 255.
            const unsigned byte = static_cast<uint8_t>(r.Code[static_cast<size_t>(i)]);
            if (byte == 0) {
                field_ = "code byte " + std::to_string(i);
                Fail("script code cannot hold a zero byte");
                return;
            }
            // Code bytes are written as their unsigned value 1..255.
            Line(std::to_string(byte));
        }
    }

private:
    // Inside an element the place is prefixed to the name, as in "Script 2 object". An empty name,
    // as VisitIntElements passes, leaves just "Item 4".
    void Field(const char* name) {
        field_ = element_.empty() ? std::string(name) : element_ + (name[0] ? std::string(" ") + name : "");
    }

    // A negative cap means no upper limit. Otherwise the cap itself is still allowed, and so is 0.
    void CheckedCount(int n, int cap) {
        if (n < 0 || (cap >= 0 && n > cap)) {
            Fail("count " + std::to_string(n) + " is outside 0.." + std::to_string(cap < 0 ? n : cap));
            return;
        }
        Line(FormatIntValue(n));
    }

    void Text(const std::string& v, const char* name, int cap, bool scrambled) {
        Field(name);
        if (!ok_) return;
        // The smaller of the two limits applies, and a text of exactly that length passes.
        const size_t limit = static_cast<size_t>(cap < C_LINETEXTMAX ? cap : C_LINETEXTMAX);
        if (v.size() > limit) {
            Fail("text of " + std::to_string(v.size()) + " characters is longer than " + std::to_string(limit));
            return;
        }
        // The explicit length 3 is needed because the literal starts with a zero byte; without it
        // the search set would be empty and nothing would be found.
        if (v.find_first_of(std::string("\0\r\n", 3)) != std::string::npos) {
            Fail("text holds a zero byte, CR or LF");
            return;
        }
        if (!scrambled) {
            Line(v);
            return;
        }
        if (!ScramblesCleanly(v)) {
            Fail("text holds a control character that would scramble to a zero byte, CR or LF");
            return;
        }
        // A copy is scrambled, so writing leaves the world's own text unchanged.
        std::string scrambledText = v;
        ScrambleText(scrambledText);
        Line(scrambledText);
    }

    void Line(const std::string& value) {
        if (!ok_) return;
        out_ += value;
        out_ += "\r\n";
    }

    std::string& out_;
    bool ok_ = true;
    std::string error_;
};

}  // namespace

// On failure out is emptied, so a half-written layout never reaches the caller. On success error
// is left as it was.
bool WriteHabiDataToString(std::string& out, std::string& error) {
    out.clear();
    FileWriter writer(out);
    VisitWorld(writer);
    if (!writer.ok()) {
        error = writer.error();
        out.clear();
        return false;
    }
    return true;
}

bool WriteHabiData(const char* fileName) {
    std::string bytes;
    std::string error;
    // The whole file is built in memory first, so data that fails a check leaves the file on disk
    // untouched.
    if (!WriteHabiDataToString(bytes, error)) {
        ReportWorldProblem(std::string(fileName ? fileName : "") + ": " + error);
        return false;
    }
    if (!fileName) {
        ReportWorldProblem("cannot create (no name)");
        return false;
    }
    std::string replaceError;
    if (!ReplaceFileContents(fileName, bytes, replaceError)) {
        ReportWorldProblem(replaceError);
        return false;
    }
    return true;
}

}  // namespace kelvo
