/*
 * Turns a font number and a string into textured quads. AtlasForFont picks the glyph atlas, first
 * from the picture of the slot's material, then from the built-in face that the slots share;
 * LayoutText makes the quads and TextStyleForFont their colour and blending. QX_DrawText draws
 * them at once, while QX_AddText and QX_AddText2 hand them to the frame list. The book face set by
 * QX_SetFontHandle is separate and does not affect the slots.
 */
#include "fonts.h"

#include <array>
#include <string>

#include "display_state.h"
#include "engine_log.h"
#include "engine_parts.h"
#include "frame_list.h"
#include "material_atlas.h"
#include "material_pictures.h"
#include "material_registry.h"
#include "qx/qx.h"
#include "system_font.h"

namespace kelvo::qx {
namespace {

// Families tried in order for the built-in face.
constexpr std::array<const char*, 2> kBuiltInFamilies = {"DejaVu Sans", "sans-serif"};
// Line height of the book face before the program chooses one (the program's own is 15).
constexpr int kDefaultBookLineHeight = 15;

struct FontSlot {
    bool created = false;
    int material = 0;
    GlyphAtlas fromMaterial;  // when the material has a picture; its texture is the material's
    unsigned pictureVersion = 0;
};

struct Fonts {
    std::array<FontSlot, kFontSlots> slots{};
    GlyphAtlas builtIn;
    bool builtInTried = false;
    std::string bookFaceFile;  // QX_SetFontHandle
    int bookFaceHeight = 0, bookFaceWeight = 0;
};

Fonts g_fonts;

// The font search and rendering run once, and a failure is remembered too, so a system without a
// face is not searched again for every string. The texture is handled apart from that: it is made
// on a call that finds GL ready and no texture id, so a face rendered headless can be uploaded
// later.
GlyphAtlas& BuiltInAtlas() {
    if (!g_fonts.builtInTried) {
        g_fonts.builtInTried = true;
        for (const char* family : kBuiltInFamilies) {
            g_fonts.builtIn = RenderGlyphAtlas(FindFontFile(family, 400), kBuiltInCellPixels);
            if (!g_fonts.builtIn.empty()) break;
        }
        if (g_fonts.builtIn.empty()) ReportOnce("no font face found: text is not drawn");
    }
    if (HasGl() && !g_fonts.builtIn.empty() && !g_fonts.builtIn.texture.id) {
        g_fonts.builtIn.texture =
            UploadTexture(g_fonts.builtIn.width, g_fonts.builtIn.height, g_fonts.builtIn.rgba.data());
    }
    return g_fonts.builtIn;
}

// The slot's atlas from its material's picture, re-read when the picture
// changed; nullptr when the material has no usable picture.
const GlyphAtlas* MaterialAtlas(FontSlot& slot) {
    const unsigned version = slot.material ? MaterialPictureVersion(slot.material) : 0;
    if (version == 0) return nullptr;
    // The version is stored before the picture is read, so a picture that gives no atlas is not
    // tried again until it changes.
    if (version != slot.pictureVersion) {
        slot.pictureVersion = version;
        slot.fromMaterial = AtlasFromPicture(*MaterialPicture(slot.material));
    }
    if (slot.fromMaterial.empty()) return nullptr;
    // The texture belongs to the material (uploaded, and released, with it).
    const Texture* texture = MaterialTexture(slot.material);
    // Copied afresh on each call, because the material's texture can come or go while its picture
    // stays the same. Without a texture the atlas still serves for measuring.
    slot.fromMaterial.texture = texture ? *texture : Texture{};
    return &slot.fromMaterial;
}

bool ValidFont(int font) {
    return font >= 0 && font < kFontSlots;
}

// Quads and style are fixed now, but the atlas is queued only as a font number: QX_DrawObjects
// looks up its texture when drawing. Queueing needs no GL.
void AddText(int font, float x, float y, float scaleX, float scaleY, const char* text) {
    const GlyphAtlas* atlas = text ? AtlasForFont(font) : nullptr;
    if (!atlas) return;
    QueueText({font, LayoutText(*atlas, x, y, scaleX, scaleY, text), TextStyleForFont(font)});
}

}  // namespace

const GlyphAtlas* AtlasForFont(int font) {
    if (!ValidFont(font)) return nullptr;
    if (const GlyphAtlas* own = MaterialAtlas(g_fonts.slots[static_cast<size_t>(font)])) return own;
    const GlyphAtlas& atlas = BuiltInAtlas();
    return atlas.empty() ? nullptr : &atlas;
}

QuadStyle TextStyleForFont(int font) {
    QuadStyle style;
    style.blend = BlendMode::Alpha;
    style.smooth = !FeatureOn(QX_FEATURE_NO_BILINEAR);
    if (!ValidFont(font)) return style;
    if (const Material* material = FindMaterial(g_fonts.slots[static_cast<size_t>(font)].material)) {
        style.red = material->red;
        style.green = material->green;
        style.blue = material->blue;
        style.alpha = material->alpha;
        style.masked = material->masked;
        if (material->blend != BlendMode::Opaque) style.blend = material->blend;
    }
    return style;
}

BookFace CurrentBookFace() {
    if (!g_fonts.bookFaceFile.empty()) return {g_fonts.bookFaceFile, g_fonts.bookFaceHeight};
    for (const char* family : kBuiltInFamilies) {
        std::string file = FindFontFile(family, 400);
        if (!file.empty()) return {std::move(file), kDefaultBookLineHeight};
    }
    return {};
}

void UploadFontAtlas() {
    if (g_fonts.builtInTried) BuiltInAtlas();
}

// Only the built-in texture is deleted here; slot atlases hold copies of textures that belong to
// materials.
void ReleaseFontTextures() {
    DestroyTexture(g_fonts.builtIn.texture);
}

void ForgetFonts() {
    ReleaseFontTextures();
    g_fonts.slots = {};
    g_fonts.bookFaceFile.clear();
    g_fonts.bookFaceHeight = g_fonts.bookFaceWeight = 0;
    // The rendered face is kept: it depends on nothing the program set.
}

}  // namespace kelvo::qx

