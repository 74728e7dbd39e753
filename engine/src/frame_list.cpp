#include "frame_list.h"

#include "display_state.h"
#include "engine_parts.h"
#include "fonts.h"
#include "qx/qx.h"

namespace kelvo::qx {
namespace {

struct FrameList {
    std::vector<QueuedText> texts;
};

FrameList g_frame;

}  // namespace

void QueueText(QueuedText text) {
    if (!text.quads.empty()) g_frame.texts.push_back(std::move(text));
}

const std::vector<QueuedText>& QueuedTexts() {
    return g_frame.texts;
}

void ForgetFrameList() {
    g_frame = FrameList{};
}

}  // namespace kelvo::qx

using namespace kelvo::qx;

extern "C" {

QX_EXPORT void QX_ClearObjects(void) {
    g_frame.texts.clear();
}

QX_EXPORT void QX_DrawObjects(void) {
    if (!HasGl()) return;
    // Meshes and sprites will be drawn here first; text goes over them.
    for (const QueuedText& text : g_frame.texts) {
        if (const GlyphAtlas* atlas = AtlasForFont(text.font)) DrawQuads(atlas->texture, text.quads, text.style);
    }
}

QX_EXPORT int QX_AddObject(int slot, float x, float y, float z, float rx, float ry, float rz, float scale) {
    // Not implemented yet: meshes come with the glTF loader. Nothing is in view.
    (void)slot, (void)x, (void)y, (void)z, (void)rx, (void)ry, (void)rz, (void)scale;
    return 0;
}

QX_EXPORT int QX_AddSprite(int material, int flip, float x, float y, float z, float roll, float scaleX, float scaleZ,
                           float radius, float ambience) {
    // Not implemented yet: sprites come with the 3D drawing. Nothing is in view.
    (void)material, (void)flip, (void)x, (void)y, (void)z, (void)roll, (void)scaleX, (void)scaleZ, (void)radius,
        (void)ambience;
    return 0;
}

}  // extern "C"
