/*
 * Draws one line of text into an RGBA picture with FreeType, blending each glyph's coverage over
 * the texels. The library and face are opened and closed within each call, so nothing is kept
 * between calls.
 */
#include "picture_text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "system_font.h"

namespace kelvo::qx {
namespace {

void BlendCoverage(Picture& picture, int x, int y, unsigned char coverage, std::array<unsigned char, 3> colour) {
    if (coverage == 0 || x < 0 || y < 0 || x >= picture.width || y >= picture.height) return;
    unsigned char* texel =
        &picture.rgba[(static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x)) * 4];
    for (size_t channel = 0; channel < 3; ++channel) {
        // Coverage 51 of black over a texel value of 200 gives 200 * 204 / 255 = 160.
        texel[channel] =
            static_cast<unsigned char>((texel[channel] * (255 - coverage) + colour[channel] * coverage) / 255);
    }
    // Alpha is only ever raised, so text shows on a transparent picture and opaque texels stay
    // opaque.
    texel[3] = std::max(texel[3], coverage);
}

}  // namespace

bool WriteTextIntoPicture(Picture& picture, const std::string& faceFile, int lineHeight, int x, int y,
                          std::array<unsigned char, 3> colour, std::string_view text) {
    if (faceFile.empty() || lineHeight <= 0) return false;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return false;
    FT_Face face = nullptr;
    if (FT_New_Face(library, faceFile.c_str(), 0, &face) != 0) {
        FT_Done_FreeType(library);
        return false;
    }
    // A font's height is that of its whole line (ascender and descender), as
    // for the glyph atlases: the em is a little smaller.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::max(1, lineHeight * 13 / 16)));
    // FreeType measures in 1/64 pixel, hence the shift by 6. The given y is the top of the line,
    // and the baseline lies one ascender below it.
    const int baseline = y + static_cast<int>(face->size->metrics.ascender >> 6);
    int pen = x;
    for (char character : text) {
        const unsigned unicode = UnicodeOfCode(static_cast<unsigned char>(character));
        // A character without a code or a loadable glyph is skipped and does not move the pen.
        if (unicode == 0 || FT_Load_Char(face, unicode, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot glyph = face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        const int left = pen + glyph->bitmap_left;
        // bitmap_top counts upwards from the baseline while picture rows count downwards.
        const int top = baseline - glyph->bitmap_top;
        for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
            for (int column = 0; column < static_cast<int>(bitmap.width); ++column) {
                // Rows are pitch bytes apart, which can exceed the width. Texels outside the
                // picture are dropped in BlendCoverage.
                BlendCoverage(picture, left + column, top + row, bitmap.buffer[row * bitmap.pitch + column], colour);
            }
        }
        pen += static_cast<int>(glyph->advance.x >> 6);
        if (pen >= picture.width) break;
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return true;
}

}  // namespace kelvo::qx
