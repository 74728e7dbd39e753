/*
 * Turns environment variables into text or range-checked numbers. EnvWholeNumber reads through
 * EnvText, parses with ParseWholeNumber, and reports on standard error only when text was present
 * but refused.
 */
#include "host/env_values.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace kelvo::win {

const char* EnvText(const char* name) {
    const char* text = std::getenv(name);
    return (text && *text) ? text : nullptr;
}

std::optional<std::uint64_t> ParseWholeNumber(const char* text, std::uint64_t min, std::uint64_t max) {
    if (!text || !*text) return std::nullopt;
    std::uint64_t value = 0;
    for (const char* p = text; *p; ++p) {
        if (*p < '0' || *p > '9') return std::nullopt;
        const std::uint64_t digit = static_cast<std::uint64_t>(*p - '0');
        // With max 255 and value 25, digit 5 gives (255 - 5) / 10 = 25 and is taken, while digit 6
        // gives 24 and is refused before value changes.
        if (value > (max - digit) / 10) return std::nullopt;  // would pass max (and never overflows)
        value = value * 10 + digit;
    }
    if (value < min) return std::nullopt;
    return value;
}

void ReportMalformedEnv(const char* name, const char* value, const char* expected, const char* fallbackNote) {
    // Outside text goes through fputs only, never into a format string.
    std::string line = std::string(name) + ": '" + value + "' is not " + expected + "; using " + fallbackNote + "\n";
    std::fputs(line.c_str(), stderr);
}

std::optional<std::uint64_t> EnvWholeNumber(const char* name, std::uint64_t min, std::uint64_t max,
                                            const char* expected, const char* fallbackNote) {
    const char* text = EnvText(name);
    // Unset and empty variables give nullopt silently; a malformed one gives the same result, so
    // only the report tells them apart.
    if (!text) return std::nullopt;
    std::optional<std::uint64_t> value = ParseWholeNumber(text, min, max);
    if (!value) ReportMalformedEnv(name, text, expected, fallbackNote);
    return value;
}

}  // namespace kelvo::win
