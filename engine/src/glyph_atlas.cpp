/*
 * Measures a line of text and turns it into textured quads, both by summing the atlas's advances
 * byte by byte, so TextWidth times the x scale is how far LayoutText moves its pen.
 */
#include "glyph_atlas.h"

namespace kelvo::qx {

float TextWidth(const GlyphAtlas& atlas, std::string_view text) {
    float cells = 0.0f;
    for (char c : text) cells += atlas.advance[static_cast<unsigned char>(c)];
    return cells * kCellLayoutSize;
}

std::vector<Quad> LayoutText(const GlyphAtlas& atlas, float x, float y, float scaleX, float scaleY,
                             std::string_view text) {
    std::vector<Quad> quads;
    if (atlas.empty()) return quads;
    quads.reserve(text.size());
    const float cellWidth = kCellLayoutSize * scaleX;
    const float cellHeight = kCellLayoutSize * scaleY;
    constexpr float kCellUv = 1.0f / kAtlasColumns;
    float pen = x;
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        // Codes up to the space draw no quad, yet still move the pen below.
        if (code > ' ') {
            // 'A' is 65: column 1, row 4, so u is 0.0625 and v 0.25.
            const float u = static_cast<float>(code % kAtlasColumns) * kCellUv;
            const float v = static_cast<float>(code / kAtlasColumns) * kCellUv;
            quads.push_back({pen, y, pen + cellWidth, y + cellHeight, u, v, u + kCellUv, v + kCellUv});
        }
        pen += atlas.advance[code] * cellWidth;
    }
    return quads;
}

}  // namespace kelvo::qx
