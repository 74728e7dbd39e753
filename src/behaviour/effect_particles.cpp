/*
 * Advances the particle table by one step a call. EffectStep hands the live entries to Step, which
 * waits out the delay, ages and moves the entry, then does what its kind needs: a drop below the
 * floor spawns a splash through SpawnParticle, a glowing kind claims the one shared engine light,
 * a firefly picks its next move. ParticleLightOn in TheEffects remembers between steps whether
 * that light is in use.
 */
#include "behaviour/effect_particles.h"

#include <cmath>

#include "behaviour/effect_spawner.h"
#include "behaviour/effect_state.h"
#include "core/random.h"
#include "core/run_state.h"
#include "platform/engine_binding.h"

namespace kelvo {
namespace {

constexpr float kDropletSize = 4.0f;

float FloorUnder(float x, float y, float z) {
    // Without an engine the floor lies a million units below the point, so a drop never lands and
    // just runs out its life.
    return Engine.QX_GetFloor ? QX_GetFloor(0, x, y, z) : y + 1.0e6f;
}

float GroundAt(float x, float z, float fallback) {
    return Engine.QX_GetYfromXZ ? QX_GetYfromXZ(0, x, z) : fallback;
}

// Moves v towards target by at most step; true once it is there.
bool Approach(float& v, float target, float step) {
    // Landing exactly on the target matters: Wander compares position and target with == to know
    // when to pick a new one, and fixed steps alone could hop back and forth across it.
    if (std::fabs(target - v) <= step) {
        v = target;
        return true;
    }
    v += target > v ? step : -step;
    return false;
}

void Wander(EffectParticle& p) {
    p.Life = 100;
    if (p.Y == p.TargetY) p.TargetY = p.HomeY + static_cast<float>(Rnd(85) - Rnd(85));
    Approach(p.Y, p.TargetY, Rnd(2) == 1 ? 0.5f : 0.25f);
    // y points down: the floor's height is the largest y a firefly may have.
    const float floor = GroundAt(p.X, p.Z, p.HomeY + 1.0e6f);
    if (p.Y > floor - 2.0f) {
        // Integer division: a draw of 24 gives 0 and aims at the home height, a draw of 3 aims 4
        // units above it. Rnd must not return 0 here.
        p.TargetY = p.HomeY - static_cast<float>(12 / Rnd(24));
        if (p.Y > floor) p.Y = floor;
    }
    if (p.X == p.TargetX) p.TargetX = p.HomeX + static_cast<float>(Rnd(700) - Rnd(700));
    if (p.Z == p.TargetZ) p.TargetZ = p.HomeZ + static_cast<float>(Rnd(700) - Rnd(700));
    Approach(p.X, p.TargetX, Rnd(2) == 1 ? 1.0f : 0.5f);
    Approach(p.Z, p.TargetZ, Rnd(2) == 1 ? 1.0f : 0.5f);
}

void Light(const EffectParticle& p) {
    if (!Engine.QX_EnableOmni) return;
    switch (p.Kind) {
        case PK_SPARKLE:
            QX_EnableOmni(kParticleLightSlot, p.X, p.Y, p.Z, 0.0f, 0.1f, 0.5f, 50.0f);
            break;
        case PK_SPARK:
            QX_EnableOmni(kParticleLightSlot, p.X, p.Y, p.Z, 0.5f, 0.5f, 0.0f, 50.0f);
            break;
        default:
            QX_EnableOmni(kParticleLightSlot, p.X, p.Y, p.Z, 0.0f, 0.8f, 1.0f, 20.0f);
            break;
    }
}

void Step(int entry) {
    EffectParticle& p = TheEffects.Particles[static_cast<size_t>(entry)];
    // Life is untouched while the delay runs, so a delay of 3 costs three steps of waiting and
    // none of the lifetime.
    if (p.Delay > 0) {
        --p.Delay;
        return;
    }
    --p.Life;
    p.X -= p.VX;
    p.Y -= p.VY;
    p.Z -= p.VZ;
    p.Size += p.SizeStep;
    if (p.Size < 0.0f) p.Life = 0;
    if (p.Ambience > 0.5f) p.Ambience -= 0.15f;
    p.Roll -= p.RollStep;

    switch (p.Kind) {
        case PK_DROP: {
            const float floor = FloorUnder(p.X, p.Y - 2.0f, p.Z);
            if (floor < p.Y) {
                // Freed before the spawn, so the splash is sure of a free entry, possibly this
                // very one. After SpawnParticle p may already be the droplet and must not be used
                // as the drop any more.
                p.Life = 0;
                ParticleSpawn splash;
                splash.Kind = PK_DROPLET;
                splash.Material = p.Material;
                splash.X = p.X;
                splash.Y = floor - 1.0f;
                splash.Z = p.Z;
                splash.Size = kDropletSize;
                splash.Radius = p.Radius;
                SpawnParticle(splash);
            }
            break;
        }
        case PK_SPARKLE:
        case PK_SPARK:
        case PK_GLINT:
            // A particle that ends in this step no longer claims the light; with several alight,
            // the last in table order places it.
            if (p.Life > 0) {
                Light(p);
                TheEffects.ParticleLightOn = true;
            }
            break;
        case PK_PULSE:
            if (p.SizeStep > 0.0f && p.Size > p.SizeMax) p.SizeStep = -p.SizeStep;
            break;
        case PK_FIREFLY:
            Wander(p);
            break;
        default:
            break;
    }
}

}  // namespace

void EffectStep() {
    if (LogicTicks <= 0) return;
    const bool wasLit = TheEffects.ParticleLightOn;
    TheEffects.ParticleLightOn = false;
    const bool awake = FirefliesAwake();
    for (int i = 0; i < kParticleMax; ++i) {
        const EffectParticle& p = TheEffects.Particles[static_cast<size_t>(i)];
        if (p.Life <= 0) continue;
        if (p.Kind == PK_FIREFLY && !awake) continue;
        Step(i);
    }
    // The last glowing particle has gone out: its light goes with it.
    if (wasLit && !TheEffects.ParticleLightOn && Engine.QX_DisableOmni) QX_DisableOmni(kParticleLightSlot);
}

}  // namespace kelvo
