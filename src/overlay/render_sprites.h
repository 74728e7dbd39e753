// The sprites of one frame: filled by the background sprite animation during
// the frame update, drawn by RenderScene and emptied after every frame.
#pragma once
#include <array>

#include "world/world_check.h"

namespace kelvo {

// Only this kind of frame sprite is drawn.
inline constexpr int kDrawnSpriteKind = 3;

struct FrameSprite {
    int Kind = 0;
    int Material = 0;  // engine material number
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    int XFlip = 0;
    float ScaleX = 0.0f;
    float ScaleZ = 0.0f;
    float Roll = 0.0f;
    float Radius = 0.0f;
    float Ambience = 0.0f;
    int Shadow = 0;  // the owner object casts a shadow
};

// Slots 1..C_SPRITEMAX; the count is the highest slot filled this frame.
inline std::array<FrameSprite, C_SPRITEMAX + 1> FrameSprites = {};
inline int FrameSpriteCount = 0;

// Stores a sprite in a slot (a slot outside 1..C_SPRITEMAX is dropped) and
// raises FrameSpriteCount to the slot.
void SetFrameSprite(int slot, int kind, int material, int xflip, float x, float y, float z, float roll, float scaleX,
                    float scaleZ, float radius, float ambience, int shadow);

// Hands the kind-3 sprites to the engine, each after its shadow on the floor
// below it when it casts one and there is a floor.
void DrawFrameSprites();

// Empties the list in place: Kind and Material of the used slots become 0.
void ClearFrameSprites();

}  // namespace kelvo
