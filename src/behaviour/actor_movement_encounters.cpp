/*
 * Pairs up walking actors that meet and gives short lines to actors that block each other. Within
 * one step the movement probe may call for a blocked line first; once the new position is set, it
 * looks for a partner near it. The partner and cooldown fields in both actor records keep a pair
 * from being matched again at once.
 */
#include "behaviour/actor_movement_encounters.h"

#include <cmath>

#include "behaviour/actor_movement.h"
#include "behaviour/walk_requests.h"
#include "camera/camera_triggers.h"
#include "core/environment.h"
#include "core/random.h"
#include "core/run_state.h"
#include "world/speech_slots.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

constexpr int kTalkingToUserVar = 7;  // game variable: the main character faces the camera
constexpr int kPetActor = 2;

bool ValidObject(int objnr) {
    return objnr >= 1 && objnr <= ObjectMax && objnr < static_cast<int>(Object.size());
}

bool Talker(int actindex) {
    return actindex == 1 || actindex == 4 || actindex == 5;
}

bool MayMeet(const ActorRecord& actor) {
    return actor.MeetPartner == 0 && actor.MeetCooldown == 0;
}

// Turns only `own`, so a pair needs two calls with the arguments swapped. A partner straight along
// +X gives atan2 = 0 and so a target of half of kHalfTurn.
void FaceEachOther(ActorRecord& own, const ActorRecord& other) {
    own.FaceTarget = std::atan2(other.Z - own.Z, other.X - own.X) + kHalfTurn / 2.0f;
    own.FaceStart = own.Heading;
    own.FaceTurning = true;
}

struct Exchange {
    const char* first;
    const char* reply;  // nullptr: no answer
};
constexpr Exchange kExchanges[5] = {{"Hello", "Hi"},
                                    {"Excuse me...", nullptr},
                                    {"Coming through!", nullptr},
                                    {"Excuse me", "Sure"},
                                    {"Pardon me", nullptr}};
constexpr const char* kPetNoises[5] = {"Gruff!", "Mrrrrr", "Mowk!", "Grrrrr...", "Woof"};

}  // namespace

void TryEncounter(int actindex, float nx, float nz) {
    ActorRecord& actor = Actor[actindex];
    if (!MayMeet(actor) || !ValidObject(actor.Object) || Object[actor.Object].ScriptState != 0) return;
    if (actindex == 1 && HuntRunning()) return;
    for (int b = 1; b <= ActorMax && b < static_cast<int>(Actor.size()); ++b) {
        if (b == actindex) continue;
        ActorRecord& other = Actor[b];
        if (!ValidObject(other.Object) || !Object[other.Object].Active) continue;
        if (!HeightOK(actor.Y, actor.Height, Object[other.Object].WalkY) || !MayMeet(other)) continue;
        const float dx = other.X - nx;
        const float dz = other.Z - nz;
        if (dx * dx + dz * dz > kEncounterRange * kEncounterRange) continue;
        // Only the first actor in range is considered.
        if (!other.Roaming || Object[other.Object].ScriptState != 0) return;
        // Comes before the walks are stopped: when no activity starts, neither actor gets a
        // partner or a cooldown here, and a later step may try again.
        if (StartEncounter(actindex, b) == 0) return;
        StopWalk(actindex);
        StopWalk(b);
        actor.MeetPartner = b;
        other.MeetPartner = actindex;
        // Rnd(8) yields 1 to 8, so each actor draws its own wait of 3 to 10 units, which is 5400
        // to 18000 frames.
        actor.MeetCooldown = (Rnd(8) + 2) * kEncounterCooldownUnit;
        other.MeetCooldown = (Rnd(8) + 2) * kEncounterCooldownUnit;
        FaceEachOther(actor, other);
        FaceEachOther(other, actor);
        if (GameVarMax >= kTalkingToUserVar && kTalkingToUserVar < static_cast<int>(GameVar.size()))
            GameVar[kTalkingToUserVar].Value = 0;
        return;
    }
}

void SayBlockedLine(int a, int b) {
    if (ActorSpeaking(a) || ActorSpeaking(b)) return;
    const int objA = Actor[a].Object;
    const int objB = Actor[b].Object;
    if (!ValidObject(objA) || !ValidObject(objB) || Object[objA].Frozen || Object[objB].Frozen) return;
    if (Rnd(100) > 50) return;
    // Two talkers use an exchange; failing that, the pet makes a noise if it is one of the two. A
    // pair such as 1 and 3 stays silent.
    if (Talker(a) && Talker(b)) {
        const Exchange& e = kExchanges[Rnd(5) - 1];
        SayText(objA, e.first);
        if (e.reply) SayText(objB, e.reply);
    } else if (a == kPetActor || b == kPetActor) {
        const int pet = a == kPetActor ? objA : objB;
        SayText(pet, kPetNoises[Rnd(5) - 1]);
    }
}

}  // namespace kelvo
