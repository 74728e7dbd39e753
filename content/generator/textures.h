// The procedural pictures of the island: surface textures for the meshes,
// sprites for the effects, the pointer and the icons. Same call, same pixels.
#pragma once
#include <string>

#include "image.h"

namespace kelvo::content {

enum class Surface {
    Wood,
    Planks,
    Sand,
    Grass,
    Tiles,
    Plaster,
    RoofTiles,
    Stone,
    Water,
    Fabric,
    Leaves,
    Soil,
    Metal,
    Panel,
    Treads,
    Page,
    BlankPage,
    Crystal,
};

// A tiling texture of 64 x 64 texels (pages: 256 x 256) in the base colour.
Image SurfaceTexture(Surface kind, Rgba base);

enum class Sprite {
    SoftDot,   // round glow, alpha falling off to the rim
    Spark,     // four-pointed star
    Ring,      // thin ring (ripples)
    Drop,      // raindrop streak
    Spray,     // sprinkler spray fan
    Bulbs,     // row of coloured bulbs
    Shadow,    // dark disc with a soft rim
    Arrow,     // pointer fill
    ArrowRim,  // pointer outline
    Camera,    // camera icon
    IconRing,  // round icon background
};

Image SpriteTexture(Sprite kind, Rgba colour, int size = 64);

// A character portrait for the icon bar: a coloured head on a disc.
Image CameoTexture(Rgba skin, Rgba hair, Rgba clothes, bool highlighted);

// A face texture: eyes open or closed, mouth open or closed.
Image FaceTexture(Rgba skin, Rgba detail, bool eyesOpen, bool mouthOpen);

}  // namespace kelvo::content
