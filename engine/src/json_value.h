// A small JSON reader for the glTF loader: the JSON chunk of a .glb file is a
// few kilobytes of structure (node names, accessor offsets), so a plain tree of
// values is enough. Untrusted input: nesting is limited and every failure is a
// value, never an exception.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo::qx {

class JsonValue {
public:
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0.0;
    std::string text;
    std::vector<JsonValue> items;   // Array elements, or Object member values
    std::vector<std::string> keys;  // Object member names, one per item, in file order

    bool IsNumber() const { return kind == Kind::Number; }
    bool IsString() const { return kind == Kind::String; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsObject() const { return kind == Kind::Object; }

    // The member called key of an object; nullptr when absent or not an object.
    const JsonValue* Find(std::string_view key) const;

    // The member's number, or fallback when absent or not a number.
    double NumberOr(std::string_view key, double fallback) const;
    // The member's whole number, or fallback when absent, not a number or out of int range.
    int IntOr(std::string_view key, int fallback) const;
    // The member's text, or "" when absent or not a string.
    std::string TextOr(std::string_view key) const;
};

// Parses a whole JSON text; nullopt when it is not valid JSON (or nests deeper than 64 levels).
std::optional<JsonValue> ParseJson(std::string_view text);

}  // namespace kelvo::qx
