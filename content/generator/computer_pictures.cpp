#include "computer_pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "layout.h"

namespace kelvo::content {

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr float kPi = std::numbers::pi_v<float>;

struct Rgb {
    float r, g, b;
};

Rgb Mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Shade(Rgb c, float f) {
    return {c.r * f, c.g * f, c.b * f};
}

// The colours of the island, the same as the meshes' materials.
constexpr Rgb kWhite{0.97f, 0.97f, 0.95f};
constexpr Rgb kInk{0.12f, 0.12f, 0.18f};
constexpr Rgb kSkin{0.93f, 0.74f, 0.60f};
constexpr Rgb kOldSkin{0.90f, 0.72f, 0.62f};
constexpr Rgb kDarkSkin{0.62f, 0.44f, 0.32f};
constexpr Rgb kTeal{0.12f, 0.55f, 0.55f};
constexpr Rgb kSandHair{0.85f, 0.70f, 0.40f};
constexpr Rgb kBeard{0.92f, 0.92f, 0.90f};
constexpr Rgb kCardigan{0.62f, 0.26f, 0.24f};
constexpr Rgb kJacket{0.45f, 0.32f, 0.20f};
constexpr Rgb kOrange{0.95f, 0.55f, 0.15f};
constexpr Rgb kShag{0.55f, 0.45f, 0.35f};
constexpr Rgb kHorn{0.90f, 0.86f, 0.75f};
constexpr Rgb kDroneWhite{0.93f, 0.95f, 0.97f};
constexpr Rgb kDroneBlue{0.20f, 0.40f, 0.85f};
constexpr Rgb kBrun{0.85f, 0.62f, 0.20f};
constexpr Rgb kTreads{0.30f, 0.30f, 0.32f};
constexpr Rgb kCraftHull{0.85f, 0.87f, 0.90f};
constexpr Rgb kCraftStripe{0.90f, 0.45f, 0.20f};
constexpr Rgb kGoggles{0.30f, 0.55f, 0.60f};
constexpr Rgb kGrass{0.42f, 0.66f, 0.30f};
constexpr Rgb kMeadow{0.55f, 0.72f, 0.32f};
constexpr Rgb kSand{0.90f, 0.80f, 0.58f};
constexpr Rgb kSoil{0.45f, 0.32f, 0.22f};
constexpr Rgb kPath{0.80f, 0.74f, 0.62f};
constexpr Rgb kRoof{0.80f, 0.40f, 0.25f};
constexpr Rgb kWallCream{0.97f, 0.90f, 0.76f};
constexpr Rgb kWood{0.62f, 0.50f, 0.38f};
constexpr Rgb kWoodDark{0.45f, 0.30f, 0.20f};
constexpr Rgb kConcrete{0.74f, 0.74f, 0.72f};
constexpr Rgb kPanel{0.15f, 0.25f, 0.55f};
constexpr Rgb kSea{0.15f, 0.60f, 0.62f};
constexpr Rgb kDeepSea{0.05f, 0.33f, 0.45f};
constexpr Rgb kLeaves{0.25f, 0.58f, 0.28f};
constexpr Rgb kRock{0.55f, 0.52f, 0.50f};

struct Point {
    float x, y;
};

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// A 640 x 480 picture painted with soft-edged shapes. Each shape is given as a
// signed distance (negative inside) over its bounding box, so edges are
// smooth without supersampling and only the pixels near a shape are visited.
class Canvas {
public:
    Canvas() : pixels_(static_cast<size_t>(kWidth) * kHeight, Rgb{0, 0, 0}) {}

    template <typename ColourAt>
    void Fill(ColourAt colourAt) {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                At(x, y) = colourAt(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    }

    // Covers the box [x1, x2] x [y1, y2] with `coverage`(x, y) in 0..1 of colour c.
    template <typename Coverage>
    void Cover(float x1, float y1, float x2, float y2, Rgb c, float alpha, Coverage coverage) {
        const int ix1 = std::max(0, static_cast<int>(std::floor(x1)) - 1);
        const int iy1 = std::max(0, static_cast<int>(std::floor(y1)) - 1);
        const int ix2 = std::min(kWidth - 1, static_cast<int>(std::ceil(x2)) + 1);
        const int iy2 = std::min(kHeight - 1, static_cast<int>(std::ceil(y2)) + 1);
        for (int y = iy1; y <= iy2; ++y)
            for (int x = ix1; x <= ix2; ++x) {
                const float a = coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) * alpha;
                if (a > 0.0f) At(x, y) = Mix(At(x, y), c, std::min(a, 1.0f));
            }
    }

    template <typename Distance>
    void Paint(float x1, float y1, float x2, float y2, Rgb c, float alpha, Distance distance) {
        Cover(x1, y1, x2, y2, c, alpha, [&](float x, float y) { return Clamp01(0.5f - distance(x, y)); });
    }

    void Ellipse(float cx, float cy, float rx, float ry, Rgb c, float alpha = 1.0f) {
        Paint(cx - rx, cy - ry, cx + rx, cy + ry, c, alpha,
              [=](float x, float y) { return (std::hypot((x - cx) / rx, (y - cy) / ry) - 1.0f) * std::min(rx, ry); });
    }
    void Circle(float cx, float cy, float r, Rgb c, float alpha = 1.0f) { Ellipse(cx, cy, r, r, c, alpha); }

    // A soft glow: full at the centre, fading to nothing at the rim.
    void Glow(float cx, float cy, float r, Rgb c, float alpha) {
        Cover(cx - r, cy - r, cx + r, cy + r, c, alpha, [=](float x, float y) {
            const float t = 1.0f - std::hypot(x - cx, y - cy) / r;
            return t > 0.0f ? t * t : 0.0f;
        });
    }

    void RoundRect(float x1, float y1, float x2, float y2, float radius, Rgb c, float alpha = 1.0f) {
        const float cx = (x1 + x2) * 0.5f, cy = (y1 + y2) * 0.5f;
        const float hx = (x2 - x1) * 0.5f - radius, hy = (y2 - y1) * 0.5f - radius;
        Paint(x1, y1, x2, y2, c, alpha, [=](float x, float y) {
            const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
            return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
        });
    }
    void Rect(float x1, float y1, float x2, float y2, Rgb c, float alpha = 1.0f) {
        RoundRect(x1, y1, x2, y2, 0.0f, c, alpha);
    }

    // A stroke with round ends.
    void Line(Point a, Point b, float width, Rgb c, float alpha = 1.0f) {
        const float r = width * 0.5f;
        Paint(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r, c, alpha,
              [=](float x, float y) {
                  const float dx = b.x - a.x, dy = b.y - a.y;
                  const float length2 = dx * dx + dy * dy;
                  const float t = length2 > 0.0f ? Clamp01(((x - a.x) * dx + (y - a.y) * dy) / length2) : 0.0f;
                  return std::hypot(x - a.x - dx * t, y - a.y - dy * t) - r;
              });
    }
    void Polyline(const std::vector<Point>& points, float width, Rgb c, float alpha = 1.0f) {
        for (size_t i = 1; i < points.size(); ++i) Line(points[i - 1], points[i], width, c, alpha);
    }
    // A stroke along a circle from angle a0 to a1 (radians, 0 = right, growing clockwise on screen).
    void Arc(float cx, float cy, float rx, float ry, float a0, float a1, float width, Rgb c, float alpha = 1.0f) {
        std::vector<Point> points;
        const int steps = 16;
        for (int i = 0; i <= steps; ++i) {
            const float a = a0 + (a1 - a0) * static_cast<float>(i) / steps;
            points.push_back({cx + std::cos(a) * rx, cy + std::sin(a) * ry});
        }
        Polyline(points, width, c, alpha);
    }

