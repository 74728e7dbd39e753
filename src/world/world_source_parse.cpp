// The world source compiler. Source files are split into record blocks first,
// so that labels and names are known before any reference is resolved; then
// the world layout is walked with a visitor that takes each field from its
// block. Fields left out are zero; counts follow from the elements given.
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "world/game_data.h"
#include "world/script_assembly.h"
#include "world/source_text.h"
#include "world/world_layout.h"
#include "world/world_source.h"

namespace kelvo {
namespace {

// Position used in messages. `file` points at the name inside the caller's WorldSourceFile, so the
// source files must outlive the blocks built from them; CompileWorldSource holds both for the
// whole walk.
struct Where {
    const std::string* file = nullptr;
    int line = 0;
    // A default Where has no file and prints as "?:0"; Fail gives that when no record block is
    // open.
    std::string Text() const { return (file ? *file : std::string("?")) + ":" + std::to_string(line); }
};

// One "Key values..." line of a block, or a Code block's instruction lines.
struct Entry {
    Where where;
    // Tokens after the key: a line `Key 5 x=3` is stored as 5, x, = and 3.
    std::vector<SourceToken> values;
    std::vector<std::pair<Where, std::string>> lines;  // Code only
};

// One record as written, before its fields are interpreted. A key may stand on several lines: each
// line adds an Entry, and their order is the element order that SourceReader counts from 1.
// Whether a repeated key is allowed is decided later, by the method that reads it.
struct Block {
    Where where;
    std::string table;
    int number = -1;
    std::string label;
    bool hasText = false;  // a one-line text record
    std::string text;
    std::map<std::string, std::vector<Entry>> entries;
    std::vector<std::string> order;  // keys in order of appearance, for messages
};

// Tables whose records carry no number, and tables numbered from 0.
bool SingleBlockTable(const std::string& table) {
    // StartBlock gives these number 1, so a second block of the same table is caught as a
    // duplicate of record 1.
    return table == "Header" || table == "Hunt";
}
bool ZeroBasedTable(const std::string& table) {
    // TableCount starts its gap check at 0 for these tables and at 1 for the others.
    return table == "RndGotoList" || table == "ObjectList";
}

// Names accepted at the start of a block. StartBlock refuses a name that is missing here before
// the layout walk begins, so a new table has to be added here as well as to the layout.
const std::set<std::string>& KnownTables() {
    static const std::set<std::string> tables = {
        "ObjectName",  "FileName",     "Header",   "Room",          "Object",         "AreaBox",      "BkgSprite",
        "Actor",       "CamTrigger",   "Model",    "SpeechLine",    "Condition",      "SceneScript",  "SceneTrigger",
        "ActionScene", "Light",        "GameVar",  "Exclusion",     "Sound",          "ObjectScene",  "OmniLight",
        "Music",       "WalkEffect",   "MatSound", "RoomMatSounds", "MaterialScript", "ObjectScript", "RndGotoList",
        "SpeechGroup", "TextColor",    "LookTo",   "ObjectList",    "RoomSoundFiles", "Group37",      "Group38",
        "Group39",     "Group40",      "Group41",  "Hunt",          "HuntCrystal",    "VisZone",      "VisGroup",
        "Activity",    "RunTimeEvent", "AnimName"};
    return tables;
}

// Sorts lines into blocks without judging field names or values, which SourceReader does later.
// `blocks` gathers over repeated Split calls, so a record defined in two files is reported as a
// duplicate.
class BlockSplitter {
public:
    explicit BlockSplitter(std::vector<std::string>& errors) : errors_(errors) {}

