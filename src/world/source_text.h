// Lexical pieces of the world source: tokens of one line, quoting of texts and
// numbers written so that they read back to the same value.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

struct SourceToken {
    enum Kind { Word, Number, String, Equals, LeftBrace, RightBrace };
    Kind kind;
    std::string text;  // a string token holds its unescaped text
};

// Splits a line into tokens; "#" outside a string starts a comment. Returns
// false with `error` set on an unterminated string or a bad escape.
bool TokenizeSourceLine(std::string_view line, std::vector<SourceToken>& tokens, std::string& error);

// A text in double quotes; backslash, quote and bytes outside printable ASCII
// are escaped (\\, \", \xHH).
std::string QuoteSourceText(std::string_view text);

// The shortest decimal form that reads back to exactly this float (nan, -nan,
// inf and -0 included).
std::string FormatSourceFloat(float value);
// Integers as integers; other values with up to three decimals, trailing zeros dropped.
std::string FormatSourceNumber(bool integer, double value);

// Whole-token number parse (decimal, optional sign, fraction, exponent, nan, inf).
bool ParseSourceNumber(const std::string& text, double& value);

}  // namespace kelvo
