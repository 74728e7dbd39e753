// Loose comparisons of screenshots: regions that differ, pixels of a colour.
// Checks built on these survive small changes of the drawing; none of them
// compares pixels exactly.
#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

namespace kelvo::test {

// A region of the 640 x 480 layout; pictures of another size are scaled to it.
struct LayoutRect {
    int left, top, right, bottom;  // right and bottom excluded
};

class Picture {
public:
    explicit Picture(const std::filesystem::path& file) {
        SDL_Surface* loaded = IMG_Load(file.c_str());
        if (!loaded) return;
        surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0));
        SDL_FreeSurface(loaded);
    }

    bool Loaded() const { return surface_ != nullptr; }

    // Red, green and blue of the pixel at layout point (x, y).
    const unsigned char* At(int x, int y) const {
        const int px = x * surface_->w / 640;
        const int py = y * surface_->h / 480;
        return static_cast<const unsigned char*>(surface_->pixels) + py * surface_->pitch + px * 3;
    }

    // Share of the pixels in r, 0..1, for which the test holds.
    double Share(const LayoutRect& r, const std::function<bool(const unsigned char*)>& test) const {
        long hits = 0, all = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x, ++all)
                if (test(At(x, y))) ++hits;
        return all ? static_cast<double>(hits) / static_cast<double>(all) : 0.0;
    }

private:
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> surface_;
};

// Share of the pixels in r whose colour differs by more than a blur of the
// same picture would (any channel by more than 40).
inline double ChangedShare(const Picture& a, const Picture& b, const LayoutRect& r) {
    long changed = 0, all = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x, ++all) {
            const unsigned char* p = a.At(x, y);
            const unsigned char* q = b.At(x, y);
            if (std::abs(p[0] - q[0]) > 40 || std::abs(p[1] - q[1]) > 40 || std::abs(p[2] - q[2]) > 40) ++changed;
        }
    return all ? static_cast<double>(changed) / static_cast<double>(all) : 0.0;
}

}  // namespace kelvo::test
