// Particles, the light a character carries and prints, as the scripts, the
// hunt and the footsteps start them. The island's effects
// (behaviour/island_effects.h) implement EffectService; until they are
// installed, NullEffects keeps nothing. The overlay draws what they keep.
#pragma once

namespace kelvo {

class EffectService {
public:
    virtual ~EffectService() = default;
    // `count` particles of `kind` at (x, y, z) with the material (nullptr: the
    // kind's own), spread over `radius`, following `owner` (0 = none).
    virtual void SpawnEffect(int kind, int count, float x, float y, float z, const char* material, float radius,
                             int owner) = 0;
    // The followed character's carried light on or off.
    virtual void SetCarryLight(bool on) = 0;
    // A room change ends the screen effects still running in the old room.
    virtual void ClearScreenEffects() = 0;
    // A footstep of a character that has just left the water: while wet steps
    // are left, it leaves a wet print (and counts one step off) instead of
    // sounding. True when a wet print was made.
    virtual bool WetPrint(int actindex) = 0;
    // A footstep in a walk-effect box whose footprint switch is on.
    virtual void Footprint(int actindex) = 0;
};

class NullEffects : public EffectService {
public:
    void SpawnEffect(int, int, float, float, float, const char*, float, int) override {}
    void SetCarryLight(bool) override {}
    void ClearScreenEffects() override {}
    bool WetPrint(int) override { return false; }
    void Footprint(int) override {}
};

}  // namespace kelvo
