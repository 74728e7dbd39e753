// The pictures materials show: a mesh's base-colour texture, kept in memory so
// it survives a new GL context, and uploaded when first drawn.
#pragma once
#include <SDL.h>

#include <string_view>
#include <vector>

#include "quad_renderer.h"

namespace kelvo::qx {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;  // top row first
};

// Decodes any picture SDL_image reads (PNG, JPEG, BMP) from memory; false when it cannot.
bool DecodePicture(std::string_view bytes, Picture& out);

bool MaterialHasPicture(int material);
void SetMaterialPicture(int material, Picture picture);
// The picture in memory; nullptr when the material has none.
const Picture* MaterialPicture(int material);
// Counts the material's picture changes (0: none yet), so that what is derived
// from a picture knows when to derive it again.
unsigned MaterialPictureVersion(int material);

// The material's texture, uploaded on first use (repeating, mip-mapped);
// nullptr when the material has no picture or there is no GL context.
const Texture* MaterialTexture(int material);

// The context goes: delete the textures, keep the pictures.
void ReleaseMaterialTextures();
// QX_Exit: forget pictures and textures.
void ForgetMaterialPictures();

}  // namespace kelvo::qx
