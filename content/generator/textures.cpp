/*
 * Paints small pictures texel by texel, with no drawing state: each colour is worked out from the
 * texel's position, the colours passed in and fixed seeds, so the same arguments give the same
 * picture. Surfaces take a base colour and mostly vary its brightness with noise and repeating
 * lines. Sprites turn a shape into an alpha value. The portrait and the face are built in layers,
 * where a later test paints over an earlier one, so the order of those tests is part of the
 * picture.
 */
#include "textures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace kelvo::content {

namespace {

// A repeatable hash of a lattice point, 0..1.
float Hash(int x, int y, int seed) {
    // Unsigned arithmetic wraps, so negative coordinates are fine too. The shifts below mix high
    // bits into the low 16 that are kept, and dividing by 65535 lets both 0 and 1 occur.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xFFFFu) / 65535.0f;
}

// Value noise that tiles with the given period.
float Noise(float x, float y, int period, int seed) {
    // Rounded down, not towards zero, so that the fraction stays within 0..1 left of the origin:
    // -0.25 lies in cell -1 with fraction 0.75.
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto at = [&](int ix, int iy) {
        // The remainder is taken twice because C++ gives a negative one for a negative index: with
        // period 8, -1 becomes 7, and 8 becomes 0. `period` must be above 0.
        return Hash(((ix % period) + period) % period, ((iy % period) + period) % period, seed);
    };
    // Smooth weights that are level at both ends of a cell, so no creases show along the lattice;
    // 0.25 becomes about 0.156, and 0.5 stays 0.5.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

// Alpha is kept, and the channels are not clamped, so a factor above 1 can take a bright base past
// 1.
Rgba Shade(Rgba c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

// The reader's marks on the clean page, where the book buttons lie when the
// book stands in front of the camera: a cross to close it at the top left, and
// the arrows back and forward at the bottom right (texels of the 256 page).
bool PageMark(int x, int y) {
    // A solid triangle 18 texels long, its tip towards `dir`.
    const auto arrow = [x, y](int cx, int cy, int dir) {
        // Runs from -9 at the flat side to 9 at the tip, where the allowed height shrinks to 0;
        // the flat side reaches 9.9 texels up and down. With `dir` -1 the tip lies at the smaller
        // x.
        const int t = (x - cx) * dir;
        return t >= -9 && t <= 9 && static_cast<float>(std::abs(y - cy)) <= static_cast<float>(9 - t) * 0.55f;
    };
    const int cx = x - 31, cy = y - 16;
    const bool cross = std::abs(cx) <= 10 && std::abs(cy) <= 10 && (std::abs(cx - cy) <= 1 || std::abs(cx + cy) <= 1);
    return cross || arrow(158, 221, -1) || arrow(215, 221, 1);
}

Rgba SurfacePixel(Surface kind, Rgba base, int x, int y, int size) {
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    // Blotches 8 texels wide. The period is the texture's width in cells, so this noise meets
    // itself at the opposite edge; `fine` is a separate grain for each texel.
    const float n = Noise(fx / 8.0f, fy / 8.0f, size / 8, 1);
    const float fine = Hash(x, y, 7);
    switch (kind) {
        case Surface::Wood:
            // Fine grain along u with a slow wobble, a darker line where boards meet.
            return Shade(base, (x % 32 == 0 ? 0.75f : 0.93f) + 0.05f * std::sin(fy * 1.7f + n * 4.0f) + 0.04f * fine);
        case Surface::Planks: {
            // Rows are 16 texels high, and each shifts its end joint by 23 so that joints don't
            // line up: they fall at x = 0, 41, 18 and 59 in the four rows.
            const bool seam = y % 16 == 0 || (x + (y / 16) * 23) % 64 == 0;
            return Shade(base, seam ? 0.62f : 0.9f + 0.05f * std::sin(fx * 1.3f + n * 3.0f) + 0.05f * fine);
        }
        case Surface::Sand:
            return Shade(base, 0.9f + 0.08f * n + 0.08f * fine);
        case Surface::Grass:
            // About one texel in five is lifted by 0.15, as brighter blades.
            return Shade(base, 0.75f + 0.25f * n + (fine > 0.8f ? 0.15f : 0.0f));
        case Surface::Tiles: {
            const bool joint = x % 16 == 0 || y % 16 == 0;
            const bool dark = ((x / 16) + (y / 16)) % 2 == 0;
            return joint ? Shade(base, 0.55f) : Shade(base, (dark ? 0.85f : 1.0f) + 0.04f * fine);
        }
        case Surface::Plaster:
            return Shade(base, 0.94f + 0.06f * n + 0.02f * fine);
        case Surface::RoofTiles: {
            // Brightness climbs down each row and drops back at the next, so the rows seem to
            // overlap. Joints move by half a tile from row to row.
            const float row = std::fmod(fy, 16.0f) / 16.0f;
            const bool joint = (x + (y / 16) * 8) % 16 == 0;
            return Shade(base, joint ? 0.6f : 0.75f + 0.3f * row + 0.05f * fine);
        }
        case Surface::Stone:
            return Shade(base, 0.7f + 0.3f * Noise(fx / 4.0f, fy / 4.0f, size / 4, 3) + 0.05f * fine);
        case Surface::Water: {
            // The noise shifts the wave sideways by up to 10 texels, which breaks up the regular
            // pattern. The wave length of 32 fits twice into 64, so the edges still meet.
            const float wave = std::sin((fx + n * 10.0f) * 2.0f * std::numbers::pi_v<float> / 32.0f) *
                               std::sin(fy * 2.0f * std::numbers::pi_v<float> / 32.0f);
            Rgba c = Shade(base, 0.9f + 0.12f * wave);
            c.a = base.a;
            return c;
        }
        case Surface::Fabric:
            return Shade(base, ((x + y) % 4 < 2 ? 0.92f : 1.0f) + 0.05f * n);
        case Surface::Leaves: {
            Rgba c = Shade(base, 0.7f + 0.4f * n);
            // Either solid or clear, a cut-out that ignores the base's alpha. It uses finer noise
            // with another seed, so the holes don't follow the shading.
            c.a = Noise(fx / 4.0f, fy / 4.0f, size / 4, 5) > 0.35f ? 1.0f : 0.0f;
            return c;
        }
        case Surface::Soil:
            // The top 3 of every 16 rows are darker, like furrows.
            return Shade(base, 0.7f + 0.3f * n + (y % 16 < 3 ? -0.2f : 0.0f));
        case Surface::Metal:
            return Shade(base, 0.85f + 0.15f * (fy / static_cast<float>(size)) + 0.03f * fine);
        case Surface::Panel: {
            const bool grid = x % 16 == 0 || y % 16 == 0;
            return grid ? Rgba{0.8f, 0.8f, 0.85f, 1.0f} : Shade(base, 0.85f + 0.2f * (fx + fy) / (2.0f * size));
        }
        case Surface::Treads:
            return Shade(base, (x % 16) < 6 ? 0.5f : 1.0f);
        case Surface::Page:
        case Surface::BlankPage: {
            Rgba c = Shade(base, 0.97f + 0.03f * fine);
            // Lines of writing, 4 texels high and 16 apart, inside a margin. Each line is cut into
            // cells 9 texels wide, and about one in five stays blank, which looks like gaps
            // between words. The first line covers y = 32 to 35.
            if (kind == Surface::Page && y > 24 && y < size - 24 && x > 20 && x < size - 20 && (y / 4) % 4 == 0 &&
                Hash(x / 9, y / 16, 11) > 0.2f)
                c = Rgba{0.35f, 0.4f, 0.5f, 1.0f};
            if (kind == Surface::BlankPage && PageMark(x, y)) c = Rgba{0.85f, 0.75f, 0.5f, 1.0f};
            return c;
        }
        case Surface::Crystal: {
            const float facet = std::fabs(std::sin(fx * 0.2f) + std::cos(fy * 0.25f));
            Rgba c = Shade(base, 0.7f + 0.3f * facet);
            c.a = 0.85f;
            return c;
        }
    }
    // Each case above returns, so this is reached only for a value that has no case.
    return base;
}

}  // namespace

Image SurfaceTexture(Surface kind, Rgba base) {
    // The page's margins and marks are laid out in texels of a 256 picture. The other patterns
    // repeat every 4, 16, 32 or 64 texels, which fits 64.
    const int size = (kind == Surface::Page || kind == Surface::BlankPage) ? 256 : 64;
    Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) image.Set(x, y, SurfacePixel(kind, base, x, y, size));
    return image;
}

namespace {

// Signed distance style helpers in a unit square (u, v in 0..1, v down).
bool InArrow(float u, float v, float grow) {
    // The arrow points to the top-left corner.
    const float a = u + v;
    // `a` measures the way from the tip along the diagonal, and |u - v| the distance to either
    // side of it. `grow` pushes each boundary outwards. The point (0.3, 0) is in the head, as 0.3
    // < 0.67; (0.5, 0.5) has a = 1 and lies in the shaft.
    if (u < -grow || v < -grow) return false;
    if (a < 0.75f + grow && std::fabs(u - v) < 0.6f * (1.0f - a) + 0.25f + grow) return true;
    return std::fabs(u - v) < 0.08f + grow && a < 1.35f + grow;
}

}  // namespace

Image SpriteTexture(Sprite kind, Rgba colour, int size) {
    Image image(size, size);
    const float half = static_cast<float>(size) / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Measured at the texel's centre, so shapes are symmetrical at any size. dx, dy and r
            // are 0 in the middle, with r = 1 at the middle of each side; u and v run from 0 to 1
            // from the top left.
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
            Rgba c = colour;
            float alpha = 0.0f;
            switch (kind) {
                case Sprite::SoftDot:
                    alpha = std::clamp(1.0f - r, 0.0f, 1.0f);
                    // Squared for a softer rim: halfway out, alpha is 0.25 instead of 0.5.
                    alpha *= alpha;
                    break;
                case Sprite::Spark: {
                    // The smaller of the two distances is 0 on the axes, so alpha falls slowly
                    // there and fast between them, which leaves four thin rays.
                    const float star = std::min(std::fabs(dx), std::fabs(dy)) * 6.0f + r;
                    alpha = std::clamp(1.0f - star, 0.0f, 1.0f);
                    break;
                }
                case Sprite::Ring:
                    // Strongest at radius 0.8 and gone at 0.7 and 0.9.
                    alpha = std::clamp(1.0f - std::fabs(r - 0.8f) * 10.0f, 0.0f, 1.0f);
                    break;
                case Sprite::Drop:
                    alpha = std::fabs(dx) < 0.12f ? std::clamp(0.9f - std::fabs(dy) * 0.8f, 0.0f, 1.0f) : 0.0f;
                    break;
                case Sprite::Spray:
                    // A cone that widens downwards, with noise punching holes in it.
                    alpha = (v > 0.1f && std::fabs(dx) < v && Noise(u * 16.0f, v * 16.0f, 16, 9) > 0.45f) ? 0.8f : 0.0f;
                    break;
                case Sprite::Bulbs: {
                    const float cell = std::fmod(u * 4.0f, 1.0f) - 0.5f;
                    const int bulb = static_cast<int>(u * 4.0f);
                    static const Rgba kBulbs[4] = {
                        {1, 0.3f, 0.3f, 1}, {1, 0.85f, 0.3f, 1}, {0.3f, 1, 0.5f, 1}, {0.4f, 0.6f, 1, 1}};
                    // u was stretched by 4 to make four cells, so v gets the same stretch, squared
                    // here as 16, and the bulbs stay round.
                    const float d = std::sqrt(cell * cell + (v - 0.5f) * (v - 0.5f) * 16.0f);
                    c = kBulbs[std::clamp(bulb, 0, 3)];
                    alpha = std::clamp(1.0f - d * 2.5f, 0.0f, 1.0f);
                    // The wire is tested after the bulb so that it replaces the bulb's colour and
                    // alpha on those rows.
                    if (std::fabs(v - 0.3f) < 0.02f) {
                        c = Rgba{0.2f, 0.2f, 0.2f, 1};
                        alpha = 1.0f;
                    }
                    break;
                }
                case Sprite::Shadow:
                    c = Rgba{0.0f, 0.0f, 0.0f, 1.0f};
                    // Full strength out to two thirds of the radius, then a fade to the rim, and
                    // never above 0.6. The colour passed in counts only through its alpha.
                    alpha = std::clamp((1.0f - r) * 3.0f, 0.0f, 1.0f) * 0.6f;
                    break;
                case Sprite::Arrow:
                    // The shift by 0.1 leaves room above and to the left for the rim, which grows
                    // by 0.06.
                    alpha = InArrow(u - 0.1f, v - 0.1f, 0.0f) ? 1.0f : 0.0f;
                    break;
                case Sprite::ArrowRim:
                    c = Rgba{0.0f, 0.0f, 0.0f, 1.0f};
                    // The grown arrow without the plain one, so this picture fits around
                    // Sprite::Arrow without covering it.
                    alpha = (InArrow(u - 0.1f, v - 0.1f, 0.06f) && !InArrow(u - 0.1f, v - 0.1f, 0.0f)) ? 1.0f : 0.0f;
                    break;
                case Sprite::Camera: {
                    const bool body = std::fabs(dx) < 0.6f && std::fabs(dy - 0.1f) < 0.35f;
                    const bool top = std::fabs(dx + 0.2f) < 0.2f && std::fabs(dy + 0.35f) < 0.12f;
                    const float lens = std::sqrt(dx * dx + (dy - 0.1f) * (dy - 0.1f));
                    if (body || top) alpha = 1.0f;
                    // Only the colour changes: the lens lies wholly inside the body, where alpha
                    // is already 1.
                    if (lens < 0.22f) c = Rgba{0.2f, 0.25f, 0.3f, 1.0f};
                    break;
                }
                case Sprite::IconRing:
                    // The fade starts from 1 at radius 0.95, so there is no step where the two
                    // parts meet.
                    alpha = r < 0.95f ? 1.0f : std::clamp((1.0f - r) * 20.0f, 0.0f, 1.0f);
                    c = r > 0.85f ? Shade(colour, 0.6f) : colour;
                    break;
            }
            // Replaces whatever alpha a case gave its colour, so the shape and the caller's alpha
            // alone decide how opaque a texel is.
            c.a = alpha * colour.a;
            image.Set(x, y, c);
        }
    }
    return image;
}