    // A filled polygon (any shape), its edges smoothed by 4 x 4 samples a pixel.
    void Polygon(const std::vector<Point>& points, Rgb c, float alpha = 1.0f) {
        float x1 = kWidth, y1 = kHeight, x2 = 0, y2 = 0;
        for (const Point& p : points) {
            x1 = std::min(x1, p.x), y1 = std::min(y1, p.y), x2 = std::max(x2, p.x), y2 = std::max(y2, p.y);
        }
        auto inside = [&](float x, float y) {
            bool in = false;
            for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Point& a = points[i];
                const Point& b = points[j];
                if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
            }
            return in;
        };
        Cover(x1, y1, x2, y2, c, alpha, [&](float x, float y) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    hits += inside(x - 0.5f + (static_cast<float>(sx) + 0.5f) / 4.0f,
                                   y - 0.5f + (static_cast<float>(sy) + 0.5f) / 4.0f);
            return static_cast<float>(hits) / 16.0f;
        });
    }

    bool SaveJpeg(const std::string& path) const {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 24, SDL_PIXELFORMAT_RGB24);
        if (!s) return false;
        auto* bytes = static_cast<unsigned char*>(s->pixels);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Rgb& c = pixels_[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)];
                unsigned char* p = bytes + y * s->pitch + x * 3;
                p[0] = static_cast<unsigned char>(std::lround(Clamp01(c.r) * 255.0f));
                p[1] = static_cast<unsigned char>(std::lround(Clamp01(c.g) * 255.0f));
                p[2] = static_cast<unsigned char>(std::lround(Clamp01(c.b) * 255.0f));
            }
        const bool ok = IMG_SaveJPG(s, path.c_str(), 90) == 0;
        SDL_FreeSurface(s);
        return ok;
    }

private:
    Rgb& At(int x, int y) { return pixels_[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)]; }
    std::vector<Rgb> pixels_;
};

// Which tab the terminal highlights: the picture's own category.
enum Tab { People = 1, Animals = 2, Vehicles = 3, Maps = 4 };

// ---------------------------------------------------------------------------
// The terminal's buttons. The program draws no buttons of its own: it finds
// them by position (previous 0-63, next 64-118 and text 134-191 along the top,
// the four category tabs 0-432 along the bottom, "off" at the bottom right),
// so every picture carries them where the hot zones are.

constexpr Rgb kPanelInk{0.07f, 0.13f, 0.20f};
constexpr Rgb kButton{0.16f, 0.36f, 0.44f};
constexpr Rgb kActiveTab{0.96f, 0.66f, 0.26f};
constexpr Rgb kIcon{0.93f, 0.96f, 0.97f};

void PersonIcon(Canvas& c, float x, float y, Rgb ink) {
    c.Circle(x, y - 7, 7, ink);
    c.Ellipse(x, y + 11, 13, 9, ink);
}
void PawIcon(Canvas& c, float x, float y, Rgb ink) {
    c.Ellipse(x, y + 5, 9, 7.5f, ink);
    const float toes[][2] = {{-10, -4}, {-4, -10}, {4, -10}, {10, -4}};
    for (const auto& t : toes) c.Ellipse(x + t[0], y + t[1], 3.6f, 4.4f, ink);
}
void CraftIcon(Canvas& c, float x, float y, Rgb ink, Rgb background) {
    c.Ellipse(x, y + 3, 20, 8, ink);
    c.Ellipse(x - 2, y - 3, 9, 7, ink);
    c.Ellipse(x - 2, y - 3, 5, 3.5f, background);
    c.Line({x - 14, y + 13}, {x + 14, y + 13}, 3, ink);
}
void PinIcon(Canvas& c, float x, float y, Rgb ink, Rgb background) {
    c.Polygon({{x - 9, y - 5}, {x + 9, y - 5}, {x, y + 15}}, ink);
    c.Circle(x, y - 6, 10, ink);
    c.Circle(x, y - 6, 4, background);
}

void DrawTerminalButtons(Canvas& c, Tab tab) {
    // Top: previous, next, text.
    c.RoundRect(2, 2, 192, 62, 12, kPanelInk, 0.72f);
    const float centres[] = {32.0f, 91.0f, 162.5f};
    for (float x : centres) {
        c.Circle(x, 32, 24, Shade(kButton, 0.7f));
        c.Circle(x, 31, 22, kButton);
    }
    c.Polygon({{21, 32}, {40, 20}, {40, 44}}, kIcon);
    c.Polygon({{102, 32}, {83, 20}, {83, 44}}, kIcon);
    for (int i = 0; i < 3; ++i) {
        const float y = 23.0f + static_cast<float>(i) * 8.0f;
        c.Line({150, y}, {i == 2 ? 166.0f : 175.0f, y}, 3.5f, kIcon);
    }
    // Bottom: the category tabs and the off switch.
    c.Rect(0, 434, 433, 480, kPanelInk, 0.8f);
    const float tabs[][2] = {{0, 117}, {118, 220}, {221, 321}, {322, 432}};
    for (int i = 0; i < 4; ++i) {
        const bool active = i + 1 == tab;
        const Rgb face = active ? kActiveTab : kButton;
        const Rgb ink = active ? kPanelInk : kIcon;
        const float x1 = tabs[i][0] + 3, x2 = tabs[i][1] - 3, cx = (tabs[i][0] + tabs[i][1]) * 0.5f, cy = 457;
        c.RoundRect(x1, 438, x2, 477, 8, face);
        switch (i) {
            case 0:
                PersonIcon(c, cx, cy, ink);
                break;
            case 1:
                PawIcon(c, cx, cy, ink);
                break;
            case 2:
                CraftIcon(c, cx, cy, ink, face);
                break;
            default:
                PinIcon(c, cx, cy, ink, face);
                break;
        }
    }
    c.RoundRect(562, 436, 638, 478, 10, kPanelInk, 0.8f);
    c.RoundRect(566, 439, 634, 475, 8, {0.72f, 0.24f, 0.20f});
    c.Arc(600, 458, 11, 11, -kPi * 0.5f + 0.7f, kPi * 1.5f - 0.7f, 3.5f, kIcon);
    c.Line({600, 443}, {600, 456}, 3.5f, kIcon);
}

// ---------------------------------------------------------------------------
// Backdrops.

void SkyAndSea(Canvas& c, float horizon, Rgb top, Rgb low) {
    c.Fill([=](float x, float y) {
        if (y < horizon) return Mix(top, low, std::pow(y / horizon, 1.4f));
        Rgb sea = Mix(Mix(kSea, kWhite, 0.25f), kDeepSea, (y - horizon) / (kHeight - horizon));
        if (static_cast<int>(y + 6.0f * std::sin(x * 0.05f)) % 13 == 0) sea = Mix(sea, kWhite, 0.18f);
        return sea;
    });
}

