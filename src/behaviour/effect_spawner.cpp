/*
 * Fills one entry of the particle table a call. SpawnParticle turns down unknown kinds and daytime
 * fireflies, asks FreeEntry for a slot, resets it and copies the caller's values; ApplyKind then
 * adds the kind's offset, motion, size and timing. The order matters: offsets are added to a
 * position already set, mirroring flips finished speeds, and the caller's timing comes last so
 * that it replaces the kind's own. EffectStep later subtracts the speeds from the position, so a
 * negative VY sinks.
 */
#include "behaviour/effect_spawner.h"

#include <cmath>
#include <numbers>

#include "behaviour/effect_state.h"
#include "core/random.h"
#include "world/day_clock.h"

namespace kelvo {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A random angle for the kinds that spread around their spawn point.
float SpreadAngle() {
    // A draw of 314 becomes 31.4 radians, about five full turns; sine and cosine fold that back
    // onto the circle.
    return static_cast<float>(Rnd(314)) * 0.1f;
}

// The entry to fill, or -1 when the owner already has its quota live.
int FreeEntry(int owner, int maxPerOwner) {
    int chosen = -1;
    int owned = 0;
    for (int i = 0; i < kParticleMax; ++i) {
        const EffectParticle& p = TheEffects.Particles[static_cast<size_t>(i)];
        if (p.Life == 0) {
            // The scan goes on past a free entry because the owner's live particles may sit
            // anywhere in the table; that is why the last free slot wins.
            chosen = i;
            continue;
        }
        // Entries still waiting out their delay count too. With a quota of 3, two live entries let
        // the spawn through and a third refuses it.
        if (owner != 0 && p.Owner == owner && ++owned >= maxPerOwner) return -1;
    }
    return chosen < 0 ? 0 : chosen;
}

// Sets the kind's offset, motion, size and default timing. Returns the values
// that neighbouring entries mirror: bit 0 roll, 1 vx, 2 vz, 3 vy.
unsigned ApplyKind(EffectParticle& p, const ParticleSpawn& s) {
    constexpr unsigned kRoll = 1, kVX = 2, kVZ = 4, kVY = 8;
    switch (s.Kind) {
        case PK_SPARKLE: {
            const float a = SpreadAngle();
            const float r = static_cast<float>(Rnd(20) / 5);
            p.X += std::sin(a) * r;
            p.Z += std::cos(a) * r;
            // Speed equals offset, and speed is subtracted: with r = 2 an even entry is back at
            // the spawn point after one moving step and 2 units out on the far side after two. An
            // odd entry has both signs flipped and flies straight outwards.
            p.VX = std::sin(a) * r;
            p.VZ = std::cos(a) * r;
            p.VY = static_cast<float>(Rnd(10)) * 0.1f;
            p.Size = 45.0f;
            p.SizeStep = -0.5f;
            p.Life = 30;
            p.Delay = Rnd(5);
            return kRoll | kVX | kVZ | kVY;
        }
        case PK_PUFF:
            p.X += static_cast<float>(Rnd(20));
            p.Z += static_cast<float>(Rnd(20));
            p.VX = static_cast<float>(Rnd(10)) * 0.06666667f;
            p.VZ = static_cast<float>(Rnd(10)) * 0.06666667f;
            p.VY = static_cast<float>(Rnd(20) / 5);
            p.Size = s.Size;
            // Size ends a default puff before its 20 ticks do: from 30 it drops below zero on the
            // tenth step, and Step then sets Life to 0.
            p.SizeStep = -3.2f;
            p.Life = 20;
            p.Delay = Rnd(5);
            return kRoll | kVX | kVZ;
        case PK_SPARK:
            p.VX = static_cast<float>(Rnd(5)) * 0.1f;
            p.VZ = static_cast<float>(Rnd(5)) * 0.1f;
            p.VY = static_cast<float>(Rnd(5)) * 0.2f;
            p.Size = 12.0f;
            p.SizeStep = -0.5f;
            p.Life = 30;
            p.Delay = Rnd(5);
            return kRoll | kVX | kVZ;
        case PK_GLINT:
            p.VX = static_cast<float>(Rnd(10)) * 0.06666667f;
            p.VZ = static_cast<float>(Rnd(10)) * 0.06666667f;
            p.VY = static_cast<float>(Rnd(10)) * 0.05f;
            p.Size = 12.0f;
            p.SizeStep = -0.5f;
            p.Life = 60;
            p.Delay = Rnd(3);
            return kRoll | kVX | kVZ | kVY;
        case PK_PULSE:
            p.Size = s.Size;
            // Step reverses the growth past this cap: a pulse of size 2 has a cap of 7 and turns
            // on its 13th step, at 7.2.
            p.SizeMax = s.Size * 3.5f;
            p.SizeStep = 0.4f;
            p.Life = 50;
            p.Delay = Rnd(25) + 30;
            p.RollStep = -kPi / 10.0f;
            return 0;
        case PK_DROPLET:
            p.Size = s.Size;
            p.SizeStep = -0.2f;
            p.Life = 5;
            p.Roll = 0.0f;
            p.RollStep = 0.0f;
            return 0;
        case PK_EMBER:
            p.VX = static_cast<float>(Rnd(5)) * 0.05f;
            p.VZ = static_cast<float>(Rnd(5)) * 0.05f;
            p.VY = static_cast<float>(Rnd(3) + 2) * 0.2f;
            p.Size = s.Size;
            p.SizeStep = -0.35f;
            p.Life = 45;
            p.Delay = Rnd(5);
            return kRoll | kVX | kVZ;
        case PK_FIREFLY:
            p.X += static_cast<float>(Rnd(10) / 5);
            p.Y -= static_cast<float>(Rnd(5) / 5);
            p.Z += static_cast<float>(Rnd(10) / 5);
            p.Size = s.Size;
            p.Life = 100;
            p.RollStep = kPi / 5.0f;
            // Home is the caller's point, not the shifted position above, so the wandering stays
            // centred on where the spawn was asked for.
            p.HomeX = s.X;
            p.HomeY = s.Y;
            p.HomeZ = s.Z;
            p.TargetX = s.X + static_cast<float>(Rnd(700) - Rnd(700));
            p.TargetY = s.Y + static_cast<float>(Rnd(85) - Rnd(85));
            p.TargetZ = s.Z + static_cast<float>(Rnd(700) - Rnd(700));
            return kRoll;
        case PK_GLOW: {
            const float a = SpreadAngle();
            const float r = static_cast<float>(Rnd(40) / 5);
            p.X += std::sin(a) * r;
            p.Z += std::cos(a) * r;
            p.VX = static_cast<float>(Rnd(5)) * 0.05f;
            p.VZ = static_cast<float>(Rnd(5)) * 0.05f;
            p.VY = -(static_cast<float>(Rnd(6)) * 0.2f);
            p.Size = 14.0f;
            p.SizeStep = -0.3f;
            p.Life = 60;
            p.Delay = Rnd(5);
            return kRoll | kVX | kVZ;
        }
        case PK_DROP: {
            const float a = SpreadAngle();
            const float r = static_cast<float>(Rnd(20)) * 0.033333335f;
            p.X += std::sin(a) * r;
            p.Z += std::cos(a) * r;
            p.VY = -(static_cast<float>(Rnd(10) + 8) * 0.2f);
            p.Size = 0.9f;
            p.Life = 70;
            p.Delay = Rnd(5);
            // The fall speed is left out of the mirroring: flipping VY would send the drops in odd
            // entries upwards.
            return kRoll;
        }
        case PK_SPRAY: {
            const float a = SpreadAngle();
            const float r = static_cast<float>(Rnd(285) / 5);
            p.X += std::sin(a) * r;
            p.Z += std::cos(a) * r;
            p.VX = static_cast<float>(Rnd(5)) * 0.05f;
            p.VZ = static_cast<float>(Rnd(5)) * 0.05f;
            p.VY = -(static_cast<float>(Rnd(25) + 25) * 0.2f);
            p.Size = 5.0f;
            p.Life = 40;
            p.Delay = Rnd(3) - 1;
            return kRoll | kVX | kVZ;
        }
        default:
            return 0;
    }
}

}  // namespace

