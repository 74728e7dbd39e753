/*
 * Keeps the present actors walking between randomly drawn objects and measures how each walk goes.
 * Begin has to run first, since it sizes the tallies and gathers the targets that later passes
 * draw from. AfterPass then judges a walk under way and, if the actor's WalkStep is 0, tries to
 * start another in the same pass; the actor's tally carries the progress marks from one pass to
 * the next. CheckAreas separately measures positions against the area boxes, and Healthy sums up
 * what both have written into the tallies.
 */
#include "sim_wander.h"

#include <algorithm>
#include <cmath>

#include "behaviour/actor_movement_encounters.h"
#include "behaviour/object_scripts.h"
#include "behaviour/path_finding.h"
#include "behaviour/walk_requests.h"
#include "session/main_loop.h"
#include "world/area_graph.h"
#include "world/room_hooks.h"
#include "world/world_records.h"
#include "behaviour/actor_run_state.h"

namespace kelvo::sim {
namespace {

constexpr float kAnyHeight = 10000.0f;
constexpr float kAreaHeightRange = 200.0f;  // the area look-up's height range
constexpr float kProgressStep = 1.0f;       // closer to the segment end by this much counts as progress
// Keeps the characters from meeting: an encounter hands them activity scripts,
// and in the soak only the runner sends them anywhere.
constexpr int kNoMeeting = kEncounterCooldownUnit * 10;

// Object numbers start at 1 and are bounded by the table's size as well as ObjectMax, because
// callers index Object directly after this test.
bool ValidObject(int objnr) {
    return objnr >= 1 && objnr <= ObjectMax && objnr < static_cast<int>(Object.size());
}

// Gives 0 for an actor without a valid object, which then fails the lower room bound in Present.
int RoomOf(int actindex) {
    const int objnr = Actor[actindex].Object;
    return ValidObject(objnr) ? Object[objnr].Room : 0;
}

bool Present(int actindex) {
    const int objnr = Actor[actindex].Object;
    return ValidObject(objnr) && Object[objnr].Active && RoomOf(actindex) >= 1 && RoomOf(actindex) <= RoomMax &&
           RoomOf(actindex) <= C_ROOMTABLES;
}

// Where the walk is heading now: the end of the segment after the waypoint reached.
float DistanceToNextWaypoint(int actindex) {
    // On the last step there is no further waypoint, so the target stays the last one: with 5
    // waypoints, WalkStep 3 measures to waypoint 4 and WalkStep 5 still to 5. The clamp keeps the
    // index inside the path table even when the path is empty. Height is left out.
    const ActorRecord& actor = Actor[actindex];
    const int next = std::min(actor.WalkStep + 1, WalkPathMax[actindex]);
    const Waypoint& to = WalkPath[actindex][std::clamp(next, 1, C_WALKPATHMAX)];
    return std::hypot(actor.X - to.X, actor.Z - to.Z);
}

void IgnoreActivityRequest(int) {}

constexpr float kFarOff = 1.0e9f;

// Projects the point onto the segment and clamps the share t to its ends. For a segment
// (0,0)-(10,0), the point (5,3) gives t = 0.5 and distance 3, while (14,3) is clamped to t = 1 and
// gives 5. A segment of no length is measured as the point a.
float DistanceToSegment(float px, float pz, float ax, float az, float bx, float bz) {
    const float dx = bx - ax, dz = bz - az;
    const float length2 = dx * dx + dz * dz;
    const float t = length2 > 0.0f ? std::clamp(((px - ax) * dx + (pz - az) * dz) / length2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - (ax + t * dx), pz - (az + t * dz));
}

}  // namespace

float DistanceOffAreas(int room, float x, float y, float z) {
    float nearest = kFarOff;
    // An unusable room gives the same large value as a room with no box at this height.
    if (room < 1 || room > C_ROOMTABLES) return nearest;
    for (int n = 1; n <= AreaBoxMax[room] && n <= C_SCRBOXMAX; ++n) {
        const AreaBoxRecord& box = AreaBox[Area[room][n].Box];
        // A box on another floor counts neither as inside nor as near: with a height of 0, y = 200
        // is still considered and y = 250 is not.
        if (box.Height != kAnyHeight && std::fabs(box.Height - y) > kAreaHeightRange) continue;
        if (PointInQuad(box.Quad, x, z)) return 0.0f;
        // The sides of a quad in grid order: c0-c1, c1-c3, c3-c2, c2-c0.
        static constexpr int kRing[5] = {0, 1, 3, 2, 0};
        for (int s = 0; s < 4; ++s) {
            // Quad holds x and z in turn, so corner c sits at 2c and 2c + 1; side s = 1 joins
            // corners 1 and 3, read from elements 2, 3 and 6, 7.
            const float ax = box.Quad[2 * kRing[s]], az = box.Quad[2 * kRing[s] + 1];
            const float bx = box.Quad[2 * kRing[s + 1]], bz = box.Quad[2 * kRing[s + 1] + 1];
            nearest = std::min(nearest, DistanceToSegment(x, z, ax, az, bx, bz));
        }
    }
    return nearest;
}

void Wanderer::Begin() {
    ClearObjectScripts();
    RoomHooks.StartObjectScript = nullptr;
    RoomHooks.NextActivity = nullptr;
    RequestNextActivity = IgnoreActivityRequest;
    tallies_.assign(static_cast<size_t>(ActorMax) + 1, WanderTally{});
    targets_.clear();
    // Objects that belong to an actor are left out, as are those in rooms without area boxes.
    // Active is not tested here because it can change later; StartWalk tests it at each pick.
    for (int o = 1; ValidObject(o); ++o) {
        const int room = Object[o].Room;
        if (Object[o].Actor == 0 && room >= 1 && room <= C_ROOMTABLES && AreaBoxMax[room] > 0) targets_.push_back(o);
    }
}

void Wanderer::StartWalk(int actindex, long long tick) {
    WanderTally& tally = tallies_[actindex];
    ActorRecord& actor = Actor[actindex];
    for (int pick = 0; pick < kPicksPerPass && !targets_.empty(); ++pick) {
        // Relies on Rnd(n) giving 1 to n, which the subtraction turns into an index from 0.
        const int target = targets_[static_cast<size_t>(Rnd(static_cast<int>(targets_.size())) - 1)];
        // An inactive target uses up one of the picks, but is not counted as noPath.
        if (!Object[target].Active) continue;
        WalkToObject(actor.Object, target);
        // WalkToObject's outcome is read from WalkStep: still 0 means that no walk began.
        if (actor.WalkStep == 0) {
            ++tally.noPath;
            continue;
        }
        ++tally.walksStarted;
        tally.walking = true;
        tally.target = target;
        // Starting marks for WatchWalk. Without a fresh progressTick the new walk would inherit
        // the time the last one spent stuck.
        tally.lastStep = actor.WalkStep;
        tally.bestDistance = DistanceToNextWaypoint(actindex);
        tally.progressTick = tick;
        return;
    }
}

void Wanderer::WatchWalk(int actindex, long long tick) {
    WanderTally& tally = tallies_[actindex];
    const ActorRecord& actor = Actor[actindex];
    if (actor.WalkStep == 0) {
        // The walk's end clears the waypoint count; a walk stopped early keeps it.
        if (WalkPathMax[actindex] == 0)
            ++tally.walksCompleted;
        else
            ++tally.walksInterrupted;
        tally.walking = false;
        return;
    }
    const float distance = DistanceToNextWaypoint(actindex);
    // bestDistance moves only on real progress, so slow creeping adds up: from a best of 50, 49.5
    // does not count but 48.9 does. A new waypoint counts even if its segment end is farther away.
    if (actor.WalkStep != tally.lastStep || distance < tally.bestDistance - kProgressStep) {
        tally.lastStep = actor.WalkStep;
        tally.bestDistance = distance;
        tally.progressTick = tick;
        return;
    }
    const long long stuck = tick - tally.progressTick;
    // Recorded before the limit is tested, so stalls that the walker recovers from show up too.
    tally.longestStuckTicks = std::max(tally.longestStuckTicks, stuck);
    if (stuck < kGiveUpTicks) return;
    StopWalk(actindex);
    ++tally.walksGivenUp;
    tally.walking = false;
}

void Wanderer::AfterPass(long long tick) {
    for (int a = 1; a <= ActorMax && a < static_cast<int>(tallies_.size()) && a < C_WALKACTORS; ++a) {
        // Refilled on every pass, before the presence test, so that it does not run down, even for
        // absent actors.
        Actor[a].MeetCooldown = kNoMeeting;
        if (!Present(a)) continue;
        // Watching comes first so that an ended walk is counted before StartWalk overwrites its
        // marks.
        if (tallies_[a].walking) WatchWalk(a, tick);
        if (Actor[a].WalkStep == 0) StartWalk(a, tick);
    }
}

std::vector<std::string> Wanderer::CheckAreas() {
    std::vector<std::string> found;
    for (int a = 1; a <= ActorMax && a < static_cast<int>(tallies_.size()); ++a) {
        if (!Present(a)) continue;
        const ActorRecord& actor = Actor[a];
        const float off = DistanceOffAreas(RoomOf(a), actor.X, actor.Y, actor.Z);
        if (off == 0.0f) continue;
        WanderTally& tally = tallies_[a];
        // Noted before the slack is applied: a walker 45 off raises farthestOff without a
        // violation, while a standing actor 45 off counts as one.
        tally.farthestOff = std::max(tally.farthestOff, std::min(off, kFarOff));
        const bool walking = actor.WalkStep != 0;
        if (walking && off <= kWalkingSlack) continue;
        ++tally.areaViolations;
        char text[200];
        std::snprintf(text, sizeof text, "actor %d %s %.1f off every walkable area of room %d at (%.1f,%.1f,%.1f)", a,
                      walking ? "walks" : "stands", off, RoomOf(a), actor.X, actor.Y, actor.Z);
        found.push_back(text);
    }
    return found;
}

bool Wanderer::Healthy() const {
    // Walks interrupted and picks without a path do not fail the run.
    for (const WanderTally& tally : tallies_)
        if (tally.walksGivenUp > 0 || tally.areaViolations > 0) return false;
    return true;
}

}  // namespace kelvo::sim