// A warm studio backdrop for the portraits: a soft vertical gradient with a
// few big out-of-focus lights.
void PortraitBackdrop(Canvas& c, Rgb top, Rgb low) {
    c.Fill([=](float, float y) { return Mix(top, low, y / kHeight); });
    c.Glow(540, 110, 160, Mix(top, kWhite, 0.6f), 0.35f);
    c.Glow(250, 330, 120, Mix(low, kWhite, 0.4f), 0.25f);
    c.Glow(600, 380, 90, Mix(low, kWhite, 0.5f), 0.2f);
}

// ---------------------------------------------------------------------------
// People: a head-and-shoulders portrait in the character's colours.

constexpr float kHeadX = 430.0f, kHeadY = 200.0f;

void Eyes(Canvas& c, float lift = 0.0f) {
    for (float side : {-1.0f, 1.0f}) {
        const float x = kHeadX + side * 24.0f, y = kHeadY + 8.0f - lift;
        c.Ellipse(x, y, 7, 9, kInk);
        c.Circle(x + 2.5f, y - 3.0f, 2.4f, kWhite);
    }
}
void Face(Canvas& c, Rgb skin, float headRx, float headRy) {
    for (float side : {-1.0f, 1.0f}) {
        c.Ellipse(kHeadX + side * (headRx - 2.0f), kHeadY + 8, 12, 18, Shade(skin, 0.92f));
        c.Ellipse(kHeadX + side * (headRx - 2.0f), kHeadY + 8, 6, 10, Shade(skin, 0.8f));
    }
    c.Ellipse(kHeadX, kHeadY, headRx, headRy, skin);
    c.Glow(kHeadX - 18, kHeadY - 30, 50, Mix(skin, kWhite, 0.5f), 0.35f);  // light from the upper left
    for (float side : {-1.0f, 1.0f}) c.Glow(kHeadX + side * 36.0f, kHeadY + 36, 18, {0.95f, 0.45f, 0.45f}, 0.35f);
    c.Line({kHeadX + 1, kHeadY + 18}, {kHeadX - 4, kHeadY + 36}, 5, Shade(skin, 0.82f));
}
void Smile(Canvas& c, float width, Rgb ink) {
    c.Arc(kHeadX, kHeadY + 34, width, 14, kPi * 0.15f, kPi * 0.85f, 4.5f, ink);
}
void Torso(Canvas& c, Rgb clothes) {
    c.Ellipse(kHeadX, 460, 175, 165, Shade(clothes, 0.8f));
    c.Ellipse(kHeadX, 466, 168, 160, clothes);
}

void PaintKelvo(Canvas& c) {
    PortraitBackdrop(c, {0.98f, 0.80f, 0.55f}, {0.95f, 0.58f, 0.42f});
    Torso(c, {0.95f, 0.92f, 0.84f});  // the shirt under the overalls
    c.RoundRect(kHeadX - 24, 255, kHeadX + 24, 335, 16, Shade(kSkin, 0.88f));
    c.Polygon(
        {{kHeadX - 40, 298}, {kHeadX, 332}, {kHeadX + 40, 298}, {kHeadX + 40, 312}, {kHeadX, 346}, {kHeadX - 40, 312}},
        Shade(kWhite, 0.85f));
    // The overalls: bib and straps.
    c.RoundRect(kHeadX - 85, 360, kHeadX + 85, 500, 20, kTeal);
    c.Ellipse(kHeadX, 490, 178, 70, kTeal);
    for (float side : {-1.0f, 1.0f}) {
        c.Line({kHeadX + side * 70.0f, 372}, {kHeadX + side * 108.0f, 310}, 26, Shade(kTeal, 0.9f));
        c.Circle(kHeadX + side * 66.0f, 380, 8, {0.95f, 0.78f, 0.30f});
    }
    c.RoundRect(kHeadX - 30, 390, kHeadX + 30, 430, 6, Shade(kTeal, 0.85f));  // the pocket
    c.Ellipse(kHeadX, 168, 70, 66, Shade(kSandHair, 0.85f));
    Face(c, kSkin, 62, 74);
    // Sandy hair: a cap and a tousled fringe.
    c.Ellipse(kHeadX, 140, 62, 30, kSandHair);
    c.Polygon({{kHeadX - 60, 150},
               {kHeadX - 40, 128},
               {kHeadX - 30, 168},
               {kHeadX - 10, 132},
               {kHeadX, 162},
               {kHeadX + 20, 130},
               {kHeadX + 30, 160},
               {kHeadX + 50, 130},
               {kHeadX + 62, 152},
               {kHeadX + 40, 118},
               {kHeadX - 40, 118}},
              kSandHair);
    c.Glow(kHeadX - 20, 128, 30, Mix(kSandHair, kWhite, 0.6f), 0.5f);
    Eyes(c);
    for (float side : {-1.0f, 1.0f})
        c.Line({kHeadX + side * 15.0f, kHeadY - 12}, {kHeadX + side * 33.0f, kHeadY - 15}, 4, Shade(kSandHair, 0.6f));
    Smile(c, 24, {0.55f, 0.25f, 0.22f});
}

void PaintGrampa(Canvas& c) {
    PortraitBackdrop(c, {0.86f, 0.80f, 0.66f}, {0.62f, 0.50f, 0.40f});
    Torso(c, kCardigan);
    // The shirt in the V of the cardigan, and its buttons.
    c.Polygon({{kHeadX - 45, 302}, {kHeadX + 45, 302}, {kHeadX, 410}}, {0.92f, 0.90f, 0.82f});
    for (int i = 0; i < 3; ++i) c.Circle(kHeadX + 4, 420.0f + static_cast<float>(i) * 22.0f, 5, {0.90f, 0.82f, 0.62f});
    c.RoundRect(kHeadX - 24, 255, kHeadX + 24, 330, 16, Shade(kOldSkin, 0.88f));
    Face(c, kOldSkin, 60, 72);
    // A shiny crown and white hair over the ears.
    c.Glow(kHeadX - 10, kHeadY - 50, 34, kWhite, 0.35f);
    for (float side : {-1.0f, 1.0f}) {
        c.Ellipse(kHeadX + side * 54.0f, kHeadY - 14, 18, 30, kBeard);
        c.Line({kHeadX + side * 14.0f, kHeadY - 16}, {kHeadX + side * 36.0f, kHeadY - 12}, 6, kBeard);
    }
    Eyes(c);
    // Round spectacles.
    for (float side : {-1.0f, 1.0f})
        c.Arc(kHeadX + side * 24.0f, kHeadY + 8, 17, 16, 0, 2 * kPi, 3, {0.35f, 0.30f, 0.28f});
    c.Line({kHeadX - 7, kHeadY + 6}, {kHeadX + 7, kHeadY + 6}, 3, {0.35f, 0.30f, 0.28f});
    // The beard and moustache, with a smile peeking out.
    c.Ellipse(kHeadX, kHeadY + 58, 54, 50, kBeard);
    c.Ellipse(kHeadX, kHeadY + 38, 58, 22, kBeard);
    c.Arc(kHeadX, kHeadY + 44, 16, 8, kPi * 0.1f, kPi * 0.9f, 4, {0.55f, 0.30f, 0.28f});
    for (float side : {-1.0f, 1.0f}) c.Ellipse(kHeadX + side * 14.0f, kHeadY + 36, 18, 9, Shade(kBeard, 0.93f));
}

