// The engine's font slots. QX_CreateFont names a glyph-atlas material per
// slot; the material gives the text its colour and blending, and its picture,
// when it has one, is the atlas. Without a picture the slot draws with the
// built-in face (see system_font.h).
#pragma once
#include <string>

#include "glyph_atlas.h"

namespace kelvo::qx {

inline constexpr int kFontSlots = 16;
// Pixels of one atlas cell of the built-in face: sharp up to about 1.3 times
// the 640 x 480 layout, smooth above.
inline constexpr int kBuiltInCellPixels = 32;

// The atlas a font slot draws with; nullptr for a slot out of range or when
// no face could be found on this system.
const GlyphAtlas* AtlasForFont(int font);

// Colour and blending of text in that slot, as its material stands now. Text
// is always drawn with transparency: an opaque material would show the cells.
QuadStyle TextStyleForFont(int font);

// The face QX_SetFontHandle chose: its file and line height in pixels. When
// none was chosen, the built-in face's family at 15 pixels.
struct BookFace {
    std::string file;
    int lineHeight = 0;
};
BookFace CurrentBookFace();

}  // namespace kelvo::qx
