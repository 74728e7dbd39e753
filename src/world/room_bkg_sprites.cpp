/*
 * Copies the current room's sprite records into a numbered list, then once per frame steps their
 * animation and passes the visible ones to a drawing hook. Entry k of `ScrBkgSprite` and list k of
 * `g_frameMaterials` belong together and are refilled in one go by the room load, so the two must
 * keep the same numbering. A frame step changes only `Frame` and `Direction`; the engine material
 * for that frame is looked up when asked for.
 */
#include "world/room_bkg_sprites.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "core/logging.h"
#include "core/run_state.h"
#include "platform/engine_binding.h"
#include "world/room_hooks.h"

namespace kelvo {

namespace {

inline constexpr int kEffectRepeatedKind = 13;  // this effect is drawn sixteen times a frame
inline constexpr int kEffectRepeats = 16;
// An animation longer than this keeps the entry's own material: no content
// names that many pictures, and a wild frame range must not create thousands.
inline constexpr int kMaxSpriteFrames = 100;

// The material of every frame of an animated entry, from its first frame on;
// empty for still sprites and names without a number.
std::array<std::vector<int>, C_SPRITEMAX + 1> g_frameMaterials;

void SetMatNumberProperty(int material, const char* keyword, int value) {
    char text[48];
    std::snprintf(text, sizeof text, "%s %d", keyword, value);
    QX_SetMatProperty(material, text);
}

// A number outside the table gives an empty name; it is static because the caller receives a
// reference.
const std::string& FileNameOf(int n) {
    static const std::string none;
    return n >= 0 && n < static_cast<int>(FileName.size()) ? FileName[n] : none;
}

// Each frame's material goes through here too, so an animation keeps the same masking, blending
// and ambient value from frame to frame.
int SpriteMaterial(const std::string& name, const BkgSpriteRecord& r) {
    const int material = QX_GetMatNum(name.c_str());
    SetMatNumberProperty(material, "masked", r.Masked);
    SetMatNumberProperty(material, "blend", r.Blend);
    SetMatNumberProperty(material, "ambient", r.Ambient);
    return material;
}

// Frame f of "flame_01" is "flame_0f": the trailing number is replaced, kept
// at its width.
std::vector<int> FrameMaterials(const std::string& name, const BkgSpriteRecord& r) {
    std::vector<int> materials;
    const int frames = r.LastFrame - r.FirstFrame + 1;
    // An empty list is a normal result: `BkgSpriteFrameMaterial` then falls back to the entry's
    // own material.
    if (r.LastFrame == 0 || r.FirstFrame < 0 || frames < 1 || frames > kMaxSpriteFrames) return materials;
    std::size_t digits = name.size();
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
    const int width = static_cast<int>(name.size() - digits);
    if (width == 0) return materials;
    const std::string stem = name.substr(0, digits);
    for (int f = r.FirstFrame; f <= r.LastFrame; ++f) {
        char number[16];
        // The width pads but never cuts: with "flame_01" the width is 2, so frame 3 gives "03" and
        // frame 12 gives "12".
        std::snprintf(number, sizeof number, "%0*d", width, f);
        materials.push_back(SpriteMaterial(stem + number, r));
    }
    return materials;
}

BkgSpriteEntry EntryFrom(const BkgSpriteRecord& r, std::vector<int>& frameMaterials) {
    BkgSpriteEntry e;
    e.Owner = r.Owner;
    e.Visible = r.Visible;
    const std::string& name = FileNameOf(r.Material);
    e.Material = SpriteMaterial(name, r);
    frameMaterials = FrameMaterials(name, r);
    e.FirstFrame = r.FirstFrame;
    e.LastFrame = r.LastFrame;
    e.Delay = r.Delay;
    e.Countdown = r.Delay;
    // A start frame below 1 means none was given, so the animation begins at its first frame.
    e.Frame = r.StartFrame < 1 ? r.FirstFrame : r.StartFrame;
    e.Direction = r.PingPong ? kSpriteForwards : kSpriteLoop;
    e.Mirror = r.XFlip;
    e.X = r.X;
    e.Y = r.Y;
    e.Z = r.Z;
    e.ScaleX = r.ScaleX;
    e.ScaleZ = r.ScaleZ;
    e.Ambience = r.Ambience;
    e.Effect = r.Effect;
    e.EffectParam = r.EffectParam;
    e.EffectFlag = r.EffectFlag;
    e.EffectA = r.EffectA;
    e.EffectB = r.EffectB;
    e.EffectC = r.EffectC;
    return e;
}

bool ValidObject(int objnr) {
    return objnr >= 1 && objnr <= ObjectMax && objnr < static_cast<int>(Object.size());
}

}  // namespace

void SetupScrBkgSprites() {
    BkgSpriteMax = 0;
    for (std::vector<int>& materials : g_frameMaterials) materials.clear();
    for (int n = 1; n <= BkgSpriteRecordMax && n < static_cast<int>(BkgSprite.size()); ++n) {
        const BkgSpriteRecord& record = BkgSprite[n];
        // Tested before the capacity, so a full list is reported only when a further sprite of
        // this room is really left out.
        if (record.Room != CurrentRoom || record.Disabled) continue;
        if (BkgSpriteMax >= C_SPRITEMAX) {
            if (DebugMode) LogPrintf("> SetupScrBkgSpritess(): BkgSpriteMax (%d) >=C_SPRITEMAX\n", BkgSpriteMax);
            break;
        }
        ++BkgSpriteMax;
        ScrBkgSprite[BkgSpriteMax] = EntryFrom(record, g_frameMaterials[BkgSpriteMax]);
    }
}

void StepBkgSpriteFrame(BkgSpriteEntry& sprite) {
    switch (sprite.Direction) {
        case kSpriteForwards:
            // With frames 1 to 4 and a start at 1, the frames shown are 1, 2, 3, 3, 2, 2, 3, 3 and
            // so on: a turn changes only the direction and leaves the frame for one more step.
            if (sprite.Frame + 1 >= sprite.LastFrame)
                sprite.Direction = kSpriteBackwards;
            else
                ++sprite.Frame;
            break;
        case kSpriteBackwards:
            if (sprite.Frame - 1 <= sprite.FirstFrame)
                sprite.Direction = kSpriteForwards;
            else
                --sprite.Frame;
            break;
        default:
            if (++sprite.Frame > sprite.LastFrame) sprite.Frame = sprite.FirstFrame;
            break;
    }
}

void AnimateBkgSprites() {
    for (int k = 1; k <= BkgSpriteMax && k <= C_SPRITEMAX; ++k) {
        BkgSpriteEntry& sprite = ScrBkgSprite[k];
        bool visible = sprite.Visible;
        if (sprite.Owner != 0) {
            // An owner outside the shown part of the room hides its sprite
            // without stopping anything else; an owner that is not active
            // stops the animation too.
            if (!ValidObject(sprite.Owner) || !Object[sprite.Owner].Shown) continue;
            // The owner's state replaces the entry's own `Visible` flag, which counts only for
            // sprites without an owner.
            visible = Object[sprite.Owner].Active;
        }
        if (!visible) continue;
        // Without logic ticks the frame stands still, but the sprite is still drawn below.
        if (LogicTicks > 0 && sprite.LastFrame != 0) {
            if (sprite.Countdown < 1) {
                sprite.Countdown = sprite.Delay;
                StepBkgSpriteFrame(sprite);
            } else {
                // Drops by one per call, however many ticks have passed. A delay of 2 counts 2, 1,
                // 0 and steps on the third call, so a step comes every delay + 1 counted calls.
                --sprite.Countdown;
            }
        }
        if (sprite.Effect == 0) {
            if (RoomHooks.SubmitBkgSprite) RoomHooks.SubmitBkgSprite(k);
        } else if (RoomHooks.DrawBkgSpriteEffect) {
            const int times = sprite.Effect == kEffectRepeatedKind ? kEffectRepeats : 1;
            for (int i = 0; i < times; ++i) RoomHooks.DrawBkgSpriteEffect(k);
        }
    }
}

int BkgSpriteFrameMaterial(int k) {
    if (k < 1 || k > BkgSpriteMax || k > C_SPRITEMAX) return 0;
    const BkgSpriteEntry& sprite = ScrBkgSprite[k];
    const std::vector<int>& materials = g_frameMaterials[k];
    // Lists start at 0 while frames start at `FirstFrame`: with a first frame of 1, frame 3 is
    // element 2.
    const int index = sprite.Frame - sprite.FirstFrame;
    if (index < 0 || index >= static_cast<int>(materials.size())) return sprite.Material;
    return materials[index];
}

}  // namespace kelvo
