// Colour maps: a room's lighting baked into material colours. A colour map
// file is plain text, one material per line:
//
//   # a comment            blank lines and lines starting with '#' or ';' are skipped
//   grass 0.8 0.9 0.7      material name, then red, green, blue (1 = unchanged, above 1 brightens)
//
// Each line sets the named material's colour (its alpha is kept), the same as
// QX_SetMatColor; setting rather than multiplying keeps a room that is loaded
// again from darkening each time. A line without exactly a name and three
// non-negative numbers is skipped.
#pragma once
#include <string_view>

namespace kelvo::qx {

struct ColourMapSummary {
    int applied = 0;  // lines that set a colour
    int skipped = 0;  // lines that were not understood
};

ColourMapSummary ApplyColourMap(std::string_view text);

}  // namespace kelvo::qx
