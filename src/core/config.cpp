/*
 * Turns the lines of an open configuration file into a settings record. Each line is compared with
 * a table of keys, and the matching entry names, through a member pointer, the field to fill: a
 * number parsed from the rest of the line, or true for a flag. Lines that match no key change
 * nothing. A separate check decides whether a window size can be shown.
 */
#include "core/config.h"

#include <cctype>
#include <cstring>

#include "core/run_state.h"

namespace kelvo {

namespace {

enum class KeyKind { Number, Flag };

// Only the member pointer that fits `kind` is set; the other is null and must not be followed, so
// a new row has to keep the two in step.
struct ConfigKey {
    const char* text;
    KeyKind kind;
    int Settings::*number;
    bool Settings::*flag;
};

const ConfigKey kKeys[] = {
    {"MD =", KeyKind::Number, &Settings::SoundDevice, nullptr},
    {"HW =", KeyKind::Number, &Settings::Hardware, nullptr},
    {"VW =", KeyKind::Number, &Settings::Width, nullptr},
    {"VH =", KeyKind::Number, &Settings::Height, nullptr},
    {"FPS =", KeyKind::Number, &Settings::FrameCap, nullptr},
    {"3DSOUND", KeyKind::Flag, nullptr, &Settings::Sound3D},
    {"BILINEAR", KeyKind::Flag, nullptr, &Settings::Bilinear},
    {"SFX", KeyKind::Flag, nullptr, &Settings::Sfx},
    {"MUSIC", KeyKind::Flag, nullptr, &Settings::Music},
    {"WINDOWED", KeyKind::Flag, nullptr, &Settings::Windowed},
    {"SRENDER", KeyKind::Flag, nullptr, &Settings::SRender},
    {"TRIPLE", KeyKind::Flag, nullptr, &Settings::Triple},
    {"MIPMAP", KeyKind::Flag, nullptr, &Settings::Mipmap},
    {"FOGGING", KeyKind::Flag, nullptr, &Settings::Fogging},
    {"OVERLAY", KeyKind::Flag, nullptr, &Settings::Overlay},
    {"LOCALTIME", KeyKind::Flag, nullptr, &Settings::LocalTime},
};

// Compares only as far as the key reaches, so "musical" also matches MUSIC; a line shorter than
// the key fails at its terminator.
bool StartsWithNoCase(const char* line, const char* key) {
    for (; *key; ++key, ++line) {
        if (!*line) return false;
        if (std::toupper(static_cast<unsigned char>(*line)) != std::toupper(static_cast<unsigned char>(*key)))
            return false;
    }
    return true;
}

// The value starts at the first letter or digit behind the key; leading digits
// count and a value that starts with a letter is 0.
int NumberAfter(const char* text) {
    while (*text && !std::isalnum(static_cast<unsigned char>(*text))) ++text;
    int value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*text)); ++text) {
        // The limit is 214748363, the largest value for which value * 10 + 9 still fits an int.
        if (value > (2147483647 - 9) / 10) break;  // a longer run of digits stays at its largest readable value
        value = value * 10 + (*text - '0');
    }
    return value;
}

}  // namespace

Settings ParseConfig(std::FILE* file) {
    Settings settings;
    char line[255];
    while (std::fgets(line, sizeof line, file)) {
        line[std::strcspn(line, "\r\n")] = '\0';
        for (const ConfigKey& key : kKeys) {
            if (!StartsWithNoCase(line, key.text)) continue;
            if (key.kind == KeyKind::Number)
                settings.*key.number = NumberAfter(line + std::strlen(key.text));
            else
                settings.*key.flag = true;
        }
    }
    return settings;
}

bool ShowableWindowSize(int width, int height) {
    if (width == 0 && height == 0) return true;
    // One zero alone, as in 0 x 480, gets this far and fails the range test.
    const auto side = [](int v) { return v >= kSmallestWindowSide && v <= kLargestWindowSide; };
    return side(width) && side(height);
}

}  // namespace kelvo
