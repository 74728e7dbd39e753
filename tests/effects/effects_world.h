// A small fresh world for the effects: a room, characters with objects, a
// walk-effect box of water, and the engine's calls the effects make recorded
// or answered by the test.
#pragma once
#include <gtest/gtest.h>

#include "behaviour/effect_state.h"
#include "camera/character_cameras.h"
#include "core/run_state.h"
#include "fresh_state.h"
#include "platform/engine_binding.h"
#include "world/day_clock.h"
#include "world/world_records.h"

namespace kelvo::test {

class EffectsWorld : public ::testing::Test {
protected:
    void SetUp() override {
        StartFresh();
        saved = Engine;
        Engine = EngineTable{};
        CurrentRoom = 1;
        Room.resize(3);
        RoomMax = 2;
        for (int a = 1; a <= 3; ++a) AddCharacter();
        LogicTicks = 1;
    }
    void TearDown() override {
        Engine = saved;
        StartFresh();
    }

    // Character a with its object in room 1 at the origin, effect size 1.
    void AddCharacter() {
        Object.push_back({});
        ObjectMax = static_cast<int>(Object.size()) - 1;
        Object.back().Room = 1;
        Object.back().Active = true;
        Object.back().EffectSize = 1.0f;
        Actor.push_back({});
        ActorMax = static_cast<int>(Actor.size()) - 1;
        Actor.back().Object = ObjectMax;
        Object.back().Actor = ActorMax;
        WalkArea.resize(static_cast<size_t>(ActorMax) + 1);
    }

    // A water box with its surface at y = 0 (y points down: a character at
    // y 10 wades), drifting the water by (0.5, 0.25) a frame.
    int AddWater(bool splash = true) {
        WalkEffectRecord box;
        box.Room = 1;
        box.Effect[1] = true;
        box.Effect[2] = true;
        box.Splash = splash;
        box.EffectHeight = 0.0f;
        box.Level = 0.0f;
        box.SizeA = 0.5f;
        box.SizeB = 0.25f;
        WalkEffect.push_back(box);
        WalkEffectMax = static_cast<int>(WalkEffect.size()) - 1;
        return WalkEffectMax;
    }

    EngineTable saved;
};

}  // namespace kelvo::test
