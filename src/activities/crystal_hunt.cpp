/*
 * Runs the race for the crystals over the HuntCrystal spots, with the score and level in TheHunt.
 * StartHunt draws the spots, gives each a colour and sends the hero off; HuntUpdate then tests the
 * active spots against the hero or the free camera and counts the catches. The hero's route is not
 * stored as a list: his goal is looked up afresh as the lowest-numbered active red spot, so a
 * caught crystal must be made inactive before he is sent on. EndHunt stops the race, gives the
 * camera back to the hero and moves the level.
 */
#include "activities/crystal_hunt.h"

#include <algorithm>
#include <cstdio>

#include "behaviour/behaviour_hooks.h"
#include "behaviour/actor_run_state.h"
#include "behaviour/object_scripts.h"
#include "behaviour/path_finding.h"
#include "behaviour/walk_requests.h"
#include "camera/character_cameras.h"
#include "core/conversation_state.h"
#include "core/environment.h"
#include "core/logging.h"
#include "core/random.h"
#include "core/run_state.h"
#include "world/speech_slots.h"
#include "world/world_records.h"

namespace kelvo {

namespace {

constexpr int kHeroActor = 1;
constexpr int kSparkleKind = 1;
constexpr float kSparkleRadius = 1.0f;
constexpr int kStartSparkles = 10;
constexpr int kCatchSparkles = 20;
constexpr float kStartSparkleRise = 120.0f;
constexpr float kHeroCatchRise = 120.0f;
constexpr float kUserCatchRise = 80.0f;

int Level(int level) {
    return std::clamp(level, kHuntLevelMin, kHuntLevelMax);
}

int HeroObject() {
    // Gives 0 when the actor table does not reach the hero; ValidObjectNr rejects 0, so callers
    // need only that one test.
    return kHeroActor <= ActorMax && kHeroActor < static_cast<int>(Actor.size()) ? Actor[kHeroActor].Object : 0;
}

bool ValidObjectNr(int objnr) {
    return objnr >= 1 && objnr <= ObjectMax && objnr < static_cast<int>(Object.size());
}

int SpotCount() {
    // Spots are numbered from 1, so the table holds one fewer than its size. An empty table gives
    // -1, and the loops over the spots then do not run.
    return std::min(HuntCrystalMax, static_cast<int>(HuntCrystal.size()) - 1);
}

bool InRoom(const HuntCrystalRecord& spot, int room) {
    // A spot with room 0 counts as being in whichever room is asked about.
    return spot.Room == 0 || spot.Room == room;
}

// Within `reach` of the spot's height, or any height for a spot at 10000.
bool HeightReached(const HuntCrystalRecord& spot, float y, float reach) {
    // With a spot at Y 200 and a reach of 90, heights from 110 to 290 count, both ends included.
    return spot.Y == kHuntAnyHeight || (y >= spot.Y - reach && y <= spot.Y + reach);
}

bool WithinPickup(const HuntCrystalRecord& spot, float x, float z) {
    const float dx = x - spot.X, dz = z - spot.Z;
    // Compares squares, which needs no square root. Height is left out and tested by
    // HeightReached.
    return dx * dx + dz * dz <= HuntPickupRadius * HuntPickupRadius;
}

void Sparkle(const HuntCrystalRecord& spot, int count, float rise, const char* material) {
    SpawnEffect(kSparkleKind, count, spot.X, spot.Y - rise, spot.Z, material, kSparkleRadius, 0);
}

// The first red crystal still in play, 0 when none is.
int HeroGoal() {
    for (int i = 1; i <= SpotCount(); ++i)
        if (HuntCrystal[static_cast<size_t>(i)].Active && !HuntCrystal[static_cast<size_t>(i)].Blue) return i;
    return 0;
}

int GoalRoom(const HuntCrystalRecord& spot, int hero) {
    // A spot in room 0 takes the hero's present room, so that the walk has a definite destination.
    // The hero's object number must be valid here, as it is used as an index unchecked.
    return spot.Room != 0 ? spot.Room : Object[static_cast<size_t>(hero)].Room;
}

// Whether the hero's walk under way ends at his crystal, close enough to catch it.
bool HeroOnHisWay(int goal, int hero) {
    const ActorRecord& actor = Actor[kHeroActor];
    // The actor needs a row in the path table before its length can be read; without one the walk
    // counts as having no steps.
    const int steps = kHeroActor < C_WALKACTORS ? WalkPathMax[kHeroActor] : 0;
    if (actor.WalkStep == 0 || steps < 1) return false;
    const HuntCrystalRecord& spot = HuntCrystal[static_cast<size_t>(goal)];
    const Waypoint& last = WalkPath[kHeroActor][static_cast<size_t>(steps)];
    // Judges the end of the path, not where the hero is now, so a detour on the way does not cause
    // a new walk. Waypoints are numbered from 1, which makes the step count the index of the last
    // one.
    return last.Room == GoalRoom(spot, hero) && WithinPickup(spot, last.X, last.Z);
}

// The hero sets off for the first red crystal still in play.
void HeroToNextCrystal() {
    const int hero = HeroObject();
    if (!ValidObjectNr(hero)) return;
    if (const int i = HeroGoal()) {
        const HuntCrystalRecord& spot = HuntCrystal[static_cast<size_t>(i)];
        const int room = GoalRoom(spot, hero);
        WalkTo(hero, room, spot.X, spot.Y, spot.Z, 0);
        // Kept as his walk, so that whatever restarts a character's walk
        // (the end of a conversation hold) sends him on to it.
        ActorRecord& actor = Actor[kHeroActor];
        actor.WalkToObjectNr = 0;
        actor.WalkToRoom = room;
        actor.WalkToXYZ = {spot.X, spot.Y, spot.Z};
    }
}

void TraceScore(const char* who, int found, int target) {
    char line[kTraceLineSize];
    std::snprintf(line, sizeof line, "HuntUpdate(): %s found %d/%d", who, found, target);
    Trace(line);
}

void EndHunt(bool heroWon) {
    HuntState& hunt = TheHunt;
    // Cleared first: the loop in HuntUpdate tests this flag and stops, so the other side cannot
    // win as well in the same pass.
    hunt.HuntActive = false;
    Trace(heroWon ? "HuntUpdate(): Kelvo wins" : "HuntUpdate(): the user wins");
    const int hero = HeroObject();
    if (ValidObjectNr(hero)) {
        ObjectRecord& object = Object[static_cast<size_t>(hero)];
        // Lifts the freeze set by StartHunt before the closing script is started.
        object.Frozen = object.Frozen2 = false;
    }
    FollowActor = kHeroActor;
    FollowObject = hero;
    CamMode = 0;
    if (BehaviourHooks.FollowReset) BehaviourHooks.FollowReset();
    if (ValidObjectNr(hero)) StartObjectScript(hero, heroWon ? kHeroWinsScript : kUserWinsScript, 0);
    // A win of the hero at level 3 leads to 2, a win of the user to 4, and the ends stay at 1 and
    // 5. This only stores the level; StartHunt takes its own as an argument.
    hunt.HuntLevel = Level(hunt.HuntLevel + (heroWon ? -1 : 1));
}

}  // namespace

int HeroTargetAt(int level) {
    // At level 3 the hero gets 10 / 2 - 2 = 3 crystals, which leaves 7 for the user.
    return kHuntCrystals / 2 - (Level(level) - 1);
}

int UserTargetAt(int level) {
    return kHuntCrystals - HeroTargetAt(level);
}

namespace activities {

void InitHunt() {
    TheHunt = HuntState{};
    for (int i = 1; i <= SpotCount(); ++i) {
        HuntCrystal[static_cast<size_t>(i)].Active = false;
        HuntCrystal[static_cast<size_t>(i)].Blue = false;
    }
    Trace("Finished!");
}

void StartHunt(int level) {
    const int spots = SpotCount();
    // Returns before anything is changed, so a hunt state from earlier stays as it was.
    if (spots < 1) return;
    HuntState& hunt = TheHunt;
    EmptyTextSlot(0);
    hunt.HuntLevel = Level(level);
    hunt.HeroTarget = HeroTargetAt(level);
    hunt.UserTarget = UserTargetAt(level);
    for (int i = 1; i <= spots; ++i) {
        HuntCrystal[static_cast<size_t>(i)].Active = false;
        HuntCrystal[static_cast<size_t>(i)].Blue = false;
    }
    // Ten draws among the spots still empty, so that no draw is lost on a
    // spot already taken: the hunt always has its ten crystals.
    const int placed = std::min(kHuntCrystals, spots);
    for (int n = 0; n < placed; ++n) {
        // The draw is a position among the spots still empty, of which spots - n remain. With 2
        // and 5 taken, a draw of 4 counts past 1, 3 and 4 and lands on 6.
        int pick = Rnd(spots - n);
        int i = 0;
        while (pick > 0)
            if (!HuntCrystal[static_cast<size_t>(++i)].Active) --pick;
        HuntCrystalRecord& spot = HuntCrystal[static_cast<size_t>(i)];
        spot.Active = true;
        // At level 2 the user's target is 6, so draws 0 to 5 turn blue and 6 to 9 red. This uses
        // the target before it is cut down to the number placed.
        spot.Blue = n < hunt.UserTarget;
    }
    // A world with fewer than ten spots asks each side for what it was given.
    hunt.UserTarget = std::min(hunt.UserTarget, placed);
    // Needs the user's target already cut down. Six spots at level 1 give the user 5 and the hero
    // 1; four give 4 and 0, and then only the user can finish the hunt.
    hunt.HeroTarget = std::min(hunt.HeroTarget, placed - hunt.UserTarget);
    for (int i = 1; i <= spots; ++i) {
        const HuntCrystalRecord& spot = HuntCrystal[static_cast<size_t>(i)];
        if (spot.Active) Sparkle(spot, kStartSparkles, kStartSparkleRise, "fx_04");
    }
    hunt.HeroFound = hunt.UserFound = 0;
    hunt.HuntActive = true;
    char line[kTraceLineSize];
    std::snprintf(line, sizeof line, "StartHunt(): level %d, Kelvo %d, the user %d crystals", hunt.HuntLevel,
                  hunt.HeroTarget, hunt.UserTarget);
    Trace(line);
    if (const int hero = HeroObject(); ValidObjectNr(hero)) {
        // EndHunt clears both flags again.
        Object[static_cast<size_t>(hero)].Frozen = Object[static_cast<size_t>(hero)].Frozen2 = true;
        HeroToNextCrystal();
    }
    // Ends a conversation hold left over from before the hunt.
    ConvHold = false;
    LookAt = false;
    HoldTimer = 0;
}

void HuntUpdate() {
    HuntState& hunt = TheHunt;
    if (!hunt.HuntActive) return;
    const int hero = HeroObject();
    const bool heroHere = ValidObjectNr(hero);
    // Without a valid hero this stays null and red crystals are skipped, while the user can still
    // catch the blue ones.
    const ActorRecord* heroActor = heroHere ? &Actor[kHeroActor] : nullptr;
    const int heroRoom = heroHere ? Object[static_cast<size_t>(hero)].Room : 0;

    for (int i = 1; i <= SpotCount() && hunt.HuntActive; ++i) {
        HuntCrystalRecord& spot = HuntCrystal[static_cast<size_t>(i)];
        if (!spot.Active) continue;
        if (!spot.Blue) {
            // Each active red crystal is tested, not just his present goal, so one he passes on
            // the way counts too.
            if (!heroActor || !InRoom(spot, heroRoom) || !HeightReached(spot, heroActor->Y, heroActor->Height) ||
                !WithinPickup(spot, heroActor->X, heroActor->Z))
                continue;
            // Must come before HeroToNextCrystal, which would otherwise pick this same crystal
            // again.
            spot.Active = false;
            Sparkle(spot, kCatchSparkles, kHeroCatchRise, "fx_07");
            TraceScore("Kelvo", ++hunt.HeroFound, hunt.HeroTarget);
            if (hunt.HeroFound < hunt.HeroTarget)
                HeroToNextCrystal();
            else
                EndHunt(true);
        } else {
            // Only the free camera, flown by the user, catches the user's crystals.
            const CameraSetup& eye = FreeCamera;
            // The camera is matched against CurrentRoom and has a fixed vertical reach, where the
            // hero uses his object's room and his own height.
            if (CamMode != 1 || !InRoom(spot, CurrentRoom) || !HeightReached(spot, eye.CamY, kHuntCameraReach) ||
                !WithinPickup(spot, eye.CamX, eye.CamZ))
                continue;
            spot.Active = false;
            Sparkle(spot, kCatchSparkles, kUserCatchRise, "fx_07");
            TraceScore("the user", ++hunt.UserFound, hunt.UserTarget);
            if (hunt.UserFound >= hunt.UserTarget) EndHunt(false);
        }
    }
    // Whatever stopped his walk or sent him elsewhere (a room load restarting
    // his own script, a scene taking him over), the hero sets off again.
    if (const int goal = HeroGoal(); hunt.HuntActive && heroHere && goal != 0 && !HeroOnHisWay(goal, hero))
        HeroToNextCrystal();
}

}  // namespace activities
}  // namespace kelvo
