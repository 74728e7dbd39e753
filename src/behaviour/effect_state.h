// Everything the island's small moving effects carry from frame to frame: the
// effect particles, the rain drops, the ripples and splashes characters make in
// the water, their footprints and wet prints, the carried light, the sprinkler's
// fade and the decoration lights' colour. Fixed tables only, so nothing is
// allocated while the island runs; one value, so a new session (or a test)
// starts from `EffectState{}`.
#pragma once
#include <array>

namespace kelvo {

inline constexpr int kParticleMax = 1000;
inline constexpr int kRainDropMax = 64;
inline constexpr int kRippleMax = 60;
inline constexpr int kSplashMax = 60;
inline constexpr int kFootprintMax = 100;
inline constexpr int kWetPrintMax = 10;
// Each character owns at most this many ripples, and as many splashes.
inline constexpr int kWaterMarksPerActor = 15;

// Particle kinds the spawner knows; 9 and 10 are unused numbers.
enum ParticleKind : int {
    PK_SPARKLE = 1,  // blue sparkle with a light (the hunt's crystals)
    PK_PUFF = 2,     // wide puff (smoke)
    PK_SPARK = 3,    // yellow spark with a light (fireplace, forge, T_SPARKS)
    PK_GLINT = 4,    // cyan glint with a small light
    PK_PULSE = 5,    // grows, then shrinks (a glowing lamp or window)
    PK_DROPLET = 6,  // a short splash where a drop landed
    PK_EMBER = 7,    // rising ember
    PK_FIREFLY = 8,  // wanders around its home, shown at sunset and night
    PK_GLOW = 11,    // the glow around a model (scene effects 0 and 1)
    PK_DROP = 12,    // a falling drop that splashes on the floor
    PK_SPRAY = 13,   // wide spray (the sprinkler, surf)
};

struct EffectParticle {
    int Kind = 0;
    int Owner = 0;  // 0 = none; background sprites pass their slot
    int Material = 0;
    float X = 0, Y = 0, Z = 0;
    float VX = 0, VY = 0, VZ = 0;  // subtracted from the position every tick (y points down)
    float Roll = 0, RollStep = 0;
    float Size = 0, SizeStep = 0, SizeMax = 0;
    float Ambience = 0;
    float Radius = 0;
    int Life = 0;                           // ticks left; 0 = free
    int Delay = 0;                          // ticks before the entry starts moving
    float HomeX = 0, HomeY = 0, HomeZ = 0;  // fireflies
    float TargetX = 0, TargetY = 0, TargetZ = 0;
};

struct RainDrop {
    float Floor = 0;
    float X = 0, Y = 0, Z = 0;  // from the camera while falling, the world while splashing
    float Speed = 0;
    float Drift = 0;
    float SplashSize = 0;
    int State = 0;  // 0 falling, 1 splashing
};

struct Ripple {
    int State = 0;  // 0 free
    float Size = 0, Step = 0;
    float X = 0, Y = 0, Z = 0;
    float Angle = 0;
    float DriftX = 0, DriftZ = 0;  // the water's drift per frame
    int Owner = 0;                 // actor
};

enum SplashState : int { SPLASH_FREE = 0, SPLASH_RISING = 1, SPLASH_FALLING = 2, SPLASH_RING = 3 };

struct Splash {
    int State = SPLASH_FREE;
    float Size = 0, Growth = 0, MaxSize = 0;
    float X = 0, Y = 0, Z = 0;
    float VX = 0, VY = 0, VZ = 0;
    float Peak = 0;     // the height at which the drop turns
    float Surface = 0;  // the water's height, where the drop falls back into a ring
    float Spin = 0, SpinStep = 0;
    float DriftX = 0, DriftZ = 0;
    float RingAmbient = 0, RingAmbientStep = 0, RingAmbientFloor = 0;
    int Owner = 0;  // actor
};

struct Print {
    int Foot = 0;  // 0 right, 1 left
    int Room = 0;
    float X = 0, Y = 0, Z = 0;
    float TiltX = 0, Heading = 0, TiltZ = 0;
    int Fade = 0;  // wet prints: ticks left
};

struct EffectState {
    std::array<EffectParticle, kParticleMax> Particles = {};
    std::array<RainDrop, kRainDropMax> Rain = {};
    float RainBottom = 0;
    bool RainReady = false;  // the drops have been placed round the viewer once
    std::array<Ripple, kRippleMax> Ripples = {};
    std::array<Splash, kSplashMax> Splashes = {};
    std::array<Print, kFootprintMax> Footprints = {};
    int FootprintNext = 0;   // the ring's next slot
    int FootprintCount = 0;  // in use, up to kFootprintMax
    std::array<Print, kWetPrintMax> WetPrints = {};
    int WetSteps = 0;  // wet footsteps left after leaving the water
    int WetActor = 0;  // the character whose feet are wet
    // The walk-effect box whose splash is armed: leaving its water starts the wet steps.
    int ArmedSplashBox = 0;
    // The splash mesh under a standing character turns every few frames.
    int SplashMeshCounter = 0;
    float SplashMeshAngle = 0;
    // Particles that light their surroundings take the particle light.
    bool ParticleLightOn = false;

    bool CarryLight = false;
    int CarrierActor = 0;

    bool WaterFading = false;
    bool WaterFadeIn = false;
    float WaterAlpha = 0;
    int WaterObject = 0;

    std::array<float, 3> DecorationColour = {};
    std::array<float, 3> DecorationTarget = {};
    int DecorationCycle = 0;
};

inline EffectState TheEffects;

}  // namespace kelvo