bool FirefliesAwake() {
    // Checked at the spawn and again in each EffectStep: fireflies alive when the phase changes
    // keep their entries and stand still until it comes round again.
    return DayPhase == 3 || DayPhase == 4;
}

bool ParticleGlows(int kind) {
    return kind == PK_SPARKLE || kind == PK_SPARK || kind == PK_GLINT;
}

int SpawnParticle(const ParticleSpawn& s) {
    if (s.Kind < 1 || s.Kind > 13 || s.Kind == 9 || s.Kind == 10) return -1;
    if (s.Kind == PK_FIREFLY && !FirefliesAwake()) return -1;
    const int entry = FreeEntry(s.Owner, s.MaxPerOwner);
    if (entry < 0) return -1;
    EffectParticle& p = TheEffects.Particles[static_cast<size_t>(entry)];
    // Wipes what the previous particle left; ApplyKind sets just the fields its kind needs and
    // relies on zeros elsewhere, such as a drop's VX and SizeStep.
    p = EffectParticle{};
    p.Kind = s.Kind;
    p.Owner = s.Owner;
    p.Material = s.Material;
    p.X = s.X;
    p.Y = s.Y;
    p.Z = s.Z;
    p.Radius = s.Radius;
    p.Ambience = s.Kind == PK_FIREFLY ? 50.0f : 5.0f;
    p.Roll = static_cast<float>(Rnd(30)) * 0.1f;
    p.RollStep = kPi / static_cast<float>(Rnd(10) + 10);
    const unsigned mirrored = ApplyKind(p, s);
    // Neighbouring particles turn and drift the opposite way.
    if (entry % 2 == 1) {
        if (mirrored & 1u) p.RollStep = -p.RollStep;
        if (mirrored & 2u) p.VX = -p.VX;
        if (mirrored & 4u) p.VZ = -p.VZ;
        if (mirrored & 8u) p.VY = -p.VY;
    }
    if (s.UseTiming) {
        // Life must be above 0 here: 0 marks the entry as free again, and the next spawn could
        // take it.
        p.Life = s.Life;
        p.Delay = Rnd(s.DelayRange) + s.DelayBase;
    }
    return entry;
}

}  // namespace kelvo
