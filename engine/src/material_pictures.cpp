/*
 * Keeps each material's decoded picture in one map keyed by material number, beside the GL texture
 * made from it. Setting a picture drops the old texture and stamps the entry with a new version;
 * the upload waits until the texture is asked for. Releasing textures leaves the entries, so the
 * next request uploads again.
 */
#include "material_pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <unordered_map>

#include "display_state.h"

namespace kelvo::qx {
namespace {

struct Entry {
    Picture picture;
    Texture texture;
    unsigned version = 0;
};

std::unordered_map<int, Entry> g_pictures;
unsigned g_lastVersion = 0;  // versions never repeat, even across materials

}  // namespace

bool DecodePicture(std::string_view bytes, Picture& out) {
    if (bytes.empty()) return false;
    // SDL takes the size as an int, so longer input is cut to INT32_MAX instead of wrapping
    // negative.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(std::min<size_t>(bytes.size(), INT32_MAX)));
    if (!stream) return false;
    // The 1 makes SDL_image close the stream, on failure too.
    SDL_Surface* loaded = IMG_Load_RW(stream, 1);
    if (!loaded) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    const auto* pixels = static_cast<const unsigned char*>(rgba->pixels);
    for (int row = 0; row < rgba->h; ++row) {
        // SDL may pad rows, so pitch can exceed width * 4; copying row by row leaves the padding
        // out.
        const unsigned char* from = pixels + static_cast<size_t>(row) * static_cast<size_t>(rgba->pitch);
        std::copy(from, from + static_cast<size_t>(rgba->w) * 4,
                  out.rgba.begin() + static_cast<std::ptrdiff_t>(row) * rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return out.width > 0 && out.height > 0;
}

bool MaterialHasPicture(int material) {
    return g_pictures.contains(material);
}

void SetMaterialPicture(int material, Picture picture) {
    Entry& entry = g_pictures[material];
    DestroyTexture(entry.texture);
    entry.picture = std::move(picture);
    // Setting materials 3, 5 and 3 again gives versions 1, 2 and 3; 0 stays free for no picture.
    entry.version = ++g_lastVersion;
}

unsigned MaterialPictureVersion(int material) {
    auto found = g_pictures.find(material);
    return found == g_pictures.end() ? 0 : found->second.version;
}

const Picture* MaterialPicture(int material) {
    auto found = g_pictures.find(material);
    return found == g_pictures.end() ? nullptr : &found->second.picture;
}

const Texture* MaterialTexture(int material) {
    if (!HasGl()) return nullptr;
    auto found = g_pictures.find(material);
    if (found == g_pictures.end()) return nullptr;
    Entry& entry = found->second;
    if (!entry.texture.id) {
        // The calls below act on the bound texture, so they rely on UploadTexture leaving the new
        // one bound.
        entry.texture = UploadTexture(entry.picture.width, entry.picture.height, entry.picture.rgba.data());
        // The id stays 0 after a failed upload, so the next call tries again.
        if (!entry.texture.id) return nullptr;
        // Mesh textures tile and scroll, and are seen at every distance.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return &entry.texture;
}

void ReleaseMaterialTextures() {
    for (auto& [material, entry] : g_pictures) DestroyTexture(entry.texture);
}

void ForgetMaterialPictures() {
    ReleaseMaterialTextures();
    g_pictures.clear();
}

}  // namespace kelvo::qx
