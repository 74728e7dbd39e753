/*
 * Turns source lines into tokens, and values into text that reads back through the same code. The
 * tokenizer goes through a line once, picks the token kind from the first character and asks
 * ParseSourceNumber whether a bare token is a number. QuoteSourceText writes the escapes that the
 * tokenizer undoes, so the two must change together. No state is kept between calls.
 */
#include "world/source_text.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kelvo {
namespace {

bool WordStart(char ch) {
    // The cast is needed because isalpha is undefined for negative char values.
    return std::isalpha(static_cast<unsigned char>(ch)) || ch == '_';
}
bool WordChar(char ch) {
    return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_';
}

int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

}  // namespace

bool TokenizeSourceLine(std::string_view line, std::vector<SourceToken>& tokens, std::string& error) {
    tokens.clear();
    size_t i = 0;
    while (i < line.size()) {
        const char ch = line[i];
        if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') {
            ++i;
        } else if (ch == '#') {
            break;
        } else if (ch == '=') {
            tokens.push_back({SourceToken::Equals, "="});
            ++i;
        } else if (ch == '{') {
            tokens.push_back({SourceToken::LeftBrace, "{"});
            ++i;
        } else if (ch == '}') {
            tokens.push_back({SourceToken::RightBrace, "}"});
            ++i;
        } else if (ch == '"') {
            std::string text;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c != '\\') {
                    text += c;
                    continue;
                }
                // A backslash as the last character leaves the text open, so it is reported as not
                // closed.
                if (i >= line.size()) break;
                const char e = line[i++];
                if (e == '\\' || e == '"') {
                    text += e;
                } else if (e == 'x' && i + 1 < line.size() && HexDigit(line[i]) >= 0 && HexDigit(line[i + 1]) >= 0) {
                    // Exactly two digits are taken: \x4A becomes 4 * 16 + 10 = 74, and a third
                    // digit is ordinary text.
                    text += static_cast<char>(HexDigit(line[i]) * 16 + HexDigit(line[i + 1]));
                    i += 2;
                } else {
                    error = std::string("bad escape '\\") + e + "' in a text";
                    return false;
                }
            }
            if (!closed) {
                error = "a text is not closed with '\"'";
                return false;
            }
            tokens.push_back({SourceToken::String, text});
        } else {
            // A word or a number: everything up to a blank, '=', a brace, a quote or a comment.
            size_t end = i;
            while (end < line.size() && !std::strchr(" \t\r\n={}\"#", line[end])) ++end;
            // strchr also matches its own terminating zero, so a zero byte ends the token. When it
            // comes first the text is empty and is refused below, which keeps the loop from
            // standing still.
            std::string text(line.substr(i, end - i));
            i = end;
            bool word = WordStart(text[0]);
            for (char c : text) word = word && WordChar(c);
            double unused;
            // "nan" and "inf" consist of name characters but parse as numbers, so they never
            // become Word tokens.
            if (word && !ParseSourceNumber(text, unused)) {
                tokens.push_back({SourceToken::Word, text});
            } else if (ParseSourceNumber(text, unused)) {
                tokens.push_back({SourceToken::Number, text});
            } else {
                error = "'" + text + "' is neither a name nor a number";
                return false;
            }
        }
    }
    return true;
}

std::string QuoteSourceText(std::string_view text) {
    std::string quoted = "\"";
    for (char ch : text) {
        const unsigned char u = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            quoted += '\\';
            quoted += ch;
        } else if (u < 32 || u >= 127) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02X", u);
            quoted += buffer;
        } else {
            quoted += ch;
        }
    }
    return quoted + "\"";
}

std::string FormatSourceFloat(float value) {
    // NaN is written by hand because its bits need not survive the round trip compared below.
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    char buffer[64];
    // Nine significant digits identify any float, so the loop ends with an exact form. 16777216
    // reads back as 16777200 from 6 digits and 16777220 from 7, and is right with 8.
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        const float back = static_cast<float>(std::strtod(buffer, nullptr));
        // Comparing bits rather than values keeps -0 apart from 0.
        if (std::memcmp(&back, &value, sizeof value) == 0) break;
    }
    return buffer;
}

std::string FormatSourceNumber(bool integer, double value) {
    char buffer[64];
    if (integer) {
        std::snprintf(buffer, sizeof buffer, "%d", static_cast<int>(value));
        return buffer;
    }
    // 2.5 goes from "2.500" to "2.5" and 100 from "100.000" to "100", as the point stops the
    // removal of zeros. -0.0001 shrinks to "-0" and is returned as "-0.0".
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text == "-0" ? "-0.0" : text;
}

bool ParseSourceNumber(const std::string& text, double& value) {
    if (text.empty()) return false;
    const char* start = text.c_str();
    const char* digits = start + (start[0] == '-' || start[0] == '+');
    // Hex floats are not part of the source.
    if (digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) return false;
    // strtod alone would also take leading blanks and other spellings such as "infinity"; only a
    // digit, a point or exactly "nan" or "inf" may follow the sign.
    if (!std::isdigit(static_cast<unsigned char>(digits[0])) && digits[0] != '.' && std::strcmp(digits, "nan") != 0 &&
        std::strcmp(digits, "inf") != 0)
        return false;
    char* end = nullptr;
    value = std::strtod(start, &end);
    // The whole token must be used up: "1.5x" stops at the x and fails, though `value` has been
    // written by then.
    return end && *end == '\0';
}

}  // namespace kelvo