    // A small state machine: `block` is the open record, `code` the open Code list inside it, and
    // with both null a header line is expected. `code` is tested first because its closing brace
    // ends the Code list and not the record. Both start at null for each file, so a block cannot
    // run on into the next one.
    void Split(const WorldSourceFile& file) {
        Block* block = nullptr;
        Entry* code = nullptr;
        int lineNumber = 0;
        size_t pos = 0;
        // With `<=`, what follows the last newline counts as a line even if empty. When no newline
        // is left, `pos` becomes one more than the text size, which ends the loop.
        while (pos <= file.text.size()) {
            size_t end = file.text.find('\n', pos);
            if (end == std::string::npos) end = file.text.size();
            const std::string_view line(file.text.data() + pos, end - pos);
            pos = end + 1;
            ++lineNumber;
            const Where where{&file.name, lineNumber};
            std::vector<SourceToken> tokens;
            std::string error;
            // A bad line is reported and dropped while the open block stays open, so the lines
            // after it are still checked.
            if (!TokenizeSourceLine(line, tokens, error)) {
                Error(where, error);
                continue;
            }
            if (tokens.empty()) continue;
            // The raw line is kept because it can be assembled only once the labels are known; the
            // tokens serve here just to find the closing brace.
            if (code) {
                if (tokens.size() == 1 && tokens[0].kind == SourceToken::RightBrace)
                    code = nullptr;
                else
                    code->lines.push_back({where, std::string(line)});
                continue;
            }
            if (block) {
                if (tokens.size() == 1 && tokens[0].kind == SourceToken::RightBrace) {
                    block = nullptr;
                } else if (tokens[0].kind != SourceToken::Word) {
                    Error(where, "a field line starts with the field's name");
                } else if (tokens[0].text == "Code" && tokens.size() == 2 && tokens[1].kind == SourceToken::LeftBrace) {
                    // The second list is still stored, so that its lines are taken as code and not
                    // as fields. The report alone makes the compile fail.
                    if (block->entries.count("Code")) Error(where, "a second Code block");
                    block->entries["Code"].push_back({where, {}, {}});
                    block->order.push_back("Code");
                    // This pointer stays valid while the list is open, since no entry is added to
                    // the block until `code` is null again.
                    code = &block->entries["Code"].back();
                } else {
                    Entry entry{where, std::vector<SourceToken>(tokens.begin() + 1, tokens.end()), {}};
                    // The test must come before the next statement, whose operator[] creates the
                    // map entry; otherwise no key would look new.
                    if (!block->entries.count(tokens[0].text)) block->order.push_back(tokens[0].text);
                    block->entries[tokens[0].text].push_back(std::move(entry));
                }
                continue;
            }
            block = StartBlock(where, tokens);
        }
        if (code) Error(code->where, "a Code block is not closed with '}'");
        if (block) Error(block->where, "a " + block->table + " block is not closed with '}'");
    }

    // Table name, then record number, then block. The number order lets TableCount check for gaps
    // in one pass, and map nodes do not move, so pointers to blocks survive later insertions.
    std::map<std::string, std::map<int, Block>> blocks;

private:
    // Reads a header such as `Room 3 hall {` as table Room, number 3 and label hall. A text record
    // such as `FileName 7 "a"` is complete on its line, so it returns null just as an error does,
    // and Split expects another header next.
    Block* StartBlock(const Where& where, const std::vector<SourceToken>& tokens) {
        if (tokens[0].kind != SourceToken::Word || !KnownTables().count(tokens[0].text)) {
            Error(where, "'" + tokens[0].text + "' is not a table name");
            return nullptr;
        }
        Block block;
        block.where = where;
        block.table = tokens[0].text;
        size_t t = 1;
        if (SingleBlockTable(block.table)) {
            block.number = 1;
        } else {
            double number = 0;
            // The bound check has to precede tokens[t], and the 1e7 ceiling keeps the later cast
            // to int in range. A number such as 2.5 fails because its floor is 2.
            if (t >= tokens.size() || tokens[t].kind != SourceToken::Number ||
                !ParseSourceNumber(tokens[t].text, number) || number != std::floor(number) || number < 0 ||
                number > 1e7) {
                Error(where, block.table + " needs its record number");
                return nullptr;
            }
            block.number = static_cast<int>(number);
            ++t;
        }
        if (t < tokens.size() && tokens[t].kind == SourceToken::Word) block.label = tokens[t++].text;
        bool opens = false;
        if (t < tokens.size() && tokens[t].kind == SourceToken::String) {
            block.hasText = true;
            block.text = tokens[t++].text;
        } else if (t < tokens.size() && tokens[t].kind == SourceToken::LeftBrace) {
            opens = true;
            ++t;
        }
        // Leftover tokens make the header invalid: in `Room 3 hall extra {`, `t` stops at 3 of 5
        // tokens.
        if (t != tokens.size() || (!opens && !block.hasText)) {
            Error(where,
                  "expected '" + block.table + " <number> [label] {' or '" + block.table + " <number> \"text\"'");
            return nullptr;
        }
        auto& table = blocks[block.table];
        if (table.count(block.number)) {
            Error(where, block.table + " " + std::to_string(block.number) + " is defined twice (first at " +
                             table[block.number].where.Text() + ")");
            return nullptr;
        }
        // The block is stored before its address is taken, because Split goes on filling the
        // stored one after the local one is gone.
        Block& stored = table[block.number] = std::move(block);
        return opens ? &stored : nullptr;
    }

