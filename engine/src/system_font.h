// Fonts of the system: a face found by name through fontconfig and drawn
// into a glyph atlas with FreeType. Every font falls back to this built-in
// face until atlases come from materials.
#pragma once
#include <string>

#include "glyph_atlas.h"

namespace kelvo::qx {

// The Unicode character of a Windows-1252 code; 0 where the code page has none.
unsigned UnicodeOfCode(unsigned code);

// File of the face that best matches family (and weight, 400 regular, 700 bold);
// empty when fontconfig finds nothing.
std::string FindFontFile(const std::string& family, int weight);

// Renders codes 32..255 of the face in file into an atlas of 16 x 16 cells of
// cellPixels each. An empty atlas when the face cannot be read.
GlyphAtlas RenderGlyphAtlas(const std::string& file, int cellPixels);

}  // namespace kelvo::qx
