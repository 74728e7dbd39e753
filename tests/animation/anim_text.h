// Builds an animation set from the text of a definition file, without a file on disk.
#pragma once
#include <stdio.h>

#include <string>

#include "world/anim_defs.h"

namespace kelvo::test {

inline void ReadAnimText(AnimSet& set, const std::string& text) {
    std::string buffer = text;
    FILE* file = fmemopen(buffer.data(), buffer.size(), "rb");
    ReadAnimDef(set, file);
    if (file) fclose(file);
}

inline AnimSet AnimFromText(const std::string& text) {
    AnimSet set;
    ReadAnimText(set, text);
    return set;
}

}  // namespace kelvo::test