    void Error(const Where& where, const std::string& text) { errors_.push_back(where.Text() + ": " + text); }
    std::vector<std::string>& errors_;
};

// Visitor that fills the tables from the blocks. Calls must be nested: BeginGroup, BeginRecord,
// the fields, EndRecord; for lists, Count and then BeginElement, the element's fields, EndElement.
// `used_` and `elementUsed_` collect the names the layout asks for, so that names in the source
// which nothing asked for can be reported at the end.
class SourceReader {
public:
    static constexpr bool kReads = true;

    // Labels are gathered from all blocks up front, so a reference may point to a later record or
    // file. Each table has its own labels. On a duplicate, emplace keeps the lower-numbered
    // record, since the records are visited in number order.
    SourceReader(std::map<std::string, std::map<int, Block>>& blocks, std::vector<std::string>& errors)
        : blocks_(blocks), errors_(errors) {
        for (auto& [table, records] : blocks_) {
            for (auto& [number, block] : records) {
                if (block.label.empty()) continue;
                auto [it, fresh] = labels_[table].emplace(block.label, number);
                if (!fresh)
                    Error(block.where,
                          "label '" + block.label + "' is already " + table + " " + std::to_string(it->second));
                (void)it;
            }
        }
    }

    // Stays true after errors, so one run can report many problems; CompileWorldSource judges
    // success by whether `errors` has grown.
    bool ok() const { return true; }
    void Fail(const std::string& text) { Error(block_ ? block_->where : Where{}, text); }

    void BeginGroup(int, const char* name) { table_ = name; }
    // Derives the count from the blocks and demands gapless numbers. With records 1, 2 and 4, the
    // loop expects 3 when it meets 4, reports it and sets the count to 0.
    void TableCount(int& n, int cap) {
        auto& records = blocks_[table_];
        n = static_cast<int>(records.size());
        const int first = ZeroBasedTable(table_) ? 0 : 1;
        int expected = first;
        for (auto& [number, block] : records) {
            if (number != expected) {
                Error(block.where, table_ + " " + std::to_string(number) +
                                       " breaks the numbering: records are numbered " + std::to_string(first) + ", " +
                                       std::to_string(first + 1) + ", ... without gaps (expected " +
                                       std::to_string(expected) + ")");
                n = 0;
                return;
            }
            ++expected;
        }
        // `n > cap` with a cap of 0 or more means there is at least one record, so rbegin() is
        // valid. A negative cap means no limit.
        if (cap >= 0 && n > cap) {
            Error(records.rbegin()->second.where,
                  std::to_string(n) + " " + table_ + " records are more than the capacity " + std::to_string(cap));
            n = cap;
        }
    }
    // A missing record is not an error here: `block_` becomes null, after which Count gives 0 and
    // Take finds no token.
    void BeginRecord(const char* table, int i) {
        auto& records = blocks_[table];
        const auto it = records.find(i);
        block_ = it == records.end() ? nullptr : &it->second;
        used_.clear();
        if (!block_) return;
        // Fixed tables without a count (TextColor, per-room lists) take the records that fit.
        if (block_->hasText !=
            (table_ == "ObjectName" || table_ == "FileName" || table_ == "AnimName" || table_ == "Group41"))
            Error(block_->where,
                  table_ + (block_->hasText ? " records are blocks, not one text"
                                            : " records are one text: " + table_ + " <number> \"text\""));
    }
    void EndRecord() {
        if (block_) {
            // Walks `order` to report unknown fields in the order they were written. A method that
            // reads a block field must add its name to `used_`, or the field is reported here as
            // unknown.
            for (const std::string& key : block_->order)
                if (!used_.count(key))
                    Error(block_->entries[key].front().where, table_ + " has no field '" + key + "'");
        }
        block_ = nullptr;
    }
    // The source states no element count: it is the number of lines with this key. With a cap of 4
    // and 6 lines, at(4) is the fifth line, the first one too many, and the message points there.
    void Count(int& n, const char* name, int cap) {
        used_.insert(name);
        const std::vector<Entry>* list = Entries(name);
        n = list ? static_cast<int>(list->size()) : 0;
        if (cap >= 0 && n > cap) {
            Error(list->at(static_cast<size_t>(cap)).where,
                  std::to_string(n) + " " + name + " entries are more than the capacity " + std::to_string(cap));
            n = cap;
        }
    }
    // Elements are numbered from 1, so i = 1 takes the first line with this key.
    void BeginElement(const char* name, int i) {
        const std::vector<Entry>* list = Entries(name);
        element_ =
            list && i >= 1 && i <= static_cast<int>(list->size()) ? &(*list)[static_cast<size_t>(i - 1)] : nullptr;
        elementUsed_.clear();
        positional_ = 0;
    }
    // Reports what the layout did not take. For `5 x=3` with one positional value read, token 0 is
    // below `positional_` and accepted, then x, = and 3 are checked as one named field and skipped
    // together. Positional values must stand before named ones, because Take counts them from the
    // first token.
    void EndElement() {
        if (element_) {
            const std::vector<SourceToken>& v = element_->values;
            for (size_t t = 0; t < v.size(); ++t) {
                if (t + 1 < v.size() && v[t].kind == SourceToken::Word && v[t + 1].kind == SourceToken::Equals) {
                    if (t + 2 >= v.size() || v[t + 2].kind == SourceToken::Equals)
                        Error(element_->where, "'" + v[t].text + "=' needs a value");
                    else if (!elementUsed_.count(v[t].text))
                        Error(element_->where, "no element field '" + v[t].text + "'");
                    t += 2;
                } else if (static_cast<int>(t) >= positional_) {
                    Error(element_->where, "unexpected value '" + v[t].text + "'");
                }
            }
        }
        element_ = nullptr;
    }

