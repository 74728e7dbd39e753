// UTF-8 text to the one-byte characters the window procedure takes.
#pragma once
#include <string>

namespace kelvo::win {

// Decodes UTF-8 and keeps the characters 1..255 (Latin-1), one byte each.
// Characters above 255 and malformed sequences are dropped.
std::string Utf8ToLatin1(const char* text);

}  // namespace kelvo::win
