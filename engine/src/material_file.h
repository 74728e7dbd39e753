// Material property files (".mad"): plain text, one statement per line.
//
//   # a comment            blank lines and lines starting with '#' or ';' are skipped
//   [water_02]             starts the block of the material "water_02"
//   material water_02      the same, spelled as a statement
//   blend 1                a property of the current material (see material_property.h)
//
// A property line before any material line, a property that cannot be applied
// and a material line without a name are skipped; the rest of the file still counts.
#pragma once
#include <string_view>

namespace kelvo::qx {

struct MaterialFileSummary {
    int materials = 0;  // material lines that opened a block
    int applied = 0;    // property lines that took effect
    int skipped = 0;    // lines that were not understood
};

// Applies the text of a material file to the global material table.
MaterialFileSummary ApplyMaterialFile(std::string_view text);

}  // namespace kelvo::qx
