// The world source printer: the world layout walked with a visitor that writes
// each record as a block of "Field value" lines, leaving out zero values.
#include <cmath>
#include <cstring>
#include <map>
#include <string>

#include "world/script_assembly.h"
#include "world/source_text.h"
#include "world/world_labels.h"
#include "world/world_layout.h"
#include "world/world_source.h"

namespace kelvo {
namespace {

// The source file a group is printed into.
std::string SourceFileOf(int group) {
    // A group without a case goes to misc.kws, so a new group is still printed before it is given
    // a place here.
    switch (group) {
        case 1:
        case 2:
        case 3:
        case 48:
            return "header.kws";
        case 7:
        case 9:
        case 10:
        case 12:
        case 17:
        case 19:
        case 21:
        case 24:
        case 26:
        case 34:
            return "rooms.kws";
        case 8:
        case 11:
        case 13:
        case 29:
            return "objects.kws";
        case 16:
        case 30:
        case 31:
        case 35:
            return "scripts.kws";
        case 14:
        case 15:
        case 18:
        case 20:
        case 23:
        case 32:
            return "speech.kws";
        case 46:
        case 47:
            return "schedule.kws";
        case 22:
        case 25:
        case 27:
        case 28:
        case 36:
            return "sound.kws";
        default:
            return "misc.kws";
    }
}

// Groups whose records are one text each, printed on one line.
bool IsTextTable(int group) {
    // For these groups BeginRecord only prepares the head in `pending_`, and Text writes the
    // complete line.
    return group == 1 || group == 2 || group == 41 || group == 48;
}
// Groups without record numbers.
bool IsSingleBlock(int group) {
    return group == 3 || group == 42;
}

// Visitor counterpart of SourceReader that leaves the tables unchanged. Output collects in `out_`
// for one group at a time; Flush then adds it both to the group's file and to the whole text.
// After VisitWorld a last Flush is needed, because no further BeginGroup follows to move the final
// group.
class SourcePrinter {
public:
    static constexpr bool kReads = false;

    // The labels are held by reference, so they must outlive the printer.
    explicit SourcePrinter(const WorldLabels& labels) : labels_(labels) {}
    const std::string& text() const { return out_; }
    const std::map<std::string, std::string>& files() const { return files_; }

    // Prints only the records of one table (all records when `record` is -1).
    void Only(const std::string& table, int record) {
        onlyTable_ = table;
        onlyRecord_ = record;
    }

    bool ok() const { return true; }
    void Fail(const std::string&) {}

    void BeginGroup(int number, const char* name) {
        // Must come before `group_` changes, because Flush picks the file by the group that was
        // just printed.
        Flush();
        group_ = number;
        groupName_ = name;
        if (onlyTable_.empty()) out_ += "\n# " + std::to_string(number) + " " + name + "\n";
    }
    // Moves what was printed for the group into its file.
    void Flush() {
        // 0 means that no group has begun, so there is nothing to move.
        if (group_ == 0) return;
        files_[SourceFileOf(group_)] += out_;
        all_ += out_;
        // Without clearing, the next Flush would add this group's text a second time.
        out_.clear();
    }
    const std::string& all() const { return all_; }
    void TableCount(int&, int) {}
    void BeginRecord(const char* table, int i) {
        // An empty table name sets no filter, and a negative record number matches all records of
        // the table.
        skipping_ = !onlyTable_.empty() && (onlyTable_ != table || (onlyRecord_ >= 0 && onlyRecord_ != i));
        if (skipping_) {
            // The walk still visits the fields of a skipped record and prints them; EndRecord puts
            // this copy back to drop them.
            saved_ = out_;
            return;
        }
        if (IsTextTable(group_)) {
            pending_ = std::string(table) + " " + std::to_string(i);
            return;
        }
        std::string head = IsSingleBlock(group_) ? std::string(table) : std::string(table) + " " + std::to_string(i);
        const std::string& label = labels_.Of(table, i);
        if (!label.empty()) head += " " + label;
        out_ += head + " {\n";
    }
    void EndRecord() {
        if (skipping_) {
            out_ = saved_;
            skipping_ = false;
            return;
        }
        if (!IsTextTable(group_)) out_ += "}\n";
    }
    void Count(int&, const char*, int) {}
    void BeginElement(const char* name, int) {
        // From here to EndElement, Value adds to `element_` instead of `out_`, so that the element
        // ends up on one line.
        inElement_ = true;
        element_ = std::string("    ") + name;
    }
    void EndElement() {
        inElement_ = false;
        out_ += element_ + "\n";
    }

