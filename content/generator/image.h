// RGBA pictures made by code, and their PNG encoding. The encoder writes
// stored (uncompressed) deflate blocks: the textures are small, and this keeps
// the generator free of a compression library.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace kelvo::content {

struct Rgba {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
};

Rgba Mix(Rgba a, Rgba b, float t);

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // RGBA rows, top row first

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0) {}
    void Set(int x, int y, Rgba c);
    Rgba Get(int x, int y) const;
};

std::vector<uint8_t> EncodePng(const Image& image);

}  // namespace kelvo::content
