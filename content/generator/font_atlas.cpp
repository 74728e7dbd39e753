/*
 * Draws the glyphs of an installed sans-serif face into a square atlas of 16 by 16 cells, one cell
 * per Windows-1252 code. Fontconfig supplies the path of the font file and FreeType renders each
 * character from it. A glyph passes through a coverage buffer the size of one cell, where it can
 * be thickened, before it is copied to its place as white with the coverage in alpha. Failing to
 * find or open the face ends the run with a message, while a single glyph that does not load just
 * leaves its cell undrawn.
 */
#include "font_atlas.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>

namespace kelvo::content {

namespace {

// Unicode of the Windows-1252 codes 0x80..0x9F (0 where the code is unused).
constexpr uint32_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Outside 0x80..0x9F the code is its own Unicode value. For example 0x80 gives 0x20AC, and the
// unused 0x81 gives 0, which the caller skips.
uint32_t CodePoint(int code) {
    if (code >= 0x80 && code <= 0x9F) return kWindows1252High[code - 0x80];
    return static_cast<uint32_t>(code);
}

// Returns an empty path when nothing is found. Fontconfig answers with the closest face it has, so
// the first family may already yield another font; the second is tried only if no file came back.
std::string FindFace(bool bold) {
    std::string path;
    if (!FcInit()) return path;
    const char* family[] = {"DejaVu Sans", "sans-serif"};
    for (const char* name : family) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name));
        FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
        // Both substitutions have to be applied before FcFontMatch, which expects a completed
        // pattern.
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        FcChar8* file = nullptr;
        // `file` points into `match`, so the path is copied before the match is destroyed.
        if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            path = reinterpret_cast<const char*>(file);
        if (match) FcPatternDestroy(match);
        FcPatternDestroy(pattern);
        if (!path.empty()) break;
    }
    return path;
}

}  // namespace

bool RenderGlyphAtlas(const AtlasStyle& style, Image& atlas, std::string& error) {
    const std::string facePath = FindFace(style.bold);
    if (facePath.empty()) {
        error = "no sans-serif outline face (fonts-dejavu-core)";
        return false;
    }
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        error = "FreeType did not start";
        return false;
    }
    FT_Face face = nullptr;
    if (FT_New_Face(library, facePath.c_str(), 0, &face) != 0) {
        FT_Done_FreeType(library);
        error = "cannot open " + facePath;
        return false;
    }
    const int cell = style.cell;
    // The em is 13/16 of a cell, as for the engine's built-in face.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(cell * 13 / 16));
    // With a cell of 32 the em is 26 pixels and the baseline lies at row 24, leaving 8 rows for
    // descenders.
    const int baseline = cell * 12 / 16;
    atlas = Image(cell * 16, cell * 16);
    std::vector<float> coverage(static_cast<size_t>(cell) * static_cast<size_t>(cell));
    for (int code = 33; code < 256; ++code) {
        const uint32_t cp = CodePoint(code);
        // Unused codes, delete, the no-break space and the soft hyphen keep empty cells.
        if (cp == 0 || code == 0x7F || code == 0xA0 || code == 0xAD) continue;
        if (FT_Load_Char(face, cp, FT_LOAD_RENDER) != 0) continue;
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        std::fill(coverage.begin(), coverage.end(), 0.0f);
        // A negative bearing is raised to 0, then the outline width is added so the grown edge has
        // room on the left: bearing -1 with outline 2 starts at column 2.
        const int left = std::max(0, static_cast<int>(face->glyph->bitmap_left)) + style.outline;
        const int top = baseline - face->glyph->bitmap_top;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
            for (unsigned col = 0; col < bitmap.width; ++col) {
                const int x = left + static_cast<int>(col), y = top + static_cast<int>(row);
                // Clipping to the cell keeps a large glyph from spilling into its neighbours.
                if (x < 0 || y < 0 || x >= cell || y >= cell) continue;
                coverage[static_cast<size_t>(y * cell + x)] =
                    bitmap.buffer[static_cast<size_t>(row) * static_cast<size_t>(bitmap.pitch) + col] / 255.0f;
            }
        }
        // Each pass grows the shape by one pixel up, down, left and right. It reads `coverage` and
        // writes `grown`, since growing in place would let one pass smear along the scan
        // direction.
        for (int pass = 0; pass < style.outline; ++pass) {
            std::vector<float> grown = coverage;
            for (int y = 0; y < cell; ++y)
                for (int x = 0; x < cell; ++x)
                    for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                        const int nx = x + dx, ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= cell || ny >= cell) continue;
                        float& g = grown[static_cast<size_t>(y * cell + x)];
                        g = std::max(g, coverage[static_cast<size_t>(ny * cell + nx)]);
                    }
            coverage = grown;
        }
        // Code 65 with a cell of 32 lands in column 1, row 4, at pixel (32, 128).
        const int cx = (code % 16) * cell, cy = (code / 16) * cell;
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < cell; ++x) {
                const float a = coverage[static_cast<size_t>(y * cell + x)];
                if (a > 0.0f) atlas.Set(cx + x, cy + y, Rgba{1.0f, 1.0f, 1.0f, a});
            }
    }
    // The face goes first, because closing the library also frees the faces it still owns.
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return true;
}

}  // namespace kelvo::content
