// The effect spawner: which kinds spawn when, which entry they take, the
// owners' quotas, the kinds' starting values and the callers' timing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "behaviour/effect_particles.h"
#include "behaviour/effect_spawner.h"
#include "behaviour/island_effects.h"
#include "effects_world.h"
#include "world/room_lists.h"

namespace kelvo::test {
namespace {

using Spawner = EffectsWorld;

// Sends spawn requests to the particle table and checks which entry each one gets and what the
// entry then holds. The helper here builds a request at a fixed place with size 6, so that a test
// varies only kind, owner and quota. SpawnParticle answers with the entry's index, or a negative
// number when it refuses, and the tests use that index to read the table. An entry is free once
// its Life is 0, which is how tests fill or empty the table by hand. The last tests go through the
// callers above the spawner, a background sprite and the island's effect service, to see that the
// quotas hold there too.
ParticleSpawn Spawn(int kind, int owner = 0, int maxPerOwner = 0) {
    ParticleSpawn s;
    s.Kind = kind;
    s.Owner = owner;
    s.MaxPerOwner = maxPerOwner;
    s.X = 100.0f;
    s.Y = -50.0f;
    s.Z = 200.0f;
    s.Size = 6.0f;
    return s;
}

// Entries are not removed from the table when a particle ends, so live ones are told apart by a
// Life above 0.
int Live() {
    int n = 0;
    for (const auto& p : TheEffects.Particles)
        if (p.Life > 0) ++n;
    return n;
}

TEST_F(Spawner, OnlyKnownKindsSpawnAndFirefliesOnlyAtSunsetAndNight) {
    struct Case {
        int kind;
        int phase;
        bool spawns;
    };
    // Kinds 0, 9, 10, 14 and -1 are refused even by day, when 1, 3 and 13 are accepted. Kind 8 is
    // tried in all four phases and passes in 3 and 4 alone.
    const Case cases[] = {
        {0, 2, false}, {9, 2, false}, {10, 2, false}, {14, 2, false}, {-1, 2, false}, {1, 2, true},
        {3, 2, true},  {13, 2, true}, {8, 1, false},  {8, 2, false},  {8, 3, true},   {8, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " in phase " + std::to_string(c.phase));
        // An empty table for each case lets Live() be exactly 0 or 1, whatever the case before it
        // spawned.
        TheEffects = EffectState{};
        DayPhase = c.phase;
        EXPECT_EQ(SpawnParticle(Spawn(c.kind)) >= 0, c.spawns);
        EXPECT_EQ(Live(), c.spawns ? 1 : 0);
    }
}

TEST_F(Spawner, TakesTheLastFreeEntryAndAFullTableGivesUpEntryZero) {
    EXPECT_EQ(SpawnParticle(Spawn(PK_SPARK)), kParticleMax - 1);
    EXPECT_EQ(SpawnParticle(Spawn(PK_SPARK)), kParticleMax - 2);
    // With all entries alive but number 10, the search has one possible answer; that spawn fills
    // the table for the overwrite below.
    for (auto& p : TheEffects.Particles) p.Life = 5;
    TheEffects.Particles[10].Life = 0;
    EXPECT_EQ(SpawnParticle(Spawn(PK_SPARK)), 10);
    // The entry is given another kind first, so that finding a spark there afterwards proves it
    // was written anew.
    TheEffects.Particles[0].Kind = PK_GLOW;
    EXPECT_EQ(SpawnParticle(Spawn(PK_SPARK)), 0) << "nothing free: the first entry is overwritten";
    EXPECT_EQ(TheEffects.Particles[0].Kind, PK_SPARK);
}

TEST_F(Spawner, AnOwnerNeverHasMoreLiveParticlesThanItsQuota) {
    for (int i = 0; i < 10; ++i) SpawnParticle(Spawn(PK_SPARK, 7, 3));
    EXPECT_EQ(Live(), 3);
    for (int i = 0; i < 10; ++i) SpawnParticle(Spawn(PK_SPARK, 8, 4));
    EXPECT_EQ(Live(), 7) << "each owner counts its own";
    // Owner 0 means no owner, so the quota of 1 is ignored and all ten are added: 3 + 4 + 10 = 17.
    for (int i = 0; i < 10; ++i) SpawnParticle(Spawn(PK_SPARK, 0, 1));
    EXPECT_EQ(Live(), 17) << "particles of no owner have no quota";
}

TEST_F(Spawner, ABackgroundSpriteSpawningEveryFrameStaysWithinItsQuota) {
    BkgSpriteMax = 2;
    BkgSpriteEntry& sprite = ScrBkgSprite[2];
    sprite.Effect = PK_EMBER;
    sprite.EffectParam = 12;
    sprite.ScaleX = 4.0f;
    int most = 0;
    for (int frame = 0; frame < 400; ++frame) {
        // Sixteen attempts a frame for 400 frames far exceed the quota of 12, while EffectStep
        // keeps ending particles and freeing places.
        for (int i = 0; i < 16; ++i) SpawnSpriteEffect(2);
        EffectStep();
        most = std::max(most, Live());
    }
    // Equality asks for two things: the quota is never passed, and it is really reached.
    EXPECT_EQ(most, 12);
    for (const auto& p : TheEffects.Particles)
        if (p.Life > 0) EXPECT_EQ(p.Owner, 2) << "the sprite's slot owns them";
}

TEST_F(Spawner, NeighbouringEntriesTurnAndDriftTheOppositeWay) {
    const int odd = SpawnParticle(Spawn(PK_SPARK));
    const int even = SpawnParticle(Spawn(PK_SPARK));
    // The second spawn takes the entry one lower, so the parities differ. The signs below depend
    // on which of the two is odd, hence the hard stop.
    ASSERT_EQ(odd % 2, 1);
    const EffectParticle& a = TheEffects.Particles[static_cast<size_t>(odd)];
    const EffectParticle& b = TheEffects.Particles[static_cast<size_t>(even)];
    EXPECT_LT(a.VX, 0.0f);
    EXPECT_LT(a.RollStep, 0.0f);
    EXPECT_GT(b.VX, 0.0f);
    EXPECT_GT(b.RollStep, 0.0f);
    EXPECT_GT(a.VY, 0.0f) << "a spark rises on both (its VY is not mirrored)";
}

TEST_F(Spawner, KindsStartWithTheirOwnSizeLifeAndLight) {
    struct Case {
        int kind;
        float size;
        float sizeStep;
        int life;
        float ambience;
    };
    // At night the firefly in the list may spawn; by day it would be refused, and the negative
    // result would be used as an index.
    DayPhase = 4;
    const Case cases[] = {
        {PK_SPARKLE, 45.0f, -0.5f, 30, 5.0f}, {PK_SPARK, 12.0f, -0.5f, 30, 5.0f},   {PK_PULSE, 6.0f, 0.4f, 50, 5.0f},
        {PK_DROPLET, 6.0f, -0.2f, 5, 5.0f},   {PK_FIREFLY, 6.0f, 0.0f, 100, 50.0f}, {PK_GLOW, 14.0f, -0.3f, 60, 5.0f},
        {PK_DROP, 0.9f, 0.0f, 70, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        TheEffects = EffectState{};
        const EffectParticle& p = TheEffects.Particles[static_cast<size_t>(SpawnParticle(Spawn(c.kind)))];
        EXPECT_FLOAT_EQ(p.Size, c.size);
        EXPECT_FLOAT_EQ(p.SizeStep, c.sizeStep);
        EXPECT_EQ(p.Life, c.life);
        EXPECT_FLOAT_EQ(p.Ambience, c.ambience);
    }
    TheEffects = EffectState{};
    const EffectParticle& pulse = TheEffects.Particles[static_cast<size_t>(SpawnParticle(Spawn(PK_PULSE)))];
    // The lamp's limit is 3.5 times its starting size of 6.
    EXPECT_FLOAT_EQ(pulse.SizeMax, 21.0f);
    EXPECT_GE(pulse.Delay, 31);
    const EffectParticle& fly = TheEffects.Particles[static_cast<size_t>(SpawnParticle(Spawn(PK_FIREFLY)))];
    EXPECT_FLOAT_EQ(fly.HomeX, 100.0f) << "a firefly's home is the spawn point without its offset";
    EXPECT_FLOAT_EQ(fly.HomeY, -50.0f);
}

TEST_F(Spawner, ACallersTimingReplacesTheKindsOwn) {
    ParticleSpawn s = Spawn(PK_GLOW);
    s.UseTiming = true;
    s.Life = 500;
    s.DelayBase = 10;
    s.DelayRange = 5;
    // The delay is drawn at random, so it is sampled twenty times. It runs from the base plus 1 to
    // the base plus the range, here 11 to 15, and the life of 500 replaces the glow's own 60.
    for (int i = 0; i < 20; ++i) {
        const EffectParticle& p = TheEffects.Particles[static_cast<size_t>(SpawnParticle(s))];
        EXPECT_EQ(p.Life, 500);
        EXPECT_GE(p.Delay, 11);
        EXPECT_LE(p.Delay, 15);
    }
}

TEST_F(Spawner, TheServiceSpawnsACallsCountWithinTheOwnersQuota) {
    IslandEffects effects;
    effects.SpawnEffect(PK_GLOW, 40, 1.0f, 2.0f, 3.0f, "fx_11", 1.0f, 5);
    EXPECT_EQ(Live(), 40);
    // No step runs between the two calls, so all 40 of the first are still alive and fill the
    // quota of the named object.
    effects.SpawnEffect(PK_GLOW, 40, 1.0f, 2.0f, 3.0f, "fx_11", 1.0f, 5);
    EXPECT_EQ(Live(), 40) << "the object's glow is still alive: a second one waits";
    // Without an object there is no owner to count against, so all 20 are added to the 40.
    effects.SpawnEffect(PK_SPARK, 20, 1.0f, 2.0f, 3.0f, nullptr, 1.0f, 0);
    EXPECT_EQ(Live(), 60);
    effects.ClearScreenEffects();
    EXPECT_EQ(Live(), 0) << "a room change ends the particles of the room left";
}

}  // namespace
}  // namespace kelvo::test