void PaintDalmo(Canvas& c) {
    PortraitBackdrop(c, {0.55f, 0.75f, 0.95f}, {0.85f, 0.90f, 0.96f});
    // A far-off craft's trail across the sky.
    c.Line({40, 140}, {300, 80}, 4, kWhite, 0.6f);
    Torso(c, kJacket);
    // The fleece collar and the zip.
    for (float side : {-1.0f, 1.0f})
        c.Polygon(
            {{kHeadX, 310}, {kHeadX + side * 70.0f, 280}, {kHeadX + side * 110.0f, 340}, {kHeadX + side * 30.0f, 360}},
            {0.93f, 0.88f, 0.76f});
    c.Line({kHeadX, 350}, {kHeadX, 480}, 4, {0.75f, 0.70f, 0.60f});
    c.RoundRect(kHeadX - 22, 255, kHeadX + 22, 330, 14, Shade(kDarkSkin, 0.88f));
    // Short dark curls behind and above the face.
    for (int i = 0; i < 9; ++i) {
        const float a = kPi * (1.05f + 0.9f * static_cast<float>(i) / 8.0f);
        c.Circle(kHeadX + std::cos(a) * 58.0f, kHeadY - 18 + std::sin(a) * 62.0f, 22, {0.16f, 0.12f, 0.10f});
    }
    Face(c, kDarkSkin, 60, 72);
    c.Ellipse(kHeadX, kHeadY - 56, 54, 22, {0.16f, 0.12f, 0.10f});
    // Flight goggles pushed up on the forehead.
    c.Line({kHeadX - 62, kHeadY - 38}, {kHeadX + 62, kHeadY - 38}, 10, {0.25f, 0.20f, 0.18f});
    for (float side : {-1.0f, 1.0f}) {
        c.Circle(kHeadX + side * 24.0f, kHeadY - 40, 19, {0.55f, 0.50f, 0.45f});
        c.Circle(kHeadX + side * 24.0f, kHeadY - 40, 14, kGoggles);
        c.Glow(kHeadX + side * 24.0f - 5, kHeadY - 45, 9, kWhite, 0.8f);
    }
    Eyes(c);
    for (float side : {-1.0f, 1.0f})
        c.Line({kHeadX + side * 15.0f, kHeadY - 10}, {kHeadX + side * 34.0f, kHeadY - 10}, 4, {0.16f, 0.12f, 0.10f});
    Smile(c, 26, {0.35f, 0.15f, 0.12f});
}

// ---------------------------------------------------------------------------
// Animals.

void BeachBackdrop(Canvas& c) {
    c.Fill([](float x, float y) {
        const float shore = 230.0f + 10.0f * std::sin(x * 0.02f);
        if (y < 150.0f) return Mix(Rgb{0.45f, 0.70f, 0.95f}, Rgb{0.80f, 0.90f, 0.97f}, y / 150.0f);
        if (y < shore) return Mix(kSea, Mix(kSea, kWhite, 0.4f), (y - 150.0f) / (shore - 150.0f));
        if (y < shore + 6.0f) return kWhite;
        return Mix(kSand, Shade(kSand, 0.9f), (y - shore) / (kHeight - shore));
    });
}

void PaintPibbs(Canvas& c) {
    BeachBackdrop(c);
    c.Ellipse(420, 412, 150, 18, kInk, 0.18f);  // shadow
    const Rgb fur = kOrange, light = Mix(kOrange, kWhite, 0.55f), dark = Shade(kOrange, 0.8f);
    // The long tail, curling up behind.
    std::vector<Point> tail;
    for (int i = 0; i <= 20; ++i) {
        const float t = static_cast<float>(i) / 20.0f;
        tail.push_back({320 - 110 * t + 30 * std::sin(t * kPi), 330 - 150 * t + 25 * t * t});
    }
    c.Polyline(tail, 20, dark);
    c.Polyline({tail.begin() + 16, tail.end()}, 20, light);
    for (float x : {350.0f, 385.0f}) c.Line({x, 350}, {x - 6, 405}, 20, dark);  // far legs
    c.Ellipse(420, 330, 110, 58, fur);
    c.Ellipse(430, 352, 80, 30, light);
    for (float x : {360.0f, 470.0f}) {
        c.Line({x, 350}, {x + 4, 405}, 22, fur);
        c.Ellipse(x + 6, 406, 16, 8, light);
    }
    // Head, ears, snout.
    c.Polygon({{505, 240}, {515, 175}, {545, 225}}, dark);
    c.Polygon({{560, 225}, {590, 178}, {592, 240}}, dark);
    c.Polygon({{567, 226}, {586, 195}, {586, 236}}, {0.95f, 0.70f, 0.60f});
    c.Circle(545, 268, 55, fur);
    c.Ellipse(568, 292, 32, 22, light);
    c.Circle(592, 284, 8, kInk);
    c.Ellipse(535, 255, 8, 10, kInk);
    c.Circle(538, 251, 3, kWhite);
    c.Arc(575, 300, 10, 6, 0.2f, kPi - 0.2f, 3, Shade(kInk, 1.5f));
    // Paw prints leading back along the sand.
    for (int i = 0; i < 4; ++i) {
        const float x = 230.0f - static_cast<float>(i) * 55.0f, y = 420.0f + static_cast<float>(i % 2) * 20.0f;
        c.Ellipse(x, y, 8, 5, Shade(kSand, 0.82f));
    }
}

