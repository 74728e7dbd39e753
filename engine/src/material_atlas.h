// Glyph atlases drawn by hand: a font material's picture laid out as the
// 16 x 16 cells of glyph_atlas.h. The advances are read off the picture,
// since such a picture carries no metrics of its own.
#pragma once
#include "glyph_atlas.h"
#include "material_pictures.h"

namespace kelvo::qx {

// The advance of a code is the width up to the rightmost texel column of its
// cell with any alpha, plus one texel; a space is a third of a cell; an empty
// cell neither draws nor moves the pen. An empty atlas when the picture is
// smaller than 16 x 16 texels.
GlyphAtlas AtlasFromPicture(const Picture& picture);

}  // namespace kelvo::qx
