// The room's point lights (lamps, the fire, the porch lamp): every frame the
// lights of the room whose owner is on, and whose trigger area (if any) holds
// the followed character, take engine omni slots 1 to 7 in list order.
#include "core/random.h"
#include "overlay/effects_hooks.h"
#include "platform/engine_binding.h"
#include "world/room_lists.h"
#include "world/world_records.h"

namespace kelvo {

namespace {

// Slot 0 is the light a character carries; slot 8 the light of glowing particles.
constexpr int kFirstRoomSlot = 1;
constexpr int kLastRoomSlot = 7;
constexpr int kParticleSlot = 8;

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
    for (; slot <= kParticleSlot; ++slot) QX_DisableOmni(slot);
}

}  // namespace kelvo
