/*
 * Builds a glyph atlas from a picture by measuring, for each code above the space, how far its
 * cell is inked and storing that as the advance.
 */
#include "material_atlas.h"

#include <algorithm>

namespace kelvo::qx {
namespace {

constexpr float kSpaceAdvance = 1.0f / 3.0f;

// Texel columns up to and including the rightmost one with any alpha; 0 for an empty cell.
int InkedWidth(const Picture& picture, int cellLeft, int cellTop, int cellWidth, int cellHeight) {
    int width = 0;
    for (int y = cellTop; y < cellTop + cellHeight; ++y) {
        const unsigned char* row = &picture.rgba[static_cast<size_t>(y) * static_cast<size_t>(picture.width) * 4];
        // Scans leftwards and stops at the widest column found so far, so a row can only widen the
        // result.
        for (int x = cellLeft + cellWidth - 1; x >= cellLeft + width; --x) {
            if (row[static_cast<size_t>(x) * 4 + 3] != 0) {
                width = x - cellLeft + 1;
                break;
            }
        }
    }
    return width;
}

}  // namespace

GlyphAtlas AtlasFromPicture(const Picture& picture) {
    GlyphAtlas atlas;
    const int cellWidth = picture.width / kAtlasColumns;
    const int cellHeight = picture.height / kAtlasColumns;
    // The size check also keeps the texel reads in InkedWidth inside rgba.
    if (cellWidth < 1 || cellHeight < 1 ||
        picture.rgba.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 4) {
        return atlas;
    }
    atlas.width = picture.width;
    atlas.height = picture.height;
    atlas.rgba = picture.rgba;
    for (int code = ' ' + 1; code < 256; ++code) {
        const int inked = InkedWidth(picture, (code % kAtlasColumns) * cellWidth, (code / kAtlasColumns) * cellHeight,
                                     cellWidth, cellHeight);
        if (inked == 0) continue;
        // With 32-texel cells, 20 inked columns give 21/32, about 0.66; a fully inked cell would
        // give 33/32 and is capped at 1.
        atlas.advance[static_cast<size_t>(code)] =
            std::min(1.0f, static_cast<float>(inked + 1) / static_cast<float>(cellWidth));
    }
    atlas.advance[' '] = kSpaceAdvance;
    return atlas;
}

}  // namespace kelvo::qx
