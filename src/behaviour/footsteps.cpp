#include "behaviour/footsteps.h"

#include <algorithm>

#include "behaviour/actor_movement_walk_effect.h"
#include "core/config.h"
#include "core/environment.h"
#include "core/random.h"
#include "core/run_state.h"
#include "platform/sound_state.h"
#include "world/room_sounds.h"
#include "world/world_records.h"

namespace kelvo {

namespace {

constexpr int kFootprintSwitch = 3;  // `Effect3` of a walk-effect box

bool ValidActor(int actindex) {
    return actindex >= 1 && actindex <= ActorMax && actindex < static_cast<int>(Actor.size());
}

bool InRoomOnScreen(const ActorRecord& actor) {
    return actor.Object >= 1 && actor.Object < static_cast<int>(Object.size()) &&
           Object[static_cast<size_t>(actor.Object)].Room == CurrentRoom;
}

// A character without foot frames (both 0: a drone on treads, a critter)
// makes no steps of its own.
bool OnFootFrame(const ActorRecord& actor) {
    if (actor.FootFrame1 == 0 && actor.FootFrame2 == 0) return false;
    const int frame = actor.ShownFrame;
    return frame == actor.FootFrame1 || frame == actor.FootFrame1 + kFootFrameRepeat || frame == actor.FootFrame2 ||
           frame == actor.FootFrame2 + kFootFrameRepeat;
}

// Squared distance (x, y and z) from the followed character; 0 without one.
float DistanceToFollowed(const ActorRecord& actor) {
    if (!ValidActor(FollowActor)) return 0.0f;
    const ActorRecord& followed = Actor[static_cast<size_t>(FollowActor)];
    const float dx = actor.X - followed.X, dy = actor.Y - followed.Y, dz = actor.Z - followed.Z;
    return dx * dx + dy * dy + dz * dz;
}

// One of the run's alternatives, never the one chosen for the step before.
int ChooseAlternative(const MaterialRun& run) {
    if (run.Count < 2) return 0;
    int i = Rnd(run.Count) - 1;
    if (i == TheSound.LastFootstep) i = (i + 1) % run.Count;
    TheSound.LastFootstep = i;
    return i;
}

void SoundStep(const ActorRecord& actor) {
    if (!Config.Sfx) return;
    const MaterialRun* run = FootstepRun(actor.FloorMaterial);
    if (!run) return;
    const int entry = run->First + ChooseAlternative(*run);
    const int slot = entry >= 1 && entry < static_cast<int>(TheSound.RoomSounds.size())
                         ? TheSound.RoomSounds[static_cast<size_t>(entry)]
                         : 0;
    const SoundPoint feet{actor.X, actor.Y, actor.Z};
    PlaySFXBuffer(slot, FootstepVolume(DistanceToFollowed(actor)), &feet);
}

}  // namespace

int FootstepVolume(float d2) {
    // The fade is the whole part of d2 / 5000, so 707 units away (d2 just
    // above 500 000) is silent; clamped first so a far actor cannot overflow.
    const float clamped = std::clamp(d2, 0.0f, 100.0f * kFootstepFadeDivisor + 1.0f);
    const int fade = std::min(static_cast<int>(clamped) / kFootstepFadeDivisor, 100);
    return 100 - fade;
}

void PlayFootstep(int actindex, bool force) {
    if (!ValidActor(actindex)) return;
    const ActorRecord& actor = Actor[static_cast<size_t>(actindex)];
    if (!InRoomOnScreen(actor)) return;
    if (!force && !OnFootFrame(actor)) return;
    // Fresh from the water the feet leave wet prints, and those make no sound.
    if (!WetPrint(actindex)) SoundStep(actor);
    const WalkEffectRecord* box = WalkEffectUnder(actindex);
    if (box && box->Effect[kFootprintSwitch]) Footprint(actindex);
}

}  // namespace kelvo
