// Text written into a picture in memory: the book pages are a material's
// texture with lines of text drawn over a blank page, redrawn whenever the
// page turns.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "material_pictures.h"

namespace kelvo::qx {

// Draws text (one byte per character, Windows-1252) with the face in faceFile
// at lineHeight pixels per line, the top of the line at pixel (x, y) of the
// picture. Glyph coverage blends colour over the picture and raises its alpha,
// so text on a transparent page stays visible. Glyphs are clipped to the
// picture. False when the face cannot be read.
bool WriteTextIntoPicture(Picture& picture, const std::string& faceFile, int lineHeight, int x, int y,
                          std::array<unsigned char, 3> colour, std::string_view text);

}  // namespace kelvo::qx