Image CameoTexture(Rgba skin, Rgba hair, Rgba clothes, bool highlighted) {
    const int size = 64;
    Image image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = (static_cast<float>(x) - 31.5f) / 32.0f, dy = (static_cast<float>(y) - 31.5f) / 32.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            Rgba c{0, 0, 0, 0};
            // Radius 0.88 to 0.98 remains as the rim after the next test fills the inside; beyond
            // it the picture stays clear.
            if (r < 0.98f) c = highlighted ? Rgba{1.0f, 0.85f, 0.4f, 1.0f} : Rgba{0.95f, 0.92f, 0.82f, 1.0f};
            if (r < 0.88f) c = Rgba{0.55f, 0.78f, 0.85f, 1.0f};
            // Below 1 inside an oval 0.4 wide and about 0.45 high to each side of its centre,
            // which lies slightly above the middle. Hair and eyes repaint parts of the skin, so
            // they have to follow it.
            const float head = std::sqrt(dx * dx / 0.16f + (dy + 0.1f) * (dy + 0.1f) / 0.2f);
            if (dy > 0.35f && std::fabs(dx) < 0.75f - (dy - 0.35f) * 0.2f && r < 0.88f) c = clothes;
            if (head < 1.0f) c = skin;
            if (head < 1.0f && dy < -0.35f) c = hair;
            if (head < 1.0f && std::fabs(std::fabs(dx) - 0.15f) < 0.05f && std::fabs(dy + 0.12f) < 0.05f)
                c = Rgba{0.1f, 0.1f, 0.15f, 1.0f};
            image.Set(x, y, c);
        }
    }
    return image;
}

