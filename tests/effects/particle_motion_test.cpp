// The particles' motion a tick at a time: delays, fireflies that sleep by
// day, pulsing lamps, drops that splash on the floor and the light that
// follows a glowing particle.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "behaviour/effect_particles.h"
#include "behaviour/effect_spawner.h"
#include "effects_world.h"

namespace kelvo::test {
namespace {

// Spawns a single particle into an otherwise empty table, runs EffectStep tick by tick and watches
// that same entry through a reference. The floor calls are answered with a flat ground, and the
// light calls are recorded by slot number. LogicTicks, set to 1 by the base fixture, decides
// whether a step moves anything, and DayPhase decides whether fireflies can spawn and wander, so
// both must be right before a spawn or a step.
std::vector<int> Disabled;
std::vector<int> Enabled;

class ParticleMotion : public EffectsWorld {
protected:
    void SetUp() override {
        EffectsWorld::SetUp();
        Disabled.clear();
        Enabled.clear();
        // The ground lies at y = 100 everywhere (y points down).
        Engine.QX_GetFloor = [](int, float, float, float) { return 100.0f; };
        Engine.QX_GetYfromXZ = [](int, float, float) { return 100.0f; };
        Engine.QX_EnableOmni = [](int slot, float, float, float, float, float, float, float) {
            Enabled.push_back(slot);
        };
        Engine.QX_DisableOmni = [](int slot) { Disabled.push_back(slot); };
    }
    // SpawnParticle returns a negative number when it refuses a kind, which would be a wild index
    // here, so DayPhase must be 3 or 4 before a firefly is asked for. The reference names the
    // table entry, not the particle: a later spawn may reuse it.
    EffectParticle& SpawnAt(int kind, float y) {
        ParticleSpawn s;
        s.Kind = kind;
        s.X = 10.0f;
        s.Y = y;
        s.Z = 20.0f;
        s.Size = 6.0f;
        return TheEffects.Particles[static_cast<size_t>(SpawnParticle(s))];
    }
    void Ticks(int n) {
        for (int i = 0; i < n; ++i) EffectStep();
    }
};

TEST_F(ParticleMotion, FirefliesKeepTheirPlaceBySunriseAndDayAndWanderAgainAtNight) {
    DayPhase = 3;
    EffectParticle& fly = SpawnAt(PK_FIREFLY, 50.0f);
    Ticks(30);
    const float x = fly.X, y = fly.Y, z = fly.Z;
    EXPECT_EQ(fly.Life, 100) << "a firefly lives on while it wanders";
    for (int phase : {1, 2}) {
        DayPhase = phase;
        // Two hundred ticks are twice the firefly's life of 100, so a life that counted down
        // during the day would show.
        Ticks(200);
        EXPECT_FLOAT_EQ(fly.X, x);
        EXPECT_FLOAT_EQ(fly.Y, y);
        EXPECT_FLOAT_EQ(fly.Z, z);
        EXPECT_EQ(fly.Life, 100);
    }
    DayPhase = 4;
    Ticks(5);
    EXPECT_NE(fly.X, x);
    EXPECT_LE(fly.Y, 100.0f) << "never below the ground";
}

TEST_F(ParticleMotion, AFireflyNeverSinksIntoTheGround) {
    DayPhase = 4;
    // It starts one unit above the ground at 100; larger y is lower, so any value over 100 would
    // be underground.
    EffectParticle& fly = SpawnAt(PK_FIREFLY, 99.0f);
    for (int i = 0; i < 2000; ++i) {
        EffectStep();
        ASSERT_LE(fly.Y, 100.0f);
    }
}

TEST_F(ParticleMotion, ADelayedParticleWaitsThenDriftsShrinksAndEnds) {
    EffectParticle& spark = SpawnAt(PK_SPARK, 0.0f);
    spark.Delay = 3;
    const float x = spark.X;
    // These three ticks use up the delay and nothing else; the particle first moves on the tick
    // after them.
    Ticks(3);
    EXPECT_FLOAT_EQ(spark.X, x);
    EXPECT_EQ(spark.Life, 30);
    LogicTicks = 0;
    Ticks(10);
    EXPECT_EQ(spark.Life, 30) << "frames without a tick move nothing";
    LogicTicks = 1;
    Ticks(1);
    EXPECT_EQ(spark.Life, 29);
    EXPECT_FLOAT_EQ(spark.Size, 11.5f);
    EXPECT_FLOAT_EQ(spark.Ambience, 4.85f);
    // The spark starts at size 12 and loses 0.5 a tick, so the size is gone after 24 ticks, ahead
    // of its 30 ticks of life.
    Ticks(40);
    EXPECT_EQ(spark.Life, 0) << "it shrinks below nothing before its life runs out";
}

TEST_F(ParticleMotion, APulsingLampGrowsToThreeAndAHalfTimesItsSizeThenShrinks) {
    EffectParticle& lamp = SpawnAt(PK_PULSE, 0.0f);
    // The kind's own starting delay is cleared so that growth begins with the first step.
    lamp.Delay = 0;
    float largest = 0.0f;
    int ticks = 0;
    while (lamp.Life > 0 && ticks < 1000) {
        EffectStep();
        largest = std::max(largest, lamp.Size);
        ++ticks;
    }
    EXPECT_GT(largest, 21.0f);
    // Growing from 6 by 0.4 a tick, the lamp first passes 21 at about 21.2, after 38 ticks; the
    // margin of 0.8 is two steps.
    EXPECT_LT(largest, 21.0f + 0.8f);
    EXPECT_LE(lamp.SizeStep, 0.0f);
}

TEST_F(ParticleMotion, AFallingDropEndsOnTheFloorInASmallSplash) {
    EffectParticle& drop = SpawnAt(PK_DROP, 80.0f);
    drop.Delay = 0;
    int ticks = 0;
    // Kind is watched as well as Life because the splash may be written into the very entry the
    // reference names. The loop must stop at once then, since a droplet starts with only 5 ticks
    // of life.
    while (drop.Kind == PK_DROP && drop.Life > 0 && ticks < 60) {
        EffectStep();
        ++ticks;
    }
    EXPECT_LT(ticks, 15) << "it falls a couple of units a tick";
    int splashes = 0, drops = 0;
    for (const auto& p : TheEffects.Particles) {
        if (p.Life <= 0) continue;
        drops += p.Kind == PK_DROP ? 1 : 0;
        if (p.Kind == PK_DROPLET) {
            ++splashes;
            EXPECT_FLOAT_EQ(p.Y, 99.0f) << "just above the floor";
        }
    }
    EXPECT_EQ(drops, 0);
    EXPECT_EQ(splashes, 1) << "the splash takes the drop's place";
}

TEST_F(ParticleMotion, AGlowingParticleCarriesTheParticleLightWhichGoesOutWithTheLast) {
    EffectParticle& spark = SpawnAt(PK_SPARK, 0.0f);
    spark.Delay = 0;
    EffectStep();
    EXPECT_TRUE(TheEffects.ParticleLightOn);
    ASSERT_FALSE(Enabled.empty());
    EXPECT_EQ(Enabled.back(), kParticleLightSlot);
    for (int i = 0; i < 40; ++i) EffectStep();
    EXPECT_FALSE(TheEffects.ParticleLightOn);
    // The spark is gone well before the 40 steps end, so a count of one also proves that the light
    // is not switched off again on each idle frame.
    EXPECT_EQ(std::count(Disabled.begin(), Disabled.end(), kParticleLightSlot), 1);
}

}  // namespace
}  // namespace kelvo::test
