/*
 * Paints 640 by 480 pictures from formulas and saves them through SDL. Each public function wraps
 * a colour function and its palette in a lambda, and WritePicture calls that for every pixel
 * before writing the file. The colour functions depend only on their arguments, so pixels could be
 * computed in any order.
 */
#include "pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

namespace kelvo::content {

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

// Channels run from 0 to 1; WritePicture clamps them when it converts to bytes.
struct Rgb {
    float r, g, b;
};

// `t` is not limited here, so callers keep it between 0 and 1.
Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// A calm island at sea: sky gradient, sun, sea with soft bands, a sandy island
// with a green crown and a small house.
Rgb IslandPixel(int x, int y, Rgb skyTop, Rgb skyLow, Rgb sun) {
    // Shapes are painted back to front: each later test that matches replaces or tints the colour
    // so far, so the order of the steps decides what covers what.
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float horizon = 300.0f;
    Rgb c = fy < horizon
                ? Mix(skyTop, skyLow, fy / horizon)
                : Mix(Rgb{0.10f, 0.55f, 0.60f}, Rgb{0.03f, 0.25f, 0.35f}, (fy - horizon) / (kHeight - horizon));
    // A solid disc, then a halo fading into the sky: at distance 66 the mix is half sun, half sky.
    const float sunDist = std::hypot(fx - 470.0f, fy - 150.0f);
    if (sunDist < 42.0f)
        c = sun;
    else if (sunDist < 90.0f && fy < horizon)
        c = Mix(sun, c, (sunDist - 42.0f) / 48.0f);
    if (fy >= horizon && static_cast<int>(fy) % 14 == 0) c = Mix(c, Rgb{0.8f, 0.9f, 0.9f}, 0.15f);

    // Island: an ellipse of sand with a green hill on top.
    const float ix = (fx - 260.0f) / 200.0f, iy = (fy - 320.0f) / 38.0f;
    // The cut at row 345 gives the ellipse a flat lower shore instead of its full depth to 358.
    if (ix * ix + iy * iy < 1.0f && fy < 345.0f) c = Rgb{0.87f, 0.78f, 0.55f};
    const float hx = (fx - 250.0f) / 150.0f, hy = (fy - 312.0f) / 60.0f;
    if (hx * hx + hy * hy < 1.0f && fy < 318.0f) c = Rgb{0.30f, 0.58f, 0.28f};
    // House: cream walls and a terracotta roof.
    if (fx > 275 && fx < 335 && fy > 250 && fy < 292) c = Rgb{0.95f, 0.90f, 0.78f};
    // The roof widens by 1.25 pixels to each side per row, reaching 35 at row 250 against the
    // walls' 30, which makes the eaves.
    if (fy <= 250 && fy > 222 && std::fabs(fx - 305.0f) < (fy - 222.0f) * 1.25f) c = Rgb{0.78f, 0.38f, 0.24f};
    if (fx > 298 && fx < 312 && fy > 270 && fy < 292) c = Rgb{0.45f, 0.30f, 0.20f};
    // A palm: trunk and leaves.
    if (std::fabs(fx - 190.0f - (292.0f - fy) * 0.15f) < 3.0f && fy > 232 && fy < 300) c = Rgb{0.45f, 0.33f, 0.2f};
    // The leaves centre on x 200 because the leaning trunk, at x 190 on row 292, has reached 199
    // by row 232.
    const float px = (fx - 200.0f) / 34.0f, py = (fy - 230.0f) / 10.0f;
    if (px * px + py * py < 1.0f) c = Rgb{0.2f, 0.5f, 0.25f};
    return c;
}

// A sky from the zenith colour to the horizon colour with soft clouds; the
// lower part is a hazy sea so that the horizon sits where the cameras expect it.
Rgb SkyPixel(int x, int y, Rgb top, Rgb horizon, bool clouds) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    const float horizonY = 300.0f;
    if (fy >= horizonY)
        return Mix(Rgb{0.45f, 0.70f, 0.75f}, Rgb{0.15f, 0.45f, 0.55f}, (fy - horizonY) / (kHeight - horizonY));
    // The exponent holds the zenith colour longer: halfway down, the mix is only about 0.35.
    Rgb c = Mix(top, horizon, std::pow(fy / horizonY, 1.5f));
    if (clouds) {
        // Two sine waves across the picture break the clouds into patches; the inner sine shifts
        // them from row to row so their edges are not vertical.
        const float band = std::sin(fx * 0.021f + std::sin(fy * 0.05f) * 2.0f) * std::sin(fx * 0.007f + 1.3f);
        // Clouds gather in two soft layers around rows 150 and 230, the lower one thinner and
        // weaker.
        const float height =
            std::exp(-std::pow((fy - 150.0f) / 45.0f, 2.0f)) + std::exp(-std::pow((fy - 230.0f) / 25.0f, 2.0f)) * 0.6f;
        // Subtracting 0.3 leaves clear sky wherever band times height is below about 0.19, and the
        // upper limit lets some blue through the thickest cloud.
        const float cover = std::clamp(band * height * 1.6f - 0.3f, 0.0f, 0.85f);
        c = Mix(c, Rgb{1.0f, 1.0f, 1.0f}, cover);
    }
    return c;
}

// Returns false when the surface cannot be created or the save fails.
template <typename PixelFunction>
bool WritePicture(const std::string& path, PixelFunction pixel) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 24, SDL_PIXELFORMAT_RGB24);
    if (!s) return false;
    auto* pixels = static_cast<unsigned char*>(s->pixels);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const Rgb c = pixel(x, y);
            // Rows are stepped by pitch, as SDL may pad them beyond the 1920 bytes of pixels.
            unsigned char* p = pixels + y * s->pitch + x * 3;
            p[0] = static_cast<unsigned char>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255.0f));
            p[1] = static_cast<unsigned char>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255.0f));
            p[2] = static_cast<unsigned char>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255.0f));
        }
    }
    // Only a lower-case ".bmp" ending selects BMP; other paths are saved as JPEG at quality 90.
    const bool bmp = path.size() > 4 && path.compare(path.size() - 4, 4, ".bmp") == 0;
    const bool ok = bmp ? SDL_SaveBMP(s, path.c_str()) == 0 : IMG_SaveJPG(s, path.c_str(), 90) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace

bool WriteLogoPicture(const std::string& path) {
    return WritePicture(path, [](int x, int y) {
        return IslandPixel(x, y, {0.98f, 0.62f, 0.40f}, {0.99f, 0.85f, 0.60f}, {1.0f, 0.95f, 0.75f});
    });
}

// Any value other than Plain gets the clouded sky.
bool WriteSkyPicture(const std::string& path, Sky sky) {
    if (sky == Sky::Plain)
        return WritePicture(path, [](int x, int y) {
            return SkyPixel(x, y, {0.35f, 0.60f, 0.88f}, {0.78f, 0.88f, 0.96f}, false);
        });
    return WritePicture(path, [](int x, int y) {
        return SkyPixel(x, y, {0.22f, 0.50f, 0.85f}, {0.75f, 0.86f, 0.95f}, true);
    });
}

}  // namespace kelvo::content
