#include "behaviour/actor_movement_walk_effect.h"

#include <cstddef>

#include "camera/character_cameras.h"
#include "core/environment.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

constexpr int kEffectOn = 1;  // the switch that makes a walk-effect box count for actors inside it

}  // namespace

const WalkEffectRecord* WalkEffectUnder(int actindex) {
    if (actindex < 0 || static_cast<std::size_t>(actindex) >= WalkArea.size()) return nullptr;
    const int w = WalkArea[static_cast<std::size_t>(actindex)];
    if (w < 1 || w > WalkEffectMax || w >= static_cast<int>(WalkEffect.size())) return nullptr;
    return &WalkEffect[static_cast<std::size_t>(w)];
}

bool InWalkEffectBeat(int actindex) {
    const WalkEffectRecord* effect = WalkEffectUnder(actindex);
    // y grows downwards: a height at or below Y means the feet are at or
    // under the box's surface.
    return effect && effect->Effect[kEffectOn] && effect->EffectHeight <= Actor[actindex].Y;
}

bool CountWalkEffect(int actindex) {
    ActorRecord& actor = Actor[actindex];
    if (actor.WalkStep == 0) return false;
    if (++actor.WalkEffectCount <= kWalkEffectInterval) return false;
    actor.WalkEffectCount = 0;
    if (InWalkEffectBeat(actindex)) FootstepSound(actindex, true);
    return true;
}

}  // namespace kelvo
