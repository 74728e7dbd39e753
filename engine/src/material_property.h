// The property texts that set up a material, such as "blend 1" or
// "color 1 0.5 0.5". One property per text: a keyword and its numbers,
// separated by spaces or tabs; the keyword is not case-sensitive.
#pragma once
#include <string_view>

#include "material.h"

namespace kelvo::qx {

enum class PropertyResult {
    Applied,    // the material took the value
    Unknown,    // the keyword means nothing to us; the material is unchanged
    Malformed,  // a known keyword with missing, extra or unusable values; the material is unchanged
};

PropertyResult ApplyMaterialProperty(Material& material, std::string_view text);

// Properties that were not applied since start-up (unknown or malformed), for diagnostics.
int RejectedPropertyCount();

}  // namespace kelvo::qx