void PaintPlodderhorn(Canvas& c) {
    c.Fill([](float x, float y) {
        const float hill = 210.0f + 25.0f * std::sin(x * 0.008f + 0.6f);
        if (y < hill) return Mix(Rgb{0.50f, 0.72f, 0.95f}, Rgb{0.88f, 0.92f, 0.90f}, y / hill);
        return Mix(kMeadow, Shade(kGrass, 0.85f), (y - hill) / (kHeight - hill));
    });
    c.Ellipse(120, 205, 80, 28, Shade(kLeaves, 0.9f));  // far bushes
    c.Ellipse(60, 212, 50, 20, kLeaves);
    c.Ellipse(400, 420, 220, 20, kInk, 0.2f);
    const Rgb dark = Shade(kShag, 0.75f);
    for (float x : {260.0f, 480.0f}) c.RoundRect(x - 18, 320, x + 18, 418, 14, dark);
    c.Ellipse(380, 300, 180, 100, kShag);
    // A shaggy fringe hanging from the belly.
    for (int i = 0; i < 22; ++i) {
        const float x = 230.0f + static_cast<float>(i) * 14.0f;
        c.Ellipse(x, 372 + 6.0f * std::sin(static_cast<float>(i) * 1.7f), 10, 26, i % 2 ? kShag : dark);
    }
    for (float x : {300.0f, 440.0f}) {
        c.RoundRect(x - 20, 330, x + 20, 420, 14, kShag);
        c.RoundRect(x - 22, 405, x + 22, 424, 6, {0.30f, 0.24f, 0.20f});
    }
    c.Glow(330, 240, 120, Mix(kShag, kWhite, 0.4f), 0.3f);
    // Head with two curved horns.
    c.Ellipse(560, 300, 62, 52, dark);
    c.Ellipse(598, 322, 30, 24, Shade(kShag, 1.15f));
    c.Circle(612, 318, 4, kInk);
    for (int side = 0; side < 2; ++side) {
        std::vector<Point> horn;
        const float base = side == 0 ? 535.0f : 575.0f;
        for (int i = 0; i <= 12; ++i) {
            const float t = static_cast<float>(i) / 12.0f;
            horn.push_back({base - 50 * std::sin(t * 2.2f) + 10 * t, 260 - 60 * t + 30 * t * t});
        }
        for (size_t i = 1; i < horn.size(); ++i)
            c.Line(horn[i - 1], horn[i], 18.0f - static_cast<float>(i) * 1.1f, side == 0 ? Shade(kHorn, 0.85f) : kHorn);
    }
    c.Circle(570, 290, 7, kInk);
    c.Circle(572, 288, 2.5f, kWhite);
    // The tail tuft.
    c.Line({205, 290}, {180, 350}, 8, dark);
    c.Ellipse(178, 360, 12, 18, dark);
    // A few flowers in the grass.
    for (int i = 0; i < 12; ++i) {
        const float x = 30.0f + static_cast<float>((i * 97) % 600), y = 250.0f + static_cast<float>((i * 53) % 170);
        c.Circle(x, y, 4, i % 3 ? Rgb{0.98f, 0.95f, 0.55f} : Rgb{0.95f, 0.60f, 0.70f});
    }
}

void Crab(Canvas& c, float x, float y, float size, Rgb shell) {
    const Rgb dark = Shade(shell, 0.75f);
    c.Ellipse(x, y + size * 0.55f, size * 1.3f, size * 0.25f, kInk, 0.18f);
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 3; ++i) {
            const float k = static_cast<float>(i);
            const Point hip{x + side * size * 0.6f, y + size * (0.05f + 0.15f * k)};
            const Point knee{x + side * size * (1.05f + 0.05f * k), y - size * 0.05f + size * 0.2f * k};
            const Point foot{x + side * size * (1.25f + 0.05f * k), y + size * (0.45f + 0.05f * k)};
            c.Polyline({hip, knee, foot}, size * 0.1f, dark);
        }
        // Arm and claw.
        const Point shoulder{x + side * size * 0.5f, y - size * 0.25f};
        const Point elbow{x + side * size * 0.9f, y - size * 0.7f};
        c.Polyline({shoulder, elbow}, size * 0.16f, dark);
        c.Ellipse(elbow.x + side * size * 0.1f, elbow.y - size * 0.22f, size * 0.28f, size * 0.22f, shell);
        c.Polygon({{elbow.x + side * size * 0.05f, elbow.y - size * 0.3f},
                   {elbow.x + side * size * 0.35f, elbow.y - size * 0.55f},
                   {elbow.x + side * size * 0.2f, elbow.y - size * 0.2f}},
                  Mix(kSand, kWhite, 0.3f));
        // Eye stalks.
        c.Line({x + side * size * 0.18f, y - size * 0.35f}, {x + side * size * 0.22f, y - size * 0.62f}, size * 0.07f,
               dark);
        c.Circle(x + side * size * 0.22f, y - size * 0.66f, size * 0.1f, kWhite);
        c.Circle(x + side * size * 0.23f, y - size * 0.66f, size * 0.05f, kInk);
    }
    c.Ellipse(x, y, size * 0.75f, size * 0.48f, shell);
    c.Glow(x - size * 0.2f, y - size * 0.18f, size * 0.4f, Mix(shell, kWhite, 0.5f), 0.5f);
    c.Arc(x, y + size * 0.05f, size * 0.25f, size * 0.12f, 0.3f, kPi - 0.3f, size * 0.05f, dark);
}

void PaintCrabs(Canvas& c) {
    BeachBackdrop(c);
    // Shells and pebbles on the sand.
    const Point pebbles[] = {{90, 300}, {160, 420}, {560, 300}, {610, 410}, {300, 270}, {470, 450}};
    for (const Point& p : pebbles) c.Ellipse(p.x, p.y, 9, 6, Shade(kRock, 1.2f));
    c.Polygon({{70, 380}, {100, 360}, {110, 392}}, {0.98f, 0.85f, 0.80f});
    Crab(c, 430, 330, 95, {0.88f, 0.32f, 0.20f});
    Crab(c, 230, 300, 50, {0.92f, 0.50f, 0.25f});
}

void Bird(Canvas& c, float x, float y, float span, Rgb ink) {
    c.Polyline({{x - span, y - span * 0.15f}, {x - span * 0.45f, y - span * 0.35f}, {x, y}}, span * 0.12f, ink);
    c.Polyline({{x, y}, {x + span * 0.45f, y - span * 0.35f}, {x + span, y - span * 0.15f}}, span * 0.12f, ink);
}

void PaintBirds(Canvas& c) {
    SkyAndSea(c, 250, {0.40f, 0.65f, 0.92f}, {0.95f, 0.88f, 0.78f});
    c.Glow(140, 200, 110, {1.0f, 0.95f, 0.80f}, 0.6f);
    c.Circle(140, 200, 34, {1.0f, 0.96f, 0.85f});
    const float flock[][3] = {{300, 120, 34}, {380, 90, 26}, {440, 140, 30}, {250, 170, 20}, {520, 110, 22}};
    for (const auto& b : flock) Bird(c, b[0], b[1], b[2], {0.25f, 0.28f, 0.32f});
    // A shore bird standing on a rock in the shallows.
    c.Ellipse(480, 420, 110, 36, kRock);
    c.Ellipse(470, 405, 90, 24, Shade(kRock, 1.15f));
    const Rgb legs{0.95f, 0.55f, 0.20f};
    c.Line({460, 330}, {455, 392}, 4, legs);
    c.Line({482, 330}, {490, 392}, 4, legs);
    c.Ellipse(470, 300, 52, 34, kWhite);
    c.Ellipse(455, 292, 42, 20, {0.62f, 0.66f, 0.70f});  // the folded wing
    c.Polygon({{420, 290}, {380, 280}, {425, 305}}, {0.62f, 0.66f, 0.70f});
    c.Circle(520, 262, 22, kWhite);
    c.Polygon({{538, 258}, {578, 266}, {538, 270}}, legs);
    c.Circle(526, 256, 4, kInk);
}

// ---------------------------------------------------------------------------
// Vehicles.