// For the same colours, the pictures differ only around the eyes and the mouth, so swapping them
// moves nothing else in the face.
Image FaceTexture(Rgba skin, Rgba detail, bool eyesOpen, bool mouthOpen) {
    // The picture spans the whole head's width and height (u across, v down);
    // the hair covers its top fifth, the nose sits at v = 0.62.
    const int size = 64;
    Image image(size, size);
    const Rgba white{0.97f, 0.97f, 0.95f, 1.0f}, lips{0.55f, 0.18f, 0.16f, 1.0f};
    // Slightly redder than the skin; red is capped at 1 for very light skin.
    const Rgba cheek{std::min(1.0f, skin.r * 1.03f), skin.g * 0.92f, skin.b * 0.92f, 1.0f};
    const Rgba brow = Shade(skin, 0.55f);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / 64.0f, v = (static_cast<float>(y) + 0.5f) / 64.0f;
            Rgba c = skin;
            // Distance to the nearer eye, so one set of tests draws both sides as mirror images.
            // The brow's v grows with its square, and as v runs downwards, both ends of the brow
            // sit lower than its middle.
            const float eyeX = std::min(std::fabs(u - 0.37f), std::fabs(u - 0.63f));
            const float pupilX = eyeX;
            // Rosy cheeks below and outside the eyes.
            const float cheekD = std::sqrt((eyeX - 0.04f) * (eyeX - 0.04f) + (v - 0.6f) * (v - 0.6f));
            if (cheekD < 0.05f) c = cheek;
            // Eyebrows: gentle arches over the eyes.
            if (eyeX < 0.07f && std::fabs(v - 0.365f - eyeX * eyeX * 6.0f) < 0.012f) c = brow;
            if (eyesOpen) {
                // White, then pupil, then glint: each is smaller than the one before and would
                // vanish under it in another order.
                const float e = (eyeX * eyeX) / (0.065f * 0.065f) + (v - 0.47f) * (v - 0.47f) / (0.075f * 0.075f);
                if (e < 1.0f) c = white;
                const float p = (pupilX * pupilX) / (0.035f * 0.035f) + (v - 0.48f) * (v - 0.48f) / (0.05f * 0.05f);
                if (p < 1.0f) c = detail;
                if (std::fabs(pupilX - 0.012f) < 0.01f && std::fabs(v - 0.455f) < 0.012f) c = white;
            } else if (eyeX < 0.065f && std::fabs(v - 0.48f - eyeX * eyeX * 4.0f) < 0.014f) {
                c = detail;  // closed lids: a soft downward arc
            }
            // Distance from the middle of the face. The closed mouth follows v = 0.745 - 6 * mu *
            // mu, so at mu = 0.1 the corners are at 0.685, higher up than the middle.
            const float mu = u - 0.5f;
            if (mouthOpen) {
                const float m = mu * mu / (0.085f * 0.085f) + (v - 0.76f) * (v - 0.76f) / (0.05f * 0.05f);
                if (m < 1.0f) c = lips;
                // The inner part of the lower half is repainted in a lighter pink, leaving a
                // border of lip colour around it.
                if (m < 0.45f && v > 0.76f) c = Rgba{0.85f, 0.45f, 0.45f, 1.0f};
            } else if (std::fabs(mu) < 0.1f && std::fabs(v - 0.745f - mu * mu * -6.0f) < 0.014f) {
                c = lips;  // a small smile, its corners up
            }
            image.Set(x, y, c);
        }
    }
    return image;
}

}  // namespace kelvo::content
