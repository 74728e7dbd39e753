/*
 * Parses JSON text by recursive descent into a tree of JsonValue, and looks up object members with
 * fallbacks. ParseJson runs a Parser whose Document method reads one value and accepts it only
 * when nothing but blanks follows. Value chooses the parse method by the first character, and
 * Object and Array call it again for what they contain, one level deeper. The parse methods share
 * the cursor at_, which only moves forward; a false from one of them is passed up until Document
 * returns nullopt.
 */
#include "json_value.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace kelvo::qx {
namespace {

// Deep enough for any glTF file, shallow enough that hostile input cannot exhaust the stack.
constexpr int kMaxDepth = 64;

// Good for one Document call, as at_ is never set back to the start. A value passed as out may be
// half filled after a failure, so Document drops it.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::optional<JsonValue> Document() {
        JsonValue value;
        if (!Value(value, 0)) return std::nullopt;
        SkipSpace();
        if (at_ != text_.size()) return std::nullopt;
        return value;
    }

private:
    void SkipSpace() {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }

    // Blanks are skipped even when the character then does not match, so a failed call can still
    // move at_.
    bool Consume(char c) {
        SkipSpace();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    // A word cut short by the end of the text compares unequal. What follows the word is left to
    // the caller: "truex" matches here, then fails because x is neither a separator nor the end.
    bool Literal(std::string_view word) {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    bool Value(JsonValue& out, int depth) {
        // The outermost value has depth 0, so a value inside 64 containers is still read and one
        // inside 65 fails.
        if (depth > kMaxDepth) return false;
        SkipSpace();
        if (at_ >= text_.size()) return false;
        const char c = text_[at_];
        if (c == '{') return Object(out, depth);
        if (c == '[') return Array(out, depth);
        if (c == '"') {
            out.kind = JsonValue::Kind::String;
            return String(out.text);
        }
        if (c == 't' || c == 'f') {
            out.kind = JsonValue::Kind::Boolean;
            out.boolean = c == 't';
            return Literal(c == 't' ? "true" : "false");
        }
        if (c == 'n') {
            out.kind = JsonValue::Kind::Null;
            return Literal("null");
        }
        return Number(out);
    }

    bool Object(JsonValue& out, int depth) {
        out.kind = JsonValue::Kind::Object;
        ++at_;
        if (Consume('}')) return true;
        // A comma must be followed by another member: {"a":1,} fails because '}' is not an opening
        // quote.
        do {
            SkipSpace();
            std::string key;
            if (at_ >= text_.size() || text_[at_] != '"' || !String(key)) return false;
            if (!Consume(':')) return false;
            JsonValue member;
            if (!Value(member, depth + 1)) return false;
            // Both lists grow together, so one index finds a name and its value, as Find needs.
            // Duplicate names are all kept.
            out.keys.push_back(std::move(key));
            out.items.push_back(std::move(member));
        } while (Consume(','));
        return Consume('}');
    }

    bool Array(JsonValue& out, int depth) {
        out.kind = JsonValue::Kind::Array;
        ++at_;
        if (Consume(']')) return true;
        do {
            JsonValue item;
            if (!Value(item, depth + 1)) return false;
            out.items.push_back(std::move(item));
        } while (Consume(','));
        return Consume(']');
    }

    // Splits the code into groups of six bits behind a lead byte that tells the length: 0x20AC
    // becomes E2 82 AC.
    static void AppendUtf8(std::string& out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    // Takes exactly four digits of either case, each pushing the earlier ones up four bits: 00e9
    // gives 0xE9.
    bool Hex4(unsigned& code) {
        if (at_ + 4 > text_.size()) return false;
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = text_[at_++];
            code <<= 4;
            if (h >= '0' && h <= '9')
                code |= static_cast<unsigned>(h - '0');
            else if (h >= 'a' && h <= 'f')
                code |= static_cast<unsigned>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F')
                code |= static_cast<unsigned>(h - 'A' + 10);
            else
                return false;
        }
        return true;
    }

    // Expects at_ on the opening quote and leaves it after the closing one. Characters are
    // appended, so out must come in empty.
    bool String(std::string& out) {
        ++at_;  // opening quote
        while (at_ < text_.size()) {
            const char c = text_[at_++];
            if (c == '"') return true;
            // The cast matters where char is signed: without it UTF-8 bytes from 0x80 up would be
            // negative and rejected here.
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ >= text_.size()) return false;
            const char escaped = text_[at_++];
            switch (escaped) {
                case '"':
                case '\\':
                case '/':
                    out += escaped;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    unsigned code = 0;
                    if (!Hex4(code)) return false;
                    // A surrogate pair spells one character beyond the basic plane.
                    if (code >= 0xD800 && code < 0xDC00 && Literal("\\u")) {
                        unsigned low = 0;
                        if (!Hex4(low) || low < 0xDC00 || low >= 0xE000) return false;
                        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200
                        // = 0x1F600.
                        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                    }
                    AppendUtf8(out, code);
                    break;
                }
                default:
                    return false;
            }
        }
        return false;
    }

    // The shape is checked by hand because strtod alone would also take "+1", ".5", "0x10" or
    // "inf".
    bool Number(JsonValue& out) {
        const size_t start = at_;
        auto digits = [this] {
            const size_t from = at_;
            while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
            return at_ > from;
        };
        if (at_ < text_.size() && text_[at_] == '-') ++at_;
        if (!digits()) return false;
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            if (!digits()) return false;
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
            if (!digits()) return false;
        }
        // strtod needs a terminated string; the number is short.
        const std::string spelled(text_.substr(start, at_ - start));
        out.kind = JsonValue::Kind::Number;
        out.number = std::strtod(spelled.c_str(), nullptr);
        return true;
    }

    // Only a view: the caller's bytes must outlive the Parser.
    std::string_view text_;
    size_t at_ = 0;
};

}  // namespace

// Searches in file order, so the first of several equal names wins. The pointer leads into items
// and is valid only while that list is unchanged.
const JsonValue* JsonValue::Find(std::string_view key) const {
    if (kind != Kind::Object) return nullptr;
    for (size_t i = 0; i < keys.size(); ++i)
        if (keys[i] == key) return &items[i];
    return nullptr;
}

double JsonValue::NumberOr(std::string_view key, double fallback) const {
    const JsonValue* member = Find(key);
    return member && member->IsNumber() ? member->number : fallback;
}

int JsonValue::IntOr(std::string_view key, int fallback) const {
    const JsonValue* member = Find(key);
    if (!member || !member->IsNumber()) return fallback;
    const double value = member->number;
    // Tested before the cast, since converting an out-of-range double to int is undefined; 1e999,
    // read as infinity, ends up here. Written as a negated range so that NaN falls back too. A
    // fraction is cut off afterwards: 2.9 gives 2.
    if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())) return fallback;
    return static_cast<int>(value);
}

std::string JsonValue::TextOr(std::string_view key) const {
    const JsonValue* member = Find(key);
    return member && member->IsString() ? member->text : std::string();
}

std::optional<JsonValue> ParseJson(std::string_view text) {
    return Parser(text).Document();
}

}  // namespace kelvo::qx
