// The island's effects service: particles from the scenes and the hunt, the
// carried light, footprints and wet prints, kept in `TheEffects` for the
// overlay to draw. InstallEffects puts it in the environment at start-up.
#pragma once
#include "core/effect_service.h"

namespace kelvo {

class IslandEffects : public EffectService {
public:
    void SpawnEffect(int kind, int count, float x, float y, float z, const char* material, float radius,
                     int owner) override;
    void SetCarryLight(bool on) override;
    void ClearScreenEffects() override;
    bool WetPrint(int actindex) override;
    void Footprint(int actindex) override;
};

// A background sprite with an effect kind keeps its particles coming: one
// particle a call, at most `EffectParam` of them alive (the sprite's slot is
// their owner); with `EffectFlag` set each lives `EffectA` ticks and starts
// after `EffectB` + Rnd(`EffectC`) ticks.
void SpawnSpriteEffect(int k);

// The effects service into the environment, and the sprites' effects into
// the room's hooks.
void InstallEffects();

// The material a kind of particle takes when its caller names none.
const char* DefaultParticleMaterial(int kind);
// The engine's number for a material name (0 without an engine).
int EffectMaterialNumber(const char* name);

}  // namespace kelvo