    // A field left out, or one with a bad value, leaves `v` as ClearHabiData left it. The lower
    // limit is written as a subtraction because 2147483648 does not fit an int literal.
    void I(int& v, const char* name, Ref ref) {
        const SourceToken* token = Take(name);
        if (token) Integer(*token, ref, v, -2147483647 - 1, 2147483647);
    }
    // Goes through an int because Integer writes one; `v` is assigned only on success, so a number
    // such as 200 is reported and changes nothing.
    void C(int8_t& v, const char* name, Ref ref) {
        const SourceToken* token = Take(name);
        int value = 0;
        if (token && Integer(*token, ref, value, -128, 127)) v = static_cast<int8_t>(value);
    }
    void B(bool& v, const char* name) {
        const SourceToken* token = Take(name);
        int value = 0;
        if (token && Integer(*token, Ref::None, value, 0, 1)) v = value != 0;
    }
    void F(float& v, const char* name) {
        const SourceToken* token = Take(name);
        if (token) Real(*token, v);
    }
    void Q(QuadCorners& q, const char* name) {
        if (element_ || !block_) return;
        used_.insert(name);
        const Entry* entry = Single(name);
        if (!entry) return;
        if (entry->values.size() != q.size()) {
            Error(entry->where, std::string(name) + " needs 8 numbers: x1 z1 x2 z2 x3 z3 x4 z4");
            return;
        }
        // The entry is passed along because this method does not use Take, so `current_` is not
        // set to this line and At() could not point to it.
        for (size_t k = 0; k < q.size(); ++k) Real(entry->values[k], q[k], entry);
    }
    void S(std::string& v, const char* name, int cap) { Text(v, name, cap); }
    void X(std::string& v, const char* name, int cap) { Text(v, name, cap); }

    // Rebuilds the script from its source lines. ByteCount is set last, from the assembled bytes,
    // so the two agree; a record without a Code block gets an empty script and 0.
    void Code(ScriptRecord& r, bool sceneScript) {
        used_.insert("Code");
        const std::vector<Entry>* list = Entries("Code");
        r.Code.clear();
        if (list) {
            const ScriptKind kind = sceneScript ? ScriptKind::Scene : ScriptKind::Object;
            for (const auto& [where, line] : list->front().lines) AssembleLine(kind, where, line, r.Code);
        }
        r.ByteCount = static_cast<int>(r.Code.size());
    }

private:
    const std::vector<Entry>* Entries(const std::string& name) const {
        if (!block_) return nullptr;
        const auto it = block_->entries.find(name);
        return it == block_->entries.end() ? nullptr : &it->second;
    }

