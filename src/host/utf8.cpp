#include "host/utf8.h"

namespace kelvo::win {

std::string Utf8ToLatin1(const char* text) {
    std::string out;
    if (!text) return out;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        const unsigned char lead = *p;
        int trailing = 0;
        unsigned long code = 0;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            trailing = 1;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            trailing = 2;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            trailing = 3;
            code = lead & 0x07;
        } else {
            ++p;  // a stray continuation byte or an invalid lead byte
            continue;
        }
        ++p;
        bool complete = true;
        for (int i = 0; i < trailing; ++i, ++p) {
            if ((*p & 0xC0) != 0x80) {
                complete = false;
                break;
            }
            code = (code << 6) | (*p & 0x3F);
        }
        // Overlong forms of ASCII (0xC0 0x80 and the like) would smuggle in control bytes.
        const bool overlong = (trailing == 1 && code < 0x80);
        if (complete && !overlong && code >= 1 && code <= 255) out.push_back(static_cast<char>(code));
    }
    return out;
}

}  // namespace kelvo::win
