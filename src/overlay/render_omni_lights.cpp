// The room's point lights (lamps, the fire, the porch lamp): every frame the
// lights of the room whose owner is on, and whose trigger area (if any) holds
// the followed character, take engine omni slots 1 to 7 in list order. Slot 0
// is the light a character carries, slot 8 the glowing particles' own.
#include <cmath>
#include <numbers>

#include "behaviour/effect_particles.h"
#include "core/random.h"
#include "core/run_state.h"
#include "overlay/effects_hooks.h"
#include "platform/engine_binding.h"
#include "world/room_lists.h"
#include "world/world_records.h"

namespace kelvo {

namespace {

// Slot 0 is the light a character carries; slot 8 the light of glowing particles.
constexpr int kFirstRoomSlot = 1;
constexpr int kLastRoomSlot = 7;
constexpr int kCarrySlot = 0;
constexpr float kCarryRange = 40.0f;
constexpr float kCarryReach = 30.0f;  // the light is held this far ahead
constexpr float kPi = std::numbers::pi_v<float>;

struct HoldingFrame {
    int frame;
    float turn;   // added to the heading
    float raise;  // share of the body's height added to the light's height
};

// The frames of the carrier's animation that swing the light aside or lift it.
constexpr HoldingFrame kHoldingFrames[] = {
    {10, -kPi / 12.0f, 0.05f},  {11, -0.28559935f, 0.0625f}, {12, -kPi / 10.0f, 0.1f}, {13, -kPi / 9.0f, 0.125f},
    {14, -kPi / 8.0f, 0.25f},   {15, -kPi / 7.0f, 0.125f},   {16, -kPi / 7.0f, 0.1f},  {17, -kPi / 7.0f, 1.0f / 14.0f},
    {18, -kPi / 6.0f, 0.0625f}, {19, -kPi / 6.0f, 0.05f},    {20, -kPi / 4.0f, 0.0f},  {21, -kPi / 5.0f, 0.0f},
    {22, -kPi / 6.0f, 0.0f},    {24, kPi / 6.0f, 0.0f},      {25, kPi / 4.0f, 0.0f},   {26, kPi / 3.0f, 0.0f},
};

void DrawCarriedLight() {
    const int a = TheEffects.CarrierActor;
    if (!TheEffects.CarryLight || a < 1 || a > ActorMax || a >= static_cast<int>(Actor.size())) return;
    const ActorRecord& carrier = Actor[static_cast<size_t>(a)];
    float angle = carrier.Heading;
    float h = carrier.Y - carrier.Height;
    for (const HoldingFrame& f : kHoldingFrames) {
        if (f.frame != carrier.ShownFrame) continue;
        angle += f.turn;
        h += f.raise * carrier.Height;
    }
    QX_EnableOmni(kCarrySlot, carrier.X + std::sin(angle) * kCarryReach, h, carrier.Z - std::cos(angle) * kCarryReach,
                  1.0f, 1.0f, 1.0f, kCarryRange);
}

bool LightIsOn(const OmniLightRecord& light) {
    if (light.Owner != 0) {
        if (light.Owner < 1 || light.Owner > ObjectMax || light.Owner >= static_cast<int>(Object.size())) return false;
        if (!Object[light.Owner].Active) return false;
    }
    return !light.Triggered || light.Inside;
}

}  // namespace

void DrawOmniLights() {
    int slot = kFirstRoomSlot;
    for (int k = 1; k <= OmniLightBoxMax && slot <= kLastRoomSlot; ++k) {
        const int n = OmniLightBox[k];
        if (n < 1 || n >= static_cast<int>(OmniLight.size())) continue;
        const OmniLightRecord& light = OmniLight[n];
        if (!LightIsOn(light)) continue;
        // A flickering light (the fire) reaches a little further on random frames.
        const int extra = light.Flicker != 0.0f ? Rnd(static_cast<int>(light.Flicker)) : 0;
        QX_EnableOmni(slot, light.X, light.Y, light.Z, light.R, light.G, light.B,
                      light.Range + static_cast<float>(extra));
        ++slot;
    }
    for (; slot <= kLastRoomSlot; ++slot) QX_DisableOmni(slot);
    // The glowing particles' light stays while one of them lives.
    if (!TheEffects.ParticleLightOn) QX_DisableOmni(kParticleLightSlot);
    DrawCarriedLight();
}

}  // namespace kelvo