void PaintCraft(Canvas& c) {
    c.Fill([](float x, float y) {
        if (y < 300.0f) return Mix(Rgb{0.35f, 0.60f, 0.92f}, Rgb{0.85f, 0.92f, 0.97f}, std::pow(y / 300.0f, 1.3f));
        return Mix(kGrass, Shade(kGrass, 0.8f), (y - 300.0f) / 180.0f + 0.05f * std::sin(x * 0.1f));
    });
    c.Ellipse(520, 140, 70, 18, kWhite, 0.8f);
    c.Ellipse(570, 128, 50, 16, kWhite, 0.8f);
    // The landing pad in perspective: concrete, its ring of lights and the cross.
    c.Ellipse(360, 380, 260, 70, Shade(kConcrete, 0.85f));
    c.Ellipse(360, 376, 252, 65, kConcrete);
    for (int i = 0; i < 16; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 16.0f;
        c.Glow(360 + std::cos(a) * 238, 376 + std::sin(a) * 60, 12, {1.0f, 0.92f, 0.70f}, 0.9f);
    }
    c.Polygon({{300, 378}, {420, 378}, {424, 388}, {296, 388}}, kWhite, 0.85f);
    c.Polygon({{352, 350}, {368, 350}, {372, 410}, {348, 410}}, kWhite, 0.85f);
    // The craft, hovering: its shadow, the air cushion, hull, stripe and canopy.
    c.Ellipse(370, 392, 170, 26, kInk, 0.25f);
    c.Glow(370, 330, 200, {0.85f, 0.95f, 1.0f}, 0.25f);
    c.Ellipse(370, 318, 185, 34, {0.22f, 0.22f, 0.26f});
    c.Ellipse(370, 280, 200, 58, Shade(kCraftHull, 0.85f));
    c.Ellipse(370, 272, 196, 52, kCraftHull);
    c.Arc(370, 282, 190, 30, 0.05f * kPi, 0.95f * kPi, 10, kCraftStripe);
    c.Polygon({{190, 262}, {160, 200}, {200, 206}, {240, 250}}, kCraftStripe);  // tail fin
    c.Ellipse(430, 232, 90, 50, {0.20f, 0.40f, 0.48f});
    c.Ellipse(430, 236, 84, 42, Mix(kGoggles, kWhite, 0.2f));
    c.Glow(405, 215, 40, kWhite, 0.7f);
    c.Glow(370, 250, 160, kWhite, 0.2f);
    for (float x : {280.0f, 330.0f}) c.Circle(x, 262, 8, {0.20f, 0.40f, 0.48f});
}

void IndoorBackdrop(Canvas& c) {
    c.Fill([](float x, float y) {
        if (y < 330.0f) return Mix(kWallCream, Shade(kWallCream, 0.88f), y / 330.0f);
        const Rgb floor = Mix(Rgb{0.72f, 0.52f, 0.34f}, Shade(Rgb{0.72f, 0.52f, 0.34f}, 0.8f), (y - 330.0f) / 150.0f);
        const int board = static_cast<int>((x + (y - 330.0f) * ((x - 320.0f) / 150.0f)) / 60.0f);
        return board % 2 ? floor : Shade(floor, 0.94f);
    });
    c.Rect(0, 320, 640, 334, Shade(kWood, 0.9f));  // skirting board
    // A window with a view of the sea.
    c.Rect(60, 80, 250, 250, kWood);
    c.Rect(72, 92, 238, 238, {0.70f, 0.86f, 0.97f});
    c.Rect(72, 180, 238, 238, kSea);
    c.Line({155, 92}, {155, 238}, 8, kWood);
    c.Line({72, 165}, {238, 165}, 8, kWood);
}

void Treads(Canvas& c, float x1, float x2, float y, float height) {
    c.RoundRect(x1, y, x2, y + height, height * 0.5f, kTreads);
    const int wheels = 4;
    for (int i = 0; i < wheels; ++i) {
        const float x = x1 + height * 0.5f + (x2 - x1 - height) * static_cast<float>(i) / (wheels - 1);
        c.Circle(x, y + height * 0.5f, height * 0.3f, Shade(kTreads, 1.6f));
        c.Circle(x, y + height * 0.5f, height * 0.1f, kTreads);
    }
}

void PaintRollo(Canvas& c) {
    IndoorBackdrop(c);
    c.Ellipse(420, 430, 150, 22, kInk, 0.25f);
    Treads(c, 300, 540, 370, 60);
    c.RoundRect(310, 250, 530, 380, 26, kDroneWhite);
    c.Ellipse(420, 250, 110, 105, kDroneWhite);
    c.Rect(310, 250, 530, 300, kDroneWhite);
    c.Rect(312, 292, 528, 318, kDroneBlue);  // the blue band
    c.Glow(380, 200, 80, kWhite, 0.6f);
    // Visor with two friendly eyes, and the antenna.
    c.RoundRect(345, 195, 495, 250, 26, {0.12f, 0.16f, 0.24f});
    for (float x : {390.0f, 450.0f}) {
        c.Glow(x, 222, 24, {0.40f, 0.90f, 1.0f}, 0.6f);
        c.Ellipse(x, 222, 10, 12, {0.55f, 0.95f, 1.0f});
    }
    c.Line({420, 146}, {430, 110}, 5, Shade(kDroneWhite, 0.7f));
    c.Glow(430, 106, 16, kDroneBlue, 0.9f);
    // A little watering can in its hand.
    c.Line({530, 320}, {580, 340}, 12, Shade(kDroneWhite, 0.8f));
    c.RoundRect(570, 330, 620, 370, 8, {0.30f, 0.65f, 0.40f});
    c.Line({620, 340}, {635, 325}, 6, {0.30f, 0.65f, 0.40f});
}

void PaintBrun(Canvas& c) {
    IndoorBackdrop(c);
    c.Ellipse(410, 440, 140, 20, kInk, 0.25f);
    Treads(c, 300, 520, 388, 50);
    c.RoundRect(300, 280, 520, 398, 16, Shade(kBrun, 0.85f));
    c.RoundRect(304, 278, 516, 390, 14, kBrun);
    c.Glow(360, 300, 70, kWhite, 0.35f);
    // A little screen with a smile.
    c.RoundRect(350, 300, 470, 360, 10, {0.12f, 0.16f, 0.20f});
    c.Circle(390, 322, 6, {0.55f, 0.95f, 0.65f});
    c.Circle(430, 322, 6, {0.55f, 0.95f, 0.65f});
    c.Arc(410, 334, 20, 10, 0.2f, kPi - 0.2f, 4, {0.55f, 0.95f, 0.65f});
    // The brush sweeping in front, with a little cloud of dust.
    c.Line({520, 360}, {570, 400}, 10, kTreads);
    c.RoundRect(545, 396, 610, 412, 5, kWoodDark);
    for (int i = 0; i < 9; ++i) {
        const float x = 550.0f + static_cast<float>(i) * 7.0f;
        c.Line({x, 410}, {x - 4, 430}, 3, {0.90f, 0.80f, 0.45f});
    }
    for (int i = 0; i < 7; ++i)
        c.Glow(600.0f + static_cast<float>(i % 3) * 12.0f, 420.0f - static_cast<float>(i) * 6.0f, 10,
               {0.85f, 0.82f, 0.78f}, 0.5f);
}

// ---------------------------------------------------------------------------
// Maps, drawn from the island's own layout tables.

void CompassRose(Canvas& c, float x, float y) {
    c.Circle(x, y, 30, kPanelInk, 0.5f);
    c.Polygon({{x, y - 26}, {x + 7, y}, {x - 7, y}}, {0.90f, 0.30f, 0.25f});
    c.Polygon({{x, y + 26}, {x + 7, y}, {x - 7, y}}, kIcon);
    c.Polygon({{x - 22, y}, {x, y - 5}, {x, y + 5}}, kIcon, 0.7f);
    c.Polygon({{x + 22, y}, {x, y - 5}, {x, y + 5}}, kIcon, 0.7f);
}

