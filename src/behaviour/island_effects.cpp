/*
 * Turns requests for effects into particle spawns and keeps the carried light's state. SpawnEffect
 * and SpawnSpriteEffect each fill a ParticleSpawn and pass it to SpawnParticle, the first for a
 * burst, the second for one particle a call on behalf of a background sprite; prints are passed on
 * to the water-mark routines. InstallEffects has to run before the environment or the room hooks
 * can reach this code.
 */
#include "behaviour/island_effects.h"

#include "behaviour/effect_particles.h"
#include "behaviour/effect_spawner.h"
#include "behaviour/effect_state.h"
#include "behaviour/water_marks.h"
#include "core/environment.h"
#include "core/run_state.h"
#include "platform/engine_binding.h"
#include "world/room_bkg_sprites.h"
#include "world/room_hooks.h"
#include "world/room_lists.h"

namespace kelvo {
namespace {

// The size given to the kinds that take it from their caller.
float DefaultSize(int kind) {
    switch (kind) {
        case PK_FIREFLY:
            return 6.0f;
        case PK_PUFF:
            return 30.0f;
        default:
            // An ember of size 8 shrinks by 0.35 a tick and is gone on its 23rd step, ahead of its
            // 45 ticks.
            return 8.0f;
    }
}

}  // namespace

const char* DefaultParticleMaterial(int kind) {
    switch (kind) {
        case PK_SPARKLE:
        case PK_GLINT:
            return "fx_07";
        case PK_SPARK:
            return "fx_04";
        case PK_PUFF:
            return "fx_13";
        case PK_PULSE:
            return "light_01";
        case PK_EMBER:
            return "spark_01";
        case PK_FIREFLY:
            return "spark_04";
        default:
            return "fx_11";
    }
}

int EffectMaterialNumber(const char* name) {
    return Engine.QX_GetMatNum && name ? QX_GetMatNum(name) : 0;
}

void IslandEffects::SpawnEffect(int kind, int count, float x, float y, float z, const char* material, float radius,
                                int owner) {
    ParticleSpawn spawn;
    spawn.Kind = kind;
    spawn.Owner = owner;
    spawn.Material = EffectMaterialNumber(material ? material : DefaultParticleMaterial(kind));
    // An owner keeps at most one call's worth of particles alive.
    spawn.MaxPerOwner = count;
    spawn.X = x;
    spawn.Y = y;
    spawn.Z = z;
    spawn.Size = DefaultSize(kind);
    spawn.Radius = radius;
    // With a count of 5 and three of the owner's particles still alive, two spawns succeed and the
    // rest are dropped.
    for (int i = 0; i < count; ++i) SpawnParticle(spawn);
}

void IslandEffects::SetCarryLight(bool on) {
    TheEffects.CarryLight = on;
    // The carrier is fixed when the light is switched on; a later change of FollowActor does not
    // alter it here.
    TheEffects.CarrierActor = on ? FollowActor : 0;
    if (!on && Engine.QX_DisableOmni) QX_DisableOmni(0);
}

void IslandEffects::ClearScreenEffects() {
    // Particles belong to the room they were spawned in; prints carry their
    // room, and ripples and splashes their character, so those stay.
    for (auto& p : TheEffects.Particles) p = EffectParticle{};
    // EffectStep would release the light on its next step; doing it here ends the glow together
    // with its particles.
    if (TheEffects.ParticleLightOn && Engine.QX_DisableOmni) QX_DisableOmni(kParticleLightSlot);
    TheEffects.ParticleLightOn = false;
}

bool IslandEffects::WetPrint(int actindex) {
    return LeaveWetPrint(actindex);
}

void IslandEffects::Footprint(int actindex) {
    LeaveFootprint(actindex);
}

void SpawnSpriteEffect(int k) {
    // Slot 0 must not get through: as an owner it means none, and the sprite's quota would not be
    // applied.
    if (k < 1 || k > BkgSpriteMax || k > C_SPRITEMAX) return;
    const BkgSpriteEntry& s = ScrBkgSprite[static_cast<size_t>(k)];
    ParticleSpawn spawn;
    spawn.Kind = s.Effect;
    spawn.Owner = k;
    spawn.Material = BkgSpriteFrameMaterial(k);
    spawn.MaxPerOwner = s.EffectParam;
    spawn.X = s.X;
    spawn.Y = s.Y;
    spawn.Z = s.Z;
    spawn.Size = s.ScaleX;
    spawn.Radius = s.Radius;
    spawn.UseTiming = s.EffectFlag;
    spawn.Life = s.EffectA;
    spawn.DelayBase = s.EffectB;
    spawn.DelayRange = s.EffectC;
    SpawnParticle(spawn);
}

void InstallEffects() {
    // Static, because the environment keeps the address after this function returns.
    static IslandEffects effects;
    Env().effects = &effects;
    RoomHooks.DrawBkgSpriteEffect = SpawnSpriteEffect;
}

}  // namespace kelvo
