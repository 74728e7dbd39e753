/*
 * Keeps decoded pictures in a fixed table of slots, each with its RGBA pixels and, once a GL
 * context exists, a texture made from them. QX_LoadBkg decodes into a temporary, moves it into the
 * slot and uploads it; QX_DrawBkg draws only slots that have a texture. Since the pixels stay in
 * memory, textures can be released and uploaded again around a context change without reading
 * files.
 */
#include "backgrounds.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <string>
#include <vector>

#include "display_state.h"
#include "engine_log.h"
#include "engine_parts.h"
#include "file_access.h"
#include "qx/qx.h"
#include "quad_renderer.h"

namespace kelvo::qx {
namespace {

struct Background {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;  // kept so the picture survives a new context
    Texture texture;
};

std::array<Background, kBackgroundSlots> g_slots;

bool ValidSlot(int slot) {
    return slot >= 0 && slot < kBackgroundSlots;
}

bool Decode(const char* file, Background& into) {
    SDL_RWops* stream = OpenContent(file);
    if (!stream) return false;
    // The 1 hands the stream to SDL_image, which closes it even when decoding fails.
    SDL_Surface* loaded = IMG_Load_RW(stream, 1);
    if (!loaded) {
        ReportOnce(std::string("picture not readable: ") + file);
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    into.width = rgba->w;
    into.height = rgba->h;
    into.rgba.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    const auto* pixels = static_cast<const unsigned char*>(rgba->pixels);
    for (int row = 0; row < rgba->h; ++row) {
        // Rows are copied one by one because pitch, the surface's row length in bytes, may exceed
        // width * 4.
        const unsigned char* from = pixels + static_cast<size_t>(row) * static_cast<size_t>(rgba->pitch);
        std::copy(from, from + static_cast<size_t>(rgba->w) * 4,
                  into.rgba.begin() + static_cast<std::ptrdiff_t>(row) * rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return true;
}

// Does nothing without GL, for an empty slot or when a texture id is already set, so it can be run
// over the whole table repeatedly.
void Upload(Background& background) {
    if (HasGl() && !background.rgba.empty() && !background.texture.id) {
        background.texture = UploadTexture(background.width, background.height, background.rgba.data());
    }
}

}  // namespace

// A slot counts as filled by its pixels, not its texture, so sizes are known headless too. On
// false the outputs are left unchanged.
bool BackgroundSize(int slot, int& width, int& height) {
    if (!ValidSlot(slot) || g_slots[static_cast<size_t>(slot)].rgba.empty()) return false;
    width = g_slots[static_cast<size_t>(slot)].width;
    height = g_slots[static_cast<size_t>(slot)].height;
    return true;
}

void UploadBackgrounds() {
    for (Background& background : g_slots) Upload(background);
}

void ReleaseBackgroundTextures() {
    for (Background& background : g_slots) DestroyTexture(background.texture);
}

// Drops the pixels as well as the textures, so a later UploadBackgrounds has nothing to restore.
void ForgetBackgrounds() {
    for (Background& background : g_slots) {
        DestroyTexture(background.texture);
        background = Background{};
    }
}

}  // namespace kelvo::qx

using namespace kelvo::qx;

extern "C" {

QX_EXPORT int QX_LoadBkg(int slot, const char* file) {
    if (!ValidSlot(slot)) return 0;
    Background loaded;
    // A failed load leaves the slot's previous picture in place.
    if (!Decode(file, loaded)) return 0;
    Background& target = g_slots[static_cast<size_t>(slot)];
    // The old texture must go before the move overwrites its id.
    DestroyTexture(target.texture);
    target = std::move(loaded);
    Upload(target);
    return 1;
}

QX_EXPORT void QX_DrawBkg(int slot, int x, int y) {
    if (!ValidSlot(slot) || !HasGl()) return;
    const Background& background = g_slots[static_cast<size_t>(slot)];
    if (!background.texture.id) return;
    const float left = static_cast<float>(x), top = static_cast<float>(y);
    // The whole picture is stretched over the layout whatever its own size; x and y only shift it.
    const std::vector<Quad> quad = {{left, top, left + kLayoutWidth, top + kLayoutHeight, 0.0f, 0.0f, 1.0f, 1.0f}};
    QuadStyle style;
    style.smooth = !FeatureOn(QX_FEATURE_NO_BILINEAR);
    DrawQuads(background.texture, quad, style);
}

}  // extern "C"