    // A repeated field is reported, but its first value is still returned so that the value gets
    // checked too.
    const Entry* Single(const std::string& name) {
        const std::vector<Entry>* list = Entries(name);
        if (!list) return nullptr;
        if (list->size() > 1) Error((*list)[1].where, "field '" + name + "' is given twice");
        return &list->front();
    }

    // The value token of a field, in a block or in an element.
    const SourceToken* Take(const char* name) {
        // Inside an element, an empty name means the next positional value, which must be present.
        // A named value is optional: it is searched for as word, equals sign, value, and null
        // tells the caller to keep the default.
        if (element_) {
            const std::vector<SourceToken>& v = element_->values;
            if (name[0] == '\0') {
                if (positional_ < static_cast<int>(v.size())) return &v[static_cast<size_t>(positional_++)];
                Error(element_->where, "a value is missing");
                return nullptr;
            }
            elementUsed_.insert(name);
            for (size_t t = 0; t + 2 < v.size(); ++t)
                if (v[t].kind == SourceToken::Word && v[t].text == name && v[t + 1].kind == SourceToken::Equals)
                    return &v[t + 2];
            return nullptr;
        }
        if (!block_) return nullptr;
        used_.insert(name);
        const Entry* entry = Single(name);
        if (!entry) return nullptr;
        if (entry->values.size() != 1) {
            Error(entry->where, "field '" + std::string(name) + "' takes one value");
            return nullptr;
        }
        // Remembered so that At() can point a message about the value to this line and not to the
        // block header.
        current_ = entry;
        return &entry->values[0];
    }

    Where At() const {
        return element_ ? element_->where : current_ ? current_->where : block_ ? block_->where : Where{};
    }

    // Accepts a number, or a label or text when the field refers to a table. A double holds 32-bit
    // integers exactly, so the range tests do not round; 2.5 is refused because it differs from
    // its floor.
    bool Integer(const SourceToken& token, Ref ref, int& v, long long low, long long high) {
        double number = 0;
        if (token.kind == SourceToken::Number && ParseSourceNumber(token.text, number)) {
            if (number != std::floor(number) || number < static_cast<double>(low) ||
                number > static_cast<double>(high)) {
                Error(At(), "'" + token.text + "' is not a whole number in " + std::to_string(low) + ".." +
                                std::to_string(high));
                return false;
            }
            v = static_cast<int>(number);
            return true;
        }
        std::string error;
        if (ref != Ref::None && (token.kind == SourceToken::Word || token.kind == SourceToken::String) &&
            Resolve(ref, token.text, token.kind == SourceToken::String, v, error))
            return true;
        // `error` is still empty when no lookup was tried, for example for a word in a field with
        // Ref::None.
        Error(At(), error.empty() ? "'" + token.text + "' is not a number" : error);
        return false;
    }

    bool Real(const SourceToken& token, float& v, const Entry* entry = nullptr) {
        double number = 0;
        if (token.kind != SourceToken::Number || !ParseSourceNumber(token.text, number)) {
            Error(entry ? entry->where : At(), "'" + token.text + "' is not a number");
            return false;
        }
        v = static_cast<float>(number);
        return true;
    }

    // Text records have no field name in the source, so they take the block's text directly; other
    // fields go through Take and must be quoted.
    void Text(std::string& v, const char* name, int cap) {
        if (!element_ && block_ && block_->hasText) {
            v = block_->text;
        } else {
            const SourceToken* token = Take(name);
            if (!token) return;
            if (token->kind != SourceToken::String) {
                Error(At(), "field '" + std::string(name) + "' takes a text in double quotes");
                return;
            }
            v = token->text;
        }
        // The smaller of the field's own cap and C_LINETEXTMAX applies. Longer text is reported,
        // not cut.
        const size_t limit = static_cast<size_t>(cap < C_LINETEXTMAX ? cap : C_LINETEXTMAX);
        if (v.size() > limit)
            Error(At(), "text of " + std::to_string(v.size()) + " characters is longer than " + std::to_string(limit));
    }

