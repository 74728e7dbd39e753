/*
 * Turns a font name into a glyph atlas in two steps: FindFontFile asks fontconfig for a file path,
 * and RenderGlyphAtlas draws that file's characters with FreeType. An empty path from the first
 * step gives an empty atlas in the second. UnicodeOfCode links the two code systems: cells are
 * placed by Windows-1252 code, while glyphs are looked up by Unicode.
 */
#include "system_font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>

namespace kelvo::qx {
namespace {

// Windows-1252 codes 0x80..0x9F, which Latin-1 leaves to control characters,
// as Unicode; 0 where the code page has no character.
constexpr std::array<unsigned, 32> kCodePage1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Rounds down to a named step from 500 up, so 650 gives demibold. Zero and negative weights, like
// 301 to 499, count as regular.
int FontconfigWeight(int weight) {
    if (weight >= 700) return FC_WEIGHT_BOLD;
    if (weight >= 600) return FC_WEIGHT_DEMIBOLD;
    if (weight >= 500) return FC_WEIGHT_MEDIUM;
    if (weight > 0 && weight <= 300) return FC_WEIGHT_LIGHT;
    return FC_WEIGHT_REGULAR;
}

}  // namespace

unsigned UnicodeOfCode(unsigned code) {
    if (code >= 0x80 && code <= 0x9F) return kCodePage1252High[code - 0x80];
    return code;
}

std::string FindFontFile(const std::string& family, int weight) {
    if (!FcInit()) return {};
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return {};
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, FontconfigWeight(weight));
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);  // FreeType renders outlines; bitmap faces do not scale
    // Both substitutions must run before the match: they apply the configuration's rules and fill
    // in the properties left unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch && path) {
        // The path belongs to match, so it is copied before match is destroyed.
        file = reinterpret_cast<const char*>(path);
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

GlyphAtlas RenderGlyphAtlas(const std::string& file, int cellPixels) {
    GlyphAtlas atlas;
    if (file.empty() || cellPixels < 4) return atlas;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return atlas;
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
        FT_Done_FreeType(library);
        return atlas;
    }
    // The em is sized so ascender and descender together fill about 15/16 of a cell.
    const int emPixels = cellPixels * 13 / 16;
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(emPixels));
    // FreeType gives metrics in 1/64 pixel; the shift by 6 leaves whole pixels.
    const int ascender = static_cast<int>(face->size->metrics.ascender >> 6);
    const int baseline = std::min(ascender + 1, cellPixels - 1);

    atlas.width = atlas.height = cellPixels * kAtlasColumns;
    atlas.rgba.assign(static_cast<size_t>(atlas.width) * static_cast<size_t>(atlas.height) * 4, 0);
    // Colour is white everywhere and alpha starts at 0, so the glyph shapes live in alpha alone.
    for (size_t i = 0; i < atlas.rgba.size(); i += 4) atlas.rgba[i] = atlas.rgba[i + 1] = atlas.rgba[i + 2] = 255;

    for (unsigned code = 32; code < 256; ++code) {
        const unsigned unicode = UnicodeOfCode(code);
        // A skipped code keeps its cell transparent and its advance untouched.
        if (unicode == 0 || FT_Load_Char(face, unicode, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot glyph = face->glyph;
        const int advance = std::min(static_cast<int>(glyph->advance.x >> 6), cellPixels);
        // Stored as a fraction of the cell, at most 1: 16 pixels in a 32 pixel cell give 0.5.
        atlas.advance[code] = static_cast<float>(advance) / static_cast<float>(cellPixels);

        const FT_Bitmap& bitmap = glyph->bitmap;
        // With 16 columns and 32 pixel cells, code 65 is column 1, row 4, so its cell starts at x
        // 32, y 128.
        const int cellLeft = static_cast<int>(code % kAtlasColumns) * cellPixels;
        const int cellTop = static_cast<int>(code / kAtlasColumns) * cellPixels;
        // A glyph reaching left of its origin is moved to the cell edge, which keeps x from going
        // negative.
        const int left = std::max(glyph->bitmap_left, 0);
        const int top = baseline - glyph->bitmap_top;
        for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
            const int y = top + row;
            if (y < 0 || y >= cellPixels) continue;  // clip to the cell rather than bleed into the next
            for (int column = 0; column < static_cast<int>(bitmap.width); ++column) {
                const int x = left + column;
                if (x >= cellPixels) break;
                // Rows are pitch bytes apart, which can be more than the bitmap's width.
                const unsigned char coverage = bitmap.buffer[row * bitmap.pitch + column];
                const size_t at =
                    (static_cast<size_t>(cellTop + y) * static_cast<size_t>(atlas.width) + cellLeft + x) * 4 + 3;
                atlas.rgba[at] = std::max(atlas.rgba[at], coverage);
            }
        }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return atlas;
}

}  // namespace kelvo::qx
