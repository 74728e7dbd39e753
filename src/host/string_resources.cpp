/*
 * Looks up a fixed text by id and copies it, cut if needed, into the caller's buffer.
 */
#include "host/string_resources.h"

#include <algorithm>
#include <cstring>

namespace kelvo::win {

namespace {

const char* ResourceText(int id) {
    switch (id) {
        case IDS_TITLE:
            return "Kelvo";
        case IDS_CLASS:
            return "KELVO";
        default:
            return nullptr;
    }
}

}  // namespace

int LoadString(int id, char* buffer, int size) {
    if (!buffer || size <= 0) return 0;
    // An unknown id leaves an empty string, not the buffer's old contents.
    buffer[0] = '\0';
    const char* text = ResourceText(id);
    if (!text) return 0;
    // One byte is kept for the terminator: size 4 turns "Kelvo" into "Kel", length 3.
    const int length = static_cast<int>(std::min<std::size_t>(std::strlen(text), static_cast<std::size_t>(size - 1)));
    std::memcpy(buffer, text, static_cast<std::size_t>(length));
    buffer[length] = '\0';
    return length;
}

}  // namespace kelvo::win
