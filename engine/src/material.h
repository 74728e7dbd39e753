// A material: the surface settings that meshes, sprites, backgrounds of text
// and fonts share by name. Numbers are handed out per name on first request and
// stay valid until QX_Exit, so the program can keep them in its tables.
#pragma once
#include <string>

namespace kelvo::qx {

// How a material's texels combine with what is already on screen.
enum class BlendMode : int {
    Opaque = 0,      // replaces the screen
    Alpha = 1,       // classic transparency by texel alpha
    Darken = 2,      // darkens by texel alpha (drop shadows, pointer outline)
    Add = 3,         // adds the colour (glows)
    AddByAlpha = 4,  // adds the colour weighted by texel alpha (soft lights)
};
inline constexpr int kLastBlendMode = 4;

struct Material {
    std::string name;
    BlendMode blend = BlendMode::Opaque;
    bool masked = false;                                        // texels with alpha below one half are not drawn
    bool noclip = false;                                        // drawn over everything: no depth test, no depth write
    float red = 1.0f, green = 1.0f, blue = 1.0f, alpha = 1.0f;  // multiplies the texture
    int ambient = 0;       // 0 lit by the scene, 1 unlit (full brightness), 2 unlit and unfogged
    float scrollU = 0.0f;  // texture scrolling in texture widths per second
    float scrollV = 0.0f;  // and in texture heights per second
    int id = 0;            // surface class for the geometry queries (1: may not be stood on or passed)
    int frame = 0;         // material whose texture is shown instead (0: its own), see QX_SetMatFrame
};

}  // namespace kelvo::qx
