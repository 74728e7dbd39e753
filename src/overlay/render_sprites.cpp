/*
 * Holds the sprites of one frame in numbered slots. SetFrameSprite fills a slot and tracks the
 * highest one used, and that count bounds both the drawing and the clearing loop. Clearing has to
 * come after drawing, and before the next frame fills its slots.
 */
#include "overlay/render_sprites.h"

#include "core/render_state.h"
#include "overlay/render_floor.h"
#include "platform/engine_binding.h"

namespace kelvo {

namespace {

// A sprite's shadow is probed from just above the sprite's centre.
constexpr float kSpriteShadowProbeUp = 10.0f;
// The shadow mesh is 280 units wide at scale 1: a sprite's shadow matches its width.
constexpr float kShadowScalePerWidth = 0.0035714286f;

}  // namespace

void SetFrameSprite(int slot, int kind, int material, int xflip, float x, float y, float z, float roll, float scaleX,
                    float scaleZ, float radius, float ambience, int shadow) {
    if (slot < 1 || slot > C_SPRITEMAX) return;
    FrameSprites[slot] = {kind, material, x, y, z, xflip, scaleX, scaleZ, roll, radius, ambience, shadow};
    // Filling slot 5 and then slot 2 leaves the count at 5. The loops then also pass the unfilled
    // slots 1, 3 and 4, which the Kind test skips.
    if (slot > FrameSpriteCount) FrameSpriteCount = slot;
}

void DrawFrameSprites() {
    for (int k = 1; k <= FrameSpriteCount; ++k) {
        const FrameSprite& s = FrameSprites[k];
        if (s.Kind != kDrawnSpriteKind) continue;
        if (s.Shadow) {
            const float floor = QX_GetFloor(0, s.X, s.Y - kSpriteShadowProbeUp, s.Z);
            // A sprite with ScaleX 140 gets shadow scale 0.5 (140 / 280).
            if (floor != kNoFloor)
                QX_AddObject(1, s.X, floor - kShadowLift, s.Z, 0.0f, 0.0f, s.Roll, s.ScaleX * kShadowScalePerWidth);
        }
        QX_AddSprite(s.Material, s.XFlip, s.X, s.Y, s.Z, s.Roll, s.ScaleX, s.ScaleZ, s.Radius, s.Ambience);
    }
}

void ClearFrameSprites() {
    for (int k = 1; k <= FrameSpriteCount; ++k) {
        // Kind 0 is enough to stop a stale slot from being drawn; SetFrameSprite overwrites the
        // whole record later.
        FrameSprites[k].Kind = 0;
        FrameSprites[k].Material = 0;
    }
    FrameSpriteCount = 0;
}

}  // namespace kelvo