// The island seen from above, north up: x to the right, z downwards.
constexpr float kIslandScale = 0.09f;
Point IslandToMap(float x, float z) {
    return {320.0f + x * kIslandScale, 240.0f + (z - 225.0f) * kIslandScale};
}
void IslandRect(Canvas& c, const Rect& r, Rgb colour, float alpha = 1.0f) {
    const Point a = IslandToMap(r.x1, r.z1), b = IslandToMap(r.x2, r.z2);
    c.Rect(a.x, a.y, b.x, b.y, colour, alpha);
}

void PaintIslandMap(Canvas& c) {
    c.Fill([](float px, float py) {
        const float x = (px - 320.0f) / kIslandScale, z = (py - 240.0f) / kIslandScale + 225.0f;
        const float ground = IslandGround(x, z);
        if (ground > kSeaY) return Mix(Mix(kSea, kWhite, 0.2f), kDeepSea, Clamp01((ground - kSeaY) / 30.0f));
        if (ground > 8.0f || z > 1650.0f) return kSand;
        if (Rect{-1500, 900, 500, 1700}.Contains(x, z)) return kMeadow;
        return kGrass;
    });
    // Garden paths, the vegetable patch and the other things with a floor box.
    const Point pathA = IslandToMap(500, -320), pathB = IslandToMap(600, 420);
    c.Rect(pathA.x, pathA.y, pathB.x, pathB.y, kPath);
    const Point pathC = IslandToMap(200, 420), pathD = IslandToMap(600, 500);
    c.Rect(pathC.x, pathC.y, pathD.x, pathD.y, kPath);
    for (const ObjectSpec& o : Objects()) {
        if (o.room != kIslandRoom) continue;
        switch (o.shape) {
            case Shape::VegetablePatch: {
                IslandRect(c, o.box, kSoil);
                for (float z = o.box.z1 + 40; z < o.box.z2; z += 70)
                    IslandRect(c, {o.box.x1 + 20, z, o.box.x2 - 20, z + 25}, {0.35f, 0.70f, 0.30f});
                break;
            }
            case Shape::SolarArray: {
                IslandRect(c, o.box, kPanel);
                for (float x = o.box.x1 + 100; x < o.box.x2; x += 100)
                    IslandRect(c, {x - 4, o.box.z1, x + 4, o.box.z2}, kWhite, 0.6f);
                break;
            }
            case Shape::Shed:
                IslandRect(c, o.box, kWoodDark);
                IslandRect(c, {o.box.x1 + 15, o.box.z1 + 15, o.box.x2 - 15, o.box.z2 - 15}, kWood);
                break;
            case Shape::Recycler:
                IslandRect(c, o.box, {0.30f, 0.55f, 0.35f});
                break;
            case Shape::Palm: {
                const Point p = IslandToMap(o.box.CentreX(), o.box.CentreZ());
                for (int i = 0; i < 6; ++i) {
                    const float a = 2.0f * kPi * static_cast<float>(i) / 6.0f;
                    c.Line(p, {p.x + std::cos(a) * 9, p.y + std::sin(a) * 9}, 4, kLeaves);
                }
                c.Circle(p.x, p.y, 2.5f, kWoodDark);
                break;
            }
            case Shape::Rock: {
                const Point p = IslandToMap(o.box.CentreX(), o.box.CentreZ());
                c.Ellipse(p.x, p.y, 7, 5, kRock);
                break;
            }
            case Shape::Telescope:
            case Shape::Mailbox: {
                const Point p = IslandToMap(o.box.CentreX(), o.box.CentreZ());
                c.Circle(p.x, p.y, 3, kInk);
                break;
            }
            default:
                break;
        }
    }
    // The house: roof, ridge, porch.
    IslandRect(c, {-200, 300, 200, 420}, kWood);
    IslandRect(c, {-485, -335, 485, 335}, kRoof);
    const Point ridgeA = IslandToMap(-485, 0), ridgeB = IslandToMap(485, 0);
    c.Line(ridgeA, ridgeB, 2, Shade(kRoof, 0.7f));
    IslandRect(c, {-445, -140, -405, -80}, kRock);  // the chimney
    // The landing pad with its cross and the craft.
    for (const ObjectSpec& o : Objects()) {
        if (o.number != 62) continue;
        const Point pad = IslandToMap(1100, 700);
        c.Circle(pad.x, pad.y, 180 * kIslandScale, kConcrete);
        c.Line({pad.x - 6, pad.y}, {pad.x + 6, pad.y}, 2, kWhite);
        c.Line({pad.x, pad.y - 6}, {pad.x, pad.y + 6}, 2, kWhite);
        const Point craft = IslandToMap(o.x, o.z);
        c.Ellipse(craft.x, craft.y, 7, 4, kCraftStripe);
    }
    // The jetty out into the sea.
    IslandRect(c, {1360, 1940, 1440, 2600}, kWood);
    // A red dot where the plodderhorn likes to graze.
    for (const CharacterSpec& ch : Characters())
        if (std::string(ch.label) == "plodderhorn") {
            const Point p = IslandToMap(ch.x, ch.z);
            c.Circle(p.x, p.y, 5, kShag);
        }
    CompassRose(c, 595, 95);
}

// The house's floor plan, north up.
constexpr float kHouseScale = 0.5f;
Point HouseToMap(float x, float z) {
    return {320.0f + x * kHouseScale, 235.0f + z * kHouseScale};
}
void HouseRect(Canvas& c, const Rect& r, Rgb colour, float alpha = 1.0f) {
    const Point a = HouseToMap(r.x1, r.z1), b = HouseToMap(r.x2, r.z2);
    c.Rect(a.x, a.y, b.x, b.y, colour, alpha);
}

Rgb FloorColour(const char* material) {
    const std::string m = material;
    if (m == "floor_tiles") return {0.90f, 0.86f, 0.78f};
    if (m == "floor_carpet") return {0.62f, 0.42f, 0.40f};
    return {0.72f, 0.52f, 0.34f};
}

Rgb FurnitureColour(Shape shape) {
    switch (shape) {
        case Shape::Bed:
            return {0.95f, 0.95f, 0.92f};
        case Shape::Sofa:
        case Shape::Armchair:
            return {0.30f, 0.45f, 0.70f};
        case Shape::Fireplace:
            return kRock;
        case Shape::Counter:
        case Shape::Sink:
        case Shape::Fridge:
        case Shape::Stove:
        case Shape::DroneDock:
        case Shape::Charger:
            return {0.80f, 0.82f, 0.85f};
        case Shape::Bookshelf:
            return {0.55f, 0.25f, 0.30f};
        case Shape::Basket:
        case Shape::Bowl:
            return kOrange;
        default:
            return kWoodDark;
    }
}

