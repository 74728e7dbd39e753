#include "world/room_bkg_sprites.h"

#include <cstdio>

#include "platform/engine_binding.h"
#include "runtime/logging.h"
#include "runtime/run_state.h"
#include "world/room_hooks.h"

namespace kelvo {

namespace {

inline constexpr int kEffectRepeatedKind = 13;  // this effect is drawn sixteen times a frame
inline constexpr int kEffectRepeats = 16;

void SetMatNumberProperty(int material, const char* keyword, int value) {
    char text[48];
    std::snprintf(text, sizeof text, "%s %d", keyword, value);
    QX_SetMatProperty(material, text);
}

const std::string& FileNameOf(int n) {
    static const std::string none;
    return n >= 0 && n < static_cast<int>(FileName.size()) ? FileName[n] : none;
}

BkgSpriteEntry EntryFrom(const BkgSpriteRecord& r) {
    BkgSpriteEntry e;
    e.Owner = r.Owner;
    e.Visible = r.Visible;
    e.Material = QX_GetMatNum(FileNameOf(r.Material).c_str());
    SetMatNumberProperty(e.Material, "masked", r.Masked);
    SetMatNumberProperty(e.Material, "blend", r.Blend);
    SetMatNumberProperty(e.Material, "ambient", r.Ambient);
    e.FirstFrame = r.FirstFrame;
    e.LastFrame = r.LastFrame;
    e.Delay = r.Delay;
    e.Countdown = r.Delay;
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
    for (int n = 1; n <= BkgSpriteRecordMax && n < static_cast<int>(BkgSprite.size()); ++n) {
        const BkgSpriteRecord& record = BkgSprite[n];
        if (record.Room != CurrentRoom || record.Disabled) continue;
        if (BkgSpriteMax >= C_SPRITEMAX) {
            if (DebugMode) LogPrintf("> SetupScrBkgSpritess(): BkgSpriteMax (%d) >=C_SPRITEMAX\n", BkgSpriteMax);
            break;
        }
        ScrBkgSprite[++BkgSpriteMax] = EntryFrom(record);
    }
}

void StepBkgSpriteFrame(BkgSpriteEntry& sprite) {
    switch (sprite.Direction) {
        case kSpriteForwards:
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
            visible = Object[sprite.Owner].Active;
        }
        if (!visible) continue;
        if (LogicTicks > 0 && sprite.LastFrame != 0) {
            if (sprite.Countdown < 1) {
                sprite.Countdown = sprite.Delay;
                StepBkgSpriteFrame(sprite);
            } else {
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

}  // namespace kelvo