    // Turns a label or a quoted text into a record number. A text is compared with the string
    // table's records in number order, so if two hold the same text the lower number wins.
    bool Resolve(Ref ref, const std::string& token, bool quoted, int& v, std::string& error) {
        const std::string table = RefTableName(ref);
        if (quoted) {
            // Texts name entries of the string tables.
            if (ref == Ref::FileName || ref == Ref::AnimName || ref == Ref::ObjectName) {
                for (auto& [number, block] : blocks_[table]) {
                    if (block.hasText && block.text == token) {
                        v = number;
                        return true;
                    }
                }
                error = "no " + table + " is \"" + token + "\"";
                return false;
            }
            error = table + " is referred to by number or label, not by a text";
            return false;
        }
        const auto it = labels_[table].find(token);
        if (it != labels_[table].end()) {
            v = it->second;
            return true;
        }
        error = "no " + table + " is labelled '" + token + "'";
        return false;
    }

    void AssembleLine(ScriptKind kind, const Where& where, const std::string& line, std::string& code) {
        std::vector<SourceToken> tokens;
        std::string error;
        // BYTES is how the printer writes script bytes it cannot show as an instruction. `BYTES 65
        // 200` appends two bytes, with no opcode check.
        if (TokenizeSourceLine(line, tokens, error) && !tokens.empty() && tokens[0].kind == SourceToken::Word &&
            tokens[0].text == "BYTES") {
            for (size_t t = 1; t < tokens.size(); ++t) {
                double number = 0;
                if (tokens[t].kind != SourceToken::Number || !ParseSourceNumber(tokens[t].text, number) || number < 1 ||
                    number > 255 || number != std::floor(number)) {
                    Error(where, "BYTES takes byte values 1..255");
                    return;
                }
                code += static_cast<char>(static_cast<int>(number));
            }
            return;
        }
        auto resolve = [&](Ref ref, const std::string& token, int& value, std::string& why) {
            // A quoted operand is a text only for the string tables; otherwise raw characters.
            const bool isText = ref == Ref::FileName || ref == Ref::AnimName || ref == Ref::ObjectName;
            // The callback receives the operand without a flag for quotes, so the source line is
            // searched for the token between quotes.
            const bool quoted = line.find("\"" + token + "\"") != std::string::npos;
            return Resolve(ref, token, quoted && isText, value, why);
        };
        if (!AssembleInstruction(kind, line, resolve, code, error)) Error(where, error);
    }

    void Error(const Where& where, const std::string& text) { errors_.push_back(where.Text() + ": " + text); }

    std::map<std::string, std::map<int, Block>>& blocks_;
    std::vector<std::string>& errors_;
    std::map<std::string, std::map<std::string, int>> labels_;
    std::string table_;
    Block* block_ = nullptr;
    const Entry* current_ = nullptr;
    const Entry* element_ = nullptr;
    std::set<std::string> used_;
    std::set<std::string> elementUsed_;
    int positional_ = 0;
};

}  // namespace

bool CompileWorldSource(const std::vector<WorldSourceFile>& files, std::vector<std::string>& errors) {
    // The caller's list may already hold messages; only growth from here on counts as failure.
    const size_t before = errors.size();
    BlockSplitter splitter(errors);
    // All files are split before the reader is built, since its constructor collects the labels
    // from the finished blocks.
    for (const WorldSourceFile& file : files) splitter.Split(file);
    ClearHabiData();
    SourceReader reader(splitter.blocks, errors);
    VisitWorld(reader);
    // Records of the fixed tables beyond their place are not walked: report them.
    for (const auto& [number, block] : splitter.blocks["TextColor"])
        if (number < 1 || number > C_TEXTCOLORS)
            errors.push_back(block.where.Text() + ": TextColor records are numbered 1..20");
    // Runs after VisitWorld, so RoomMax is the value for the world just compiled and not for the
    // one it replaces.
    for (const char* table : {"RoomMatSounds", "RoomSoundFiles"})
        for (const auto& [number, block] : splitter.blocks[table])
            if (number < 1 || number > RoomMax)
                errors.push_back(block.where.Text() + ": " + table + " " + std::to_string(number) +
                                 " names no room (there are " + std::to_string(RoomMax) + ")");
    if (errors.size() != before) {
        // The walk has already written into the tables, so a failed compile has to clear them
        // again.
        ClearHabiData();
        return false;
    }
    return true;
}

}  // namespace kelvo
