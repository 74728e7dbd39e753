// The island's small moving effects as the frame draws them: particles, rain
// round the viewer, footprints and wet prints, and the water round each
// character (the splash mesh, its ripples and splashes). Their rules and
// tables are the behaviour layer's (behaviour/effect_state.h); the motion
// that belongs to drawing (rain, ripples, splashes) happens here, frame by
// frame.
#include <cmath>
#include <cstdio>
#include <numbers>

#include "behaviour/actor_movement_walk_effect.h"
#include "behaviour/effect_spawner.h"
#include "behaviour/effect_state.h"
#include "behaviour/water_marks.h"
#include "camera/character_cameras.h"
#include "core/random.h"
#include "core/run_state.h"
#include "host/random.h"
#include "overlay/effects_hooks.h"
#include "platform/engine_binding.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Engine object slots of the effect meshes.
constexpr int kLeftPrintSlot = 2;
constexpr int kRightPrintSlot = 3;
constexpr int kRippleSlot = 4;
constexpr int kSplashSlot = 5;
constexpr int kRainSlot = 6;
// Rain falls in boxes of streaks round the viewer: between these distances,
// from this height above the eye, at this speed per 30th of a second.
constexpr float kRainNear = 40.0f;
constexpr float kRainFar = 420.0f;
constexpr float kRainTop = -160.0f;
constexpr float kRainSpeed = 14.0f;
constexpr float kRainSplashGrowth = 0.15f;
constexpr float kRainSplashMax = 1.2f;

float Fps() {
    const float fps = Engine.QX_FPS ? QX_FPS() : 30.0f;
    return fps > 1.0f ? fps : 30.0f;
}

const WalkEffectRecord* BoxOf(int a) {
    return WalkEffectUnder(a);
}

void DrawPrint(const Print& p) {
    const RoomRecord* room = CurrentRoom >= 1 && CurrentRoom < static_cast<int>(Room.size())
                                 ? &Room[static_cast<size_t>(CurrentRoom)]
                                 : nullptr;
    const float scale = room && room->SizeScale > 0.0f ? room->SizeScale : 1.0f;
    QX_AddObject(p.Foot == 0 ? kRightPrintSlot : kLeftPrintSlot, p.X, p.Y, p.Z, p.TiltX, p.Heading, p.TiltZ, scale);
}

}  // namespace

void ResetRainDrop(RainDrop& drop) {
    drop.State = 0;
    const float a = static_cast<float>(win::RandomValue()) * 0.00019175345f;
    const float d = kRainNear + static_cast<float>(win::RandomValue()) * (kRainFar - kRainNear) / 32767.0f;
    drop.X = std::cos(a) * d;
    drop.Z = std::sin(a) * d;
    drop.Y = kRainTop;
    drop.Speed = kRainSpeed;
    drop.Drift = -std::cos(kPi / 8.0f - kPi / 2.0f) * 3.0f;
    float x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    if (Engine.QX_GetObjectBox && QX_GetObjectBox(0, &x1, &y1, &z1, &x2, &y2, &z2)) TheEffects.RainBottom = y2;
}

void ResetRain() {
    for (RainDrop& drop : TheEffects.Rain) ResetRainDrop(drop);
}

void DrawEffectParticles() {
    const bool awake = FirefliesAwake();
    for (const EffectParticle& p : TheEffects.Particles) {
        if (p.Life == 0) continue;
        if (p.Kind == PK_FIREFLY && !awake) continue;
        QX_AddSprite(p.Material, 1, p.X, p.Y, p.Z, p.Roll, p.Size, p.Size, p.Radius, p.Ambience);
    }
}

