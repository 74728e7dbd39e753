// What the program adds between QX_ClearObjects and QX_DrawObjects. Each entry
// keeps the settings it was added with (the program recolours one font
// material between the lines it adds), and the list stays until the next clear.
#pragma once
#include <vector>

#include "quad_renderer.h"

namespace kelvo::qx {

struct QueuedText {
    int font = 0;
    std::vector<Quad> quads;
    QuadStyle style;
};

void QueueText(QueuedText text);

// The texts added since the last QX_ClearObjects, in order.
const std::vector<QueuedText>& QueuedTexts();

}  // namespace kelvo::qx
