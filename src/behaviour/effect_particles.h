// The particles' motion, once per frame that had a logic tick: drift, growth
// and shrinking, falling drops that splash on the floor, the light that
// follows a glowing particle, and the fireflies' wandering around their home.
#pragma once

namespace kelvo {

// The engine light that follows glowing particles.
inline constexpr int kParticleLightSlot = 8;

void EffectStep();

}  // namespace kelvo
