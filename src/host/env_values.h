// Reading the KELVO_* environment variables: a value that is set but malformed
// is reported on standard error with the form that was expected, and the
// caller falls back to its default.
#pragma once
#include <cstdint>
#include <optional>

namespace kelvo::win {

// The variable's text, or nullptr when it is unset or empty.
const char* EnvText(const char* name);

// A whole decimal number in [min, max] with nothing else around it (no sign, no spaces).
std::optional<std::uint64_t> ParseWholeNumber(const char* text, std::uint64_t min, std::uint64_t max);

// EnvText + ParseWholeNumber; a malformed value is reported as
// "<name>: '<value>' is not <expected>; using <fallbackNote>".
std::optional<std::uint64_t> EnvWholeNumber(const char* name, std::uint64_t min, std::uint64_t max,
                                            const char* expected, const char* fallbackNote);

// Writes "<name>: '<value>' is not <expected>; using <fallbackNote>" on standard error.
void ReportMalformedEnv(const char* name, const char* value, const char* expected, const char* fallbackNote);

}  // namespace kelvo::win
