// Particles, lights carried by characters, weather and prints, as the scripts
// start them and the frame draws them. The effects subsystem implements
// EffectService; until it is installed, NullEffects shows nothing.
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
    // The sprinkler's material fades in (true) or out.
    virtual void FadeSprinkler(bool in) = 0;
    // A room change ends the screen effects still running in the old room.
    virtual void ClearScreenEffects() = 0;
    // A footstep of a character that has just left the water: while wet steps
    // are left, it leaves a wet print (and counts one step off) instead of
    // sounding. True when a wet print was made.
    virtual bool WetPrint(int actindex) = 0;
    // A footstep in a walk-effect box whose footprint switch is on.
    virtual void Footprint(int actindex) = 0;

    // Drawn by the frame at their places: effect particles, rain, footprints,
    // wet prints, and the water effects of one character.
    virtual void DrawEffectParticles() = 0;
    virtual void DrawRain() = 0;
    virtual void DrawFootprints() = 0;
    virtual void DrawWetPrints() = 0;
    virtual void DrawWaterEffects(int actindex) = 0;
    // One particle effect of a background sprite (kind not 0) at its place,
    // with the sprite's effect parameter, flag and three further parameters.
    virtual void DrawSpriteEffect(int kind, float x, float y, float z, int param, bool flag, int a, int b, int c) = 0;
};

class NullEffects : public EffectService {
public:
    void SpawnEffect(int, int, float, float, float, const char*, float, int) override {}
    void SetCarryLight(bool) override {}
    void FadeSprinkler(bool) override {}
    void ClearScreenEffects() override {}
    bool WetPrint(int) override { return false; }
    void Footprint(int) override {}
    void DrawEffectParticles() override {}
    void DrawRain() override {}
    void DrawFootprints() override {}
    void DrawWetPrints() override {}
    void DrawWaterEffects(int) override {}
    void DrawSpriteEffect(int, float, float, float, int, bool, int, int, int) override {}
};

}  // namespace kelvo
