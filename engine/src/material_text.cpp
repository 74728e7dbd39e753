// Text drawn into material textures: the book reader copies a blank page over
// the page material and writes its lines on it. The work is done on the
// picture in memory, so it also happens headless; the texture is uploaded
// again the next time the material is drawn.
#include <algorithm>
#include <array>

#include "fonts.h"
#include "material_pictures.h"
#include "picture_text.h"
#include "qx/qx.h"

namespace {

unsigned char ColourByte(float level) {
    return static_cast<unsigned char>(std::clamp(level, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

using namespace kelvo::qx;

extern "C" {

QX_EXPORT void QX_CopyTexture(int destination, int source) {
    const Picture* picture = MaterialPicture(source);
    if (!picture || destination <= 0 || destination == source) return;
    SetMaterialPicture(destination, *picture);
}

QX_EXPORT void QX_MatText(int material, int x, int y, float r, float g, float b, const char* text) {
    const Picture* current = MaterialPicture(material);
    if (!current || !text || !*text) return;
    const BookFace face = CurrentBookFace();
    Picture page = *current;
    if (WriteTextIntoPicture(page, face.file, face.lineHeight, x, y, {ColourByte(r), ColourByte(g), ColourByte(b)},
                             text)) {
        SetMaterialPicture(material, std::move(page));
    }
}

}  // extern "C"
