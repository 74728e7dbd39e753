// A font as a glyph atlas: one texture of 16 x 16 equal cells, the cell of a
// character code c (one byte of text, Windows-1252) at column c % 16, row
// c / 16, plus an advance width per code. The glyph's left edge is the cell's
// left edge and all cells share one baseline. At scale 1 a cell is drawn
// kCellLayoutSize x kCellLayoutSize units of the 640 x 480 layout, whatever
// the texture's resolution.
#pragma once
#include <array>
#include <string_view>
#include <vector>

#include "quad_renderer.h"

namespace kelvo::qx {

inline constexpr int kAtlasColumns = 16;
inline constexpr float kCellLayoutSize = 24.0f;

struct GlyphAtlas {
    int width = 0, height = 0;         // texture pixels, 16 cells each way
    std::vector<unsigned char> rgba;   // white glyphs, coverage in alpha
    std::array<float, 256> advance{};  // in cells: 0.5 = half a cell wide
    Texture texture;

    bool empty() const { return rgba.empty(); }
};

// Width of text at x scale 1, in layout units.
float TextWidth(const GlyphAtlas& atlas, std::string_view text);

// One quad per visible character; the pen starts at (x, y), the top of the line.
std::vector<Quad> LayoutText(const GlyphAtlas& atlas, float x, float y, float scaleX, float scaleY,
                             std::string_view text);

}  // namespace kelvo::qx