using namespace kelvo::qx;

extern "C" {

QX_EXPORT int QX_CreateFont(int font, const char* material) {
    if (!ValidFont(font)) return 0;
    FontSlot& slot = g_fonts.slots[static_cast<size_t>(font)];
    // Starting from an empty slot drops the old atlas and version, so the new material's picture
    // is read even if its version number equals the old one. The result is 1 also when only the
    // built-in face is found.
    slot = FontSlot{};
    slot.created = true;
    slot.material = material ? MaterialNumber(material) : 0;
    return AtlasForFont(font) ? 1 : 0;
}

QX_EXPORT int QX_SetFontHandle(const char* faceName, int height, int weight) {
    if (!faceName || !*faceName || height <= 0) return 0;
    // The file is looked up first, so a face that is not found leaves the earlier choice in place.
    std::string file = FindFontFile(faceName, weight);
    if (file.empty()) return 0;
    g_fonts.bookFaceFile = std::move(file);
    g_fonts.bookFaceHeight = height;
    g_fonts.bookFaceWeight = weight;
    return 1;
}

QX_EXPORT int QX_TextLenFont(const char* text, int font) {
    const GlyphAtlas* atlas = text ? AtlasForFont(font) : nullptr;
    if (!atlas) return 0;
    // Adding 0.5 before the cast rounds to the nearest pixel: 12.4 gives 12 and 12.5 gives 13.
    return static_cast<int>(TextWidth(*atlas, text) + 0.5f);
}

QX_EXPORT void QX_DrawText(int font, float x, float y, float scaleX, float scaleY, const char* text) {
    if (!HasGl() || !text) return;
    const GlyphAtlas* atlas = AtlasForFont(font);
    if (!atlas) return;
    DrawQuads(atlas->texture, LayoutText(*atlas, x, y, scaleX, scaleY, text), TextStyleForFont(font));
}

QX_EXPORT void QX_AddText(int font, float x, float y, const char* text) {
    AddText(font, x, y, 1.0f, 1.0f, text);
}

QX_EXPORT void QX_AddText2(int font, float x, float y, float scaleX, float scaleY, const char* text) {
    AddText(font, x, y, scaleX, scaleY, text);
}

}  // extern "C"
