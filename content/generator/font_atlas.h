// Glyph atlases for the overlay fonts: 16 x 16 cells, byte code c in column
// c % 16 and row c / 16 (Windows-1252), white glyphs with coverage in alpha,
// every glyph at its cell's left edge on a common baseline.
#pragma once
#include <string>

#include "image.h"

namespace kelvo::content {

struct AtlasStyle {
    int cell = 16;  // texels per cell side
    bool bold = false;
    int outline = 0;  // texels the coverage is grown by (shadow fonts)
};

// Renders the atlas with the system's sans-serif face. False when no face was
// found; `error` says why.
bool RenderGlyphAtlas(const AtlasStyle& style, Image& atlas, std::string& error);

}  // namespace kelvo::content
