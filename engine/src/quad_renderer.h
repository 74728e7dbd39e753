// Textured 2D quads in the 640 x 480 layout: backgrounds, overlay sprites and
// text. One small shader; quads that share a texture and settings go to the GL
// in one draw.
#pragma once
#include <epoxy/gl.h>

#include <vector>

#include "material.h"

struct SDL_Surface;

namespace kelvo::qx {

struct Texture {
    GLuint id = 0;
    int width = 0, height = 0;
};

struct Quad {
    float left, top, right, bottom;  // layout units
    float u0, v0, u1, v1;            // texture coordinates of the top-left and bottom-right corners
};

struct QuadStyle {
    float red = 1.0f, green = 1.0f, blue = 1.0f, alpha = 1.0f;
    BlendMode blend = BlendMode::Opaque;
    bool masked = false;
    bool smooth = true;  // bilinear filtering
};

// Made at QX_Init (GL context current) and released at QX_Exit.
bool CreateQuadRenderer();
void DestroyQuadRenderer();

// An RGBA texture from 8-bit RGBA rows (top row first).
Texture UploadTexture(int width, int height, const unsigned char* rgba);
void DestroyTexture(Texture& texture);

void DrawQuads(const Texture& texture, const std::vector<Quad>& quads, const QuadStyle& style);

}  // namespace kelvo::qx