void PaintHouseMap(Canvas& c) {
    c.Fill([](float x, float y) {
        // Blueprint paper with a fine grid.
        const Rgb paper{0.16f, 0.32f, 0.50f};
        const bool grid = static_cast<int>(x) % 20 == 0 || static_cast<int>(y) % 20 == 0;
        return grid ? Mix(paper, kWhite, 0.12f) : paper;
    });
    HouseRect(c, {-200, 300, 200, 420}, kWood);  // the porch
    for (const HousePart& part : HouseParts()) HouseRect(c, part.floor, FloorColour(part.floorMaterial));
    HouseRect(c, {350, -300, 450, -180}, {0.70f, 0.74f, 0.76f});  // the utility corner
    for (const ObjectSpec& o : Objects()) {
        if (o.room != kHouseRoom || o.shape == Shape::None || o.shape == Shape::Window || o.shape == Shape::CeilingLamp)
            continue;
        HouseRect(c, o.box, FurnitureColour(o.shape));
    }
    // Walls with their doors and windows.
    const Rgb wall{0.96f, 0.94f, 0.88f};
    for (const WallRun& run : HouseWalls()) {
        auto end = [&](float along) {
            return run.alongX ? HouseToMap(along, run.fixed) : HouseToMap(run.fixed, along);
        };
        const float thickness = run.exterior ? 6.0f : 4.0f;
        float from = run.from;
        std::vector<Opening> openings = run.openings;
        std::sort(openings.begin(), openings.end(), [](const Opening& a, const Opening& b) { return a.from < b.from; });
        for (const Opening& o : openings) {
            c.Line(end(from), end(o.from), thickness, wall);
            if (o.kind == Opening::Window) c.Line(end(o.from), end(o.to), 3, {0.60f, 0.85f, 1.0f});
            from = o.to;
        }
        c.Line(end(from), end(run.to), thickness, wall);
    }
    // Where everyone likes to be.
    const Rgb dots[] = {kTeal, kOrange, kDroneBlue, kCardigan, kJacket, kShag, kBrun};
    for (const CharacterSpec& ch : Characters()) {
        if (ch.room != kHouseRoom) continue;
        const Point p = HouseToMap(ch.x, ch.z);
        c.Circle(p.x, p.y, 8, kWhite);
        c.Circle(p.x, p.y, 6, dots[(ch.actor - 1) % 7]);
    }
    CompassRose(c, 595, 95);
}

// Veltis around Cinder Flats: the mainland coast to the west, the town on
// its flats, and our island out in the bay with the craft's route to it.
void PaintVeltisMap(Canvas& c) {
    c.Fill([](float x, float y) {
        const float coast = 250.0f + 40.0f * std::sin(y * 0.03f) + 25.0f * std::sin(y * 0.071f + 1.0f) +
                            12.0f * std::sin(y * 0.17f + 2.0f);
        const float isle =
            std::hypot(x - 520.0f, y - 150.0f) - (26.0f + 6.0f * std::sin(std::atan2(y - 150.0f, x - 520.0f) * 3.0f));
        const float land = std::min(x - coast, isle);
        if (land > 0.0f) {
            const float depth = Clamp01(land / 90.0f);
            Rgb sea = Mix(Mix(kSea, kWhite, 0.3f), kDeepSea, depth);
            if (static_cast<int>(x) % 64 == 0 || static_cast<int>(y) % 64 == 0) sea = Mix(sea, kWhite, 0.15f);
            return sea;
        }
        if (land > -6.0f) return kSand;
        // Rolling hills: a few long waves running in different directions.
        const float hills = 0.5f * std::sin(x * 0.031f + y * 0.017f) + 0.3f * std::sin(y * 0.041f - x * 0.013f + 1.7f) +
                            0.2f * std::sin(x * 0.07f + y * 0.05f);
        Rgb ground = Mix(kGrass, Shade(kLeaves, 0.85f), Clamp01(hills * 0.5f + 0.4f));
        // The cinder flats: dark ash-brown plains round the town.
        const float flats = std::hypot((x - 150.0f) / 110.0f, (y - 250.0f) / 80.0f);
        if (flats < 1.0f) ground = Mix(Rgb{0.42f, 0.36f, 0.34f}, ground, flats * flats);
        return ground;
    });
    // Cinder Flats: a cluster of roofs by the harbour.
    for (int i = 0; i < 14; ++i) {
        const float x = 140.0f + static_cast<float>((i * 37) % 90) - 20.0f,
                    y = 225.0f + static_cast<float>((i * 23) % 60);
        c.Rect(x, y, x + 9, y + 7, i % 3 ? kWallCream : kRoof);
    }
    // The little island in the bay: ours.
    const Point home{470, 330};
    c.Ellipse(home.x, home.y, 30, 25, kSand);
    c.Ellipse(home.x, home.y - 2, 23, 18, kGrass);
    c.Rect(home.x - 5, home.y - 6, home.x + 5, home.y + 1, kRoof);
    c.Arc(home.x, home.y, 44, 40, 0, 2 * kPi, 3, kActiveTab);
    // The craft's route from the town's harbour to the island's pad.
    std::vector<Point> route;
    for (int i = 0; i <= 24; ++i) {
        const float t = static_cast<float>(i) / 24.0f;
        route.push_back({230 + (home.x - 14 - 230) * t, 250 + (home.y - 250) * t - 70 * std::sin(t * kPi)});
    }
    for (size_t i = 1; i < route.size(); i += 2) c.Line(route[i - 1], route[i], 3, kWhite);
    c.Circle(230, 250, 6, kCraftStripe);
    CompassRose(c, 595, 95);
}

// ---------------------------------------------------------------------------

struct PictureSpec {
    const char* file;
    Tab tab;
    void (*paint)(Canvas&);
};

const std::vector<PictureSpec>& Pictures() {
    static const std::vector<PictureSpec> pictures = {
        {"pc_kelvo.jpg", People, PaintKelvo},
        {"pc_grampa.jpg", People, PaintGrampa},
        {"pc_dalmo.jpg", People, PaintDalmo},
        {"pc_pibbs.jpg", Animals, PaintPibbs},
        {"pc_plodderhorn.jpg", Animals, PaintPlodderhorn},
        {"pc_crabs.jpg", Animals, PaintCrabs},
        {"pc_birds.jpg", Animals, PaintBirds},
        {"pc_craft.jpg", Vehicles, PaintCraft},
        {"pc_rollo.jpg", Vehicles, PaintRollo},
        {"pc_brun.jpg", Vehicles, PaintBrun},
        {"pc_map_island.jpg", Maps, PaintIslandMap},
        {"pc_map_house.jpg", Maps, PaintHouseMap},
        {"pc_map_veltis.jpg", Maps, PaintVeltisMap},
    };
    return pictures;
}

}  // namespace

const std::vector<std::string>& ComputerPictureFiles() {
    static const std::vector<std::string> files = [] {
        std::vector<std::string> names;
        for (const PictureSpec& p : Pictures()) names.push_back(p.file);
        return names;
    }();
    return files;
}

bool WriteComputerPicture(const std::string& file, const std::string& path) {
    for (const PictureSpec& p : Pictures()) {
        if (file != p.file) continue;
        Canvas canvas;
        p.paint(canvas);
        DrawTerminalButtons(canvas, p.tab);
        return canvas.SaveJpeg(path);
    }
    return false;
}

}  // namespace kelvo::content