void DrawRain() {
    const float camX = LiveCamera.CamX, camY = LiveCamera.CamY, camZ = LiveCamera.CamZ;
    const float perFrame = 30.0f / Fps();
    if (!TheEffects.RainReady) {
        ResetRain();
        TheEffects.RainReady = true;
    }
    for (RainDrop& drop : TheEffects.Rain) {
        if (drop.State == 0) {
            const bool shown =
                QX_AddObject(kRainSlot, camX + drop.X, camY + drop.Y, camZ + drop.Z, 0.0f, 0.0f, kPi / 8.0f, 1.0f) != 0;
            // y points down: a drop below the eye that is not drawn, or below
            // the room's lowest point, starts again above the viewer.
            if ((drop.Y > 0.0f && !shown) || camY + drop.Y > TheEffects.RainBottom) {
                ResetRainDrop(drop);
                continue;
            }
            drop.Y += drop.Speed * perFrame;
            drop.X += drop.Drift * perFrame;
            if (shown && win::RandomValue() % 10 == 0 && Engine.QX_GetYfromXZ) {
                drop.Floor = QX_GetYfromXZ(0, camX + drop.X, camZ + drop.Z);
                if (drop.Floor < camY + drop.Y) {
                    drop.X += camX;
                    drop.Z += camZ;
                    drop.SplashSize = 0.0f;
                    drop.State = 1;
                }
            }
        } else {
            QX_AddObject(kSplashSlot, drop.X, drop.Floor - 1.0f, drop.Z, 0.0f, 0.0f, 0.0f, drop.SplashSize);
            drop.SplashSize += kRainSplashGrowth;
            if (drop.SplashSize > kRainSplashMax) ResetRainDrop(drop);
        }
    }
}

void DrawFootprints() {
    for (int i = 0; i < TheEffects.FootprintCount; ++i) {
        const Print& p = TheEffects.Footprints[static_cast<size_t>(i)];
        if (p.Room == CurrentRoom) DrawPrint(p);
    }
}

void DrawWetPrints() {
    for (Print& p : TheEffects.WetPrints) {
        if (p.Fade == 0 || p.Room != CurrentRoom) continue;
        if (LogicTicks > 0) --p.Fade;
        DrawPrint(p);
    }
}

void DrawWaterEffects(int a) {
    if (a < 1 || a > ActorMax || a >= static_cast<int>(Actor.size())) return;
    const ActorRecord& actor = Actor[static_cast<size_t>(a)];
    const float effectSize =
        actor.Object >= 1 && actor.Object < static_cast<int>(Object.size()) ? Object[actor.Object].EffectSize : 1.0f;
    const WalkEffectRecord* box = BoxOf(a);
    const bool here = actor.Object >= 1 && actor.Object < static_cast<int>(Object.size()) &&
                      Object[actor.Object].Room == CurrentRoom && Object[actor.Object].Active;
    if (here && box && box->Effect[2] && box->Level <= actor.Y) {
        // A walking character turns the splash mesh every frame, a standing
        // one every few frames.
        if (actor.WalkStep != 0) {
            TheEffects.SplashMeshAngle = kPi / static_cast<float>(Rnd(8)) + actor.Heading;
        } else {
            if (++TheEffects.SplashMeshCounter == 4)
                TheEffects.SplashMeshAngle = kPi / static_cast<float>(Rnd(8)) + actor.Heading;
            if (TheEffects.SplashMeshCounter > 8) TheEffects.SplashMeshCounter = 0;
        }
        QX_AddObject(kSplashSlot, actor.X, box->EffectHeight - 0.01f, actor.Z, 0.0f, TheEffects.SplashMeshAngle, 0.0f,
                     effectSize * 8.0f);
    }
    if (here) {
        for (const auto& r : TheEffects.Ripples)
            if (r.State != 0 && r.Owner == a) QX_AddObject(kRippleSlot, r.X, r.Y, r.Z, 0.0f, r.Angle, 0.0f, r.Size);
        const int fx11 = Engine.QX_GetMatNum ? QX_GetMatNum("fx_11") : 0;
        const int fx12 = Engine.QX_GetMatNum ? QX_GetMatNum("fx_12") : 0;
        for (const auto& s : TheEffects.Splashes) {
            if (s.State == SPLASH_FREE || s.Owner != a) continue;
            if (s.State == SPLASH_RING) {
                char property[32];
                std::snprintf(property, sizeof property, "ambient %3.2f", static_cast<double>(s.RingAmbient));
                if (Engine.QX_SetMatProperty) QX_SetMatProperty(fx12, property);
                QX_AddObject(kRippleSlot, s.X, s.Y, s.Z, 0.0f, 0.0f, 0.0f, s.Size);
            } else {
                QX_AddSprite(fx11, 1, s.X, s.Y, s.Z, s.Spin, s.Size, s.Size, 1.0f, 5.0f);
            }
        }
    }
    MoveWaterMarks(a);
}

}  // namespace kelvo