    // The zero test uses the number and not the printed form, so a 0 is left out even if it has a
    // name.
    void I(int& v, const char* name, Ref ref) { Value(name, v == 0, Reference(ref, v)); }
    void C(int8_t& v, const char* name, Ref) { Value(name, v == 0, std::to_string(v)); }
    void B(bool& v, const char* name) { Value(name, !v, v ? "1" : "0"); }
    void F(float& v, const char* name) {
        // -0.0f equals 0.0f but has a different sign bit. It is printed, since leaving it out
        // would read back as plain zero and change the bytes.
        const bool zero = v == 0.0f && !std::signbit(v);
        Value(name, zero, FormatSourceFloat(v));
    }
    void Q(QuadCorners& q, const char* name) {
        bool zero = true;
        std::string values;
        for (float corner : q) {
            // The field is left out only if all eight corners are plain zero; otherwise all eight
            // are printed, as the reader demands exactly that many.
            zero = zero && corner == 0.0f && !std::signbit(corner);
            if (!values.empty()) values += ' ';
            values += FormatSourceFloat(corner);
        }
        Value(name, zero, values);
    }
    void S(std::string& v, const char* name, int) { Text(v, name); }
    void X(std::string& v, const char* name, int) { Text(v, name); }

    void Code(ScriptRecord& r, bool sceneScript) {
        const ScriptKind kind = sceneScript ? ScriptKind::Scene : ScriptKind::Object;
        // ByteCount, not the string's size, decides how much is printed, so it must not exceed the
        // size of r.Code.
        const std::string_view code(r.Code.data(), static_cast<size_t>(r.ByteCount));
        if (code.empty()) return;
        out_ += "    Code {\n";
        auto namer = [this](Ref ref, int value) { return labels_.Name(ref, value); };
        size_t pos = 0;
        while (pos < code.size()) {
            const int length = InstructionLength(kind, static_cast<uint8_t>(code[pos]));
            // Once a length is unknown, the start of the next instruction is unknown too, so
            // everything left goes into one BYTES line. With 5 bytes, `pos` at 3 and a length of
            // 4, the end would be 7, so bytes 3 and 4 are written this way.
            if (length == 0 || pos + static_cast<size_t>(length) > code.size()) {
                // A last instruction cut short (or bytes no opcode explains) are kept as bytes.
                std::string bytes = "        BYTES";
                for (; pos < code.size(); ++pos) bytes += " " + std::to_string(static_cast<uint8_t>(code[pos]));
                out_ += bytes + "\n";
                break;
            }
            out_ += "        " + DisassembleInstruction(kind, code, static_cast<int>(pos), namer) + "\n";
            pos += static_cast<size_t>(length);
        }
        out_ += "    }\n";
    }

private:
    std::string Reference(Ref ref, int v) const {
        const std::string name = labels_.Name(ref, v);
        return name.empty() ? std::to_string(v) : name;
    }

    void Text(const std::string& v, const char* name) {
        if (IsTextTable(group_) && !inElement_) {
            out_ += pending_ + " " + QuoteSourceText(v) + "\n";
            return;
        }
        Value(name, v.empty(), QuoteSourceText(v));
    }

    void Value(const char* name, bool isDefault, const std::string& value) {
        if (inElement_) {
            // Elements are one line; unnamed values are positional.
            if (name[0] == '\0')
                element_ += " " + value;
            else if (!isDefault)
                element_ += std::string(" ") + name + "=" + value;
            return;
        }
        if (isDefault) return;
        out_ += std::string("    ") + name + " " + value + "\n";
    }

    const WorldLabels& labels_;
    std::string onlyTable_;
    int onlyRecord_ = -1;
    bool skipping_ = false;
    std::string saved_;
    std::map<std::string, std::string> files_;
    std::string all_;
    std::string groupName_;
    std::string out_;
    int group_ = 0;
    std::string pending_;
    bool inElement_ = false;
    std::string element_;
};

}  // namespace

std::string PrintWorldSource() {
    const WorldLabels labels = WorldLabels::FromTables();
    SourcePrinter printer(labels);
    VisitWorld(printer);
    printer.Flush();
    return "# Kelvo world source\n" + printer.all();
}

std::vector<WorldSourceFile> PrintWorldSourceFiles() {
    const WorldLabels labels = WorldLabels::FromTables();
    SourcePrinter printer(labels);
    VisitWorld(printer);
    printer.Flush();
    std::vector<WorldSourceFile> files;
    // The map yields the files in name order, not walk order. That does no harm to references,
    // since the compiler collects the labels of all files first.
    for (const auto& [name, text] : printer.files()) files.push_back({name, "# Kelvo world source\n" + text});
    return files;
}

std::string PrintWorldSourceRecords(const std::string& table, int record) {
    const WorldLabels labels = WorldLabels::FromTables();
    SourcePrinter printer(labels);
    // The filter has to be set before the walk. It also suppresses the group heading lines, so the
    // dump holds just the chosen records.
    printer.Only(table, record);
    VisitWorld(printer);
    printer.Flush();
    return printer.all();
}

}  // namespace kelvo
