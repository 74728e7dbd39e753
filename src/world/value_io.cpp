/*
 * Turns value lines into numbers and back, and shifts text bytes by a repeating key. Parsing never
 * reports a failure: odd input yields 0, a saturated number or the leading part that could be
 * read. ParseSmallValue is built on ParseIntValue and so shares its blank, sign and clamp rules.
 */
#include "world/value_io.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace kelvo {

void ScrambleText(std::string& text) {
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>(static_cast<uint8_t>(text[i]) + TextKey[i % TextKey.size()]);
}

// Wrapping modulo 256 makes this undo ScrambleText: at position 0, 0x41 + 0xF5 gives 0x36, and
// 0x36 - 0xF5 gives 0x41 again.
void DescrambleText(std::string& text) {
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>(static_cast<uint8_t>(text[i]) - TextKey[i % TextKey.size()]);
}

bool ScramblesCleanly(std::string_view text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const uint8_t scrambled = static_cast<uint8_t>(static_cast<uint8_t>(text[i]) + TextKey[i % TextKey.size()]);
        if (scrambled == 0 || scrambled == '\r' || scrambled == '\n') return false;
    }
    return true;
}

int ParseIntValue(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Clamping at each digit keeps value * 10 from overflowing on long input. The limit is
        // INT_MAX + 1 so that -2147483648 is still reachable.
        if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    return static_cast<int>(value);
}

int8_t ParseSmallValue(std::string_view text) {
    // 200 keeps the bits 0xC8 and becomes -56.
    return static_cast<int8_t>(static_cast<uint8_t>(static_cast<unsigned>(ParseIntValue(text)) & 0xFFu));
}

float ParseFloatValue(std::string_view text) {
    // strtod needs a terminated string; value lines are short.
    char buffer[300];
    // Text beyond 299 characters is cut, leaving room for the terminator.
    const size_t n = text.size() < sizeof buffer - 1 ? text.size() : sizeof buffer - 1;
    text.copy(buffer, n);
    buffer[n] = '\0';
    return static_cast<float>(std::strtod(buffer, nullptr));
}

std::string FormatIntValue(int value) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%d", value);
    return buffer;
}

std::string FormatFloatValue(float value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%f", static_cast<double>(value));
    return buffer;
}

}  // namespace kelvo
