// The value encoding of the game data file: how one value line is parsed and
// written, and the text scrambling of X strings.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelvo {

// Added to each character of a scrambled text, position k using TextKey[k % 9].
// Every value is 256 - m with m in 1..18 (m != 9), so the plain characters that
// would scramble to 0, LF or CR are the control characters m, 10 + m and 13 + m:
// printable text (ASCII, Latin-1 or UTF-8) and tabs never produce them.
inline constexpr std::array<uint8_t, 9> TextKey = {0xF5, 0xFB, 0xF1, 0xFD, 0xF4, 0xFA, 0xEF, 0xFE, 0xF9};

void ScrambleText(std::string& text);
void DescrambleText(std::string& text);

// True when the scrambled form of `text` holds no zero byte, CR or LF.
bool ScramblesCleanly(std::string_view text);

// Integer parse of a value line: leading blanks skipped, optional sign, decimal
// digits, stopping at the first other character; no digits gives 0. Values out
// of the int range saturate.
int ParseIntValue(std::string_view text);
// Small integer: parsed as an integer, low 8 bits kept as a signed byte.
int8_t ParseSmallValue(std::string_view text);
// Float parse: decimal floating-point text; nothing parseable gives 0.0.
float ParseFloatValue(std::string_view text);

// "%d" and "%f" (six decimals), without the line end.
std::string FormatIntValue(int value);
std::string FormatFloatValue(float value);

}  // namespace kelvo
