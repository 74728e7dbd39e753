/*
 * Moves, turns and animates the characters once per frame. UpdateActors visits each actor: it
 * steps the standing animation, turns the actor on the spot or gives its walk one step, then
 * carries its object and boxes along. A walk step steers the heading, moves along it, takes the
 * floor height and goes on to the next waypoint when the segment is done. WalkStep is the shared
 * state: 0 means standing, otherwise it is the waypoint the segment starts from, and reaching
 * WalkPathMax ends the walk. Walking scales with FrameFactor, while turns on the spot and
 * animation depend on LogicTicks.
 */
#include "behaviour/actor_movement.h"

#include <cmath>

#include "behaviour/actor_movement_boxes.h"
#include "behaviour/actor_movement_doors.h"
#include "behaviour/actor_movement_probe.h"
#include "behaviour/actor_movement_stuck.h"
#include "behaviour/actor_movement_walk_effect.h"
#include "behaviour/water_marks.h"
#include "behaviour/behaviour.h"
#include "behaviour/object_scripts.h"
#include "behaviour/path_finding.h"
#include "behaviour/scene_actions.h"
#include "core/environment.h"
#include "core/run_state.h"
#include "platform/engine_binding.h"
#include "world/anim_playback.h"
#include "world/area_graph.h"
#include "world/speech_slots.h"
#include "world/world_records.h"
#include "behaviour/actor_run_state.h"

namespace kelvo {
namespace {

constexpr float kTurnDivisor = 10.0f;
constexpr float kTurnShare = 0.2f;                 // TurnToFace closes this share of the gap per call
constexpr float kTurnDoneFromStart = 0.07853982f;  // pi / 40
constexpr float kTurnDoneGap = 0.03926991f;        // pi / 80
constexpr float kArrivalTolerance = 3.0f;          // times Speed
constexpr float kObjectAhead = 1.5f;               // times Radius: where the actor's object stands

bool ValidObject(int objnr) {
    return objnr >= 1 && objnr <= ObjectMax && objnr < static_cast<int>(Object.size());
}

// Actors numbered C_WALKACTORS and above have no row in the walk path tables, so this is asked
// before those are indexed.
bool HasWalkPath(int actindex) {
    return actindex >= 0 && actindex < C_WALKACTORS;
}

// Two characters roll on treads whose texture runs only while they walk.
void StopTreads(int actindex) {
    const char* material = actindex == 3 ? "drone_03" : actindex == 18 ? "brun_06" : nullptr;
    if (!material || !Engine.QX_GetMatNum || !Engine.QX_SetMatProperty) return;
    QX_SetMatProperty(QX_GetMatNum(material), "scroll 0 0");
}

// Takes off one turn at most, so the input must stay below two full turns; a negative heading
// passes through unchanged.
float KeepInTurn(float heading) {
    return heading > kFullTurn ? heading - kFullTurn : heading;
}

// Turns the heading towards the segment end (walk step 3).
void SteerTowards(ActorRecord& actor, float want, float dx, float dz, float step) {
    // On the first segment the heading is set at once, without easing, so a walk sets out straight
    // towards its waypoint.
    if (actor.WalkStep == 1) {
        actor.Heading = KeepInTurn(want);
        return;
    }
    const float w = KeepInTurn(want);
    const float diff = w - actor.Heading;
    float divisor = TurnDivisor(actor.TurnFactor, FrameFactor);
    if (0.5f * dz + dx <= step) divisor *= 0.5f;
    // Within half a turn the plain difference is the short way round. The other two cases cross
    // the 0/2 pi seam: heading 6.0 and target 0.2 leave a gap of 0.283 + 0.2 = 0.483, so a divisor
    // of 10 turns the heading on to 6.048 instead of back.
    if (std::fabs(diff) <= kHalfTurn) {
        actor.Heading += diff / divisor;
    } else if (w <= kHalfTurn) {
        actor.Heading += ((kFullTurn - actor.Heading) + w) / divisor;
        if (actor.Heading > kFullTurn) actor.Heading = 0.0f;
    } else {
        actor.Heading -= ((kFullTurn - w) + actor.Heading) / divisor;
        if (actor.Heading < 0.0f) actor.Heading = kFullTurn;
    }
    actor.Heading = KeepInTurn(actor.Heading);
}

// An actor pushed round another one can be carried past its waypoint without
// ever coming within the arrival tolerance; turning back to it would make two
// actors that share a portal circle each other. Past the end counts as reached.
bool PassedSegmentEnd(const ActorRecord& actor) {
    // The sign of a dot product tells the side of the end point. On a segment from (0, 0) to (100,
    // 0), an actor at (103, 8) gives 3 * 100 + 8 * 0 = 300, so it is past. A segment of no length
    // gives 0 and is left to the arrival tolerance.
    const float ax = actor.SegmentTo[0] - actor.SegmentFrom[0];
    const float az = actor.SegmentTo[2] - actor.SegmentFrom[2];
    return (actor.X - actor.SegmentTo[0]) * ax + (actor.Z - actor.SegmentTo[2]) * az > 0.0f;
}

// Floor and area under the new position (walk step 6): the turn slowness of
// the area, and the last valid position unless the floor is blocked.
void NoteFloorAndArea(int actindex) {
    ActorRecord& actor = Actor[actindex];
    const int room = Object[actor.Object].Room;
    int floorId = 0;
    // The floor is asked for in the loaded room alone; elsewhere floorId stays 0 and the position
    // counts as not blocked.
    if (room == CurrentRoom && Engine.QX_GetFloor) {
        QX_GetFloor(0, actor.X, actor.Y - actor.Height, actor.Z);
        floorId = QX_GetMatID(QX_GetLastMatNum());
    }
    const int area = FindArea(room, actor.X, actor.Y, actor.Z);
    // With no area here, the turn factor and the last valid position both keep their earlier
    // values.
    if (area == 0) return;
    actor.TurnFactor = AreaBox[AreaBoxOf(room, area)].TurnFactor;
    if (floorId != kMaterialBlocked) actor.LastValidXYZ = {actor.X, actor.Y, actor.Z};
}

// The height of an actor outside the loaded room: its room's mesh is not in
// the engine, so the area boxes stand in for the floor.
void FollowAreaHeight(ActorRecord& actor, int room) {
    if (room < 1 || room > C_ROOMTABLES) return;
    for (int area = 1; area <= AreaBoxMax[room] && area <= C_SCRBOXMAX; ++area) {
        const AreaBoxRecord& box = AreaBox[Area[room][area].Box];
        if (!box.Active || !PointInQuad(box.Quad, actor.X, actor.Z)) continue;
        // A box further away in height than the actor is tall counts as another level: with Height
        // 180 and Y 0, a box at -300 is passed over.
        if (box.Height != kNoFloorY && std::fabs(box.Height - actor.Y) > actor.Height) continue;
        // A matching box without a height still ends the search and leaves Y as it is.
        if (box.Height != kNoFloorY) actor.Y = box.Height;
        return;
    }
}

// Walk step 10.
void FollowFloor(ActorRecord& actor) {
    const int room = Object[actor.Object].Room;
    if (room != CurrentRoom) {
        FollowAreaHeight(actor, room);
        return;
    }
    if (actor.FixedHeight || !Engine.QX_GetFloor) return;
    const float y = QX_GetFloor(0, actor.X, actor.Y - actor.Height, actor.Z);
    // Only the rise is limited: from Y 100 a floor at 60 is taken, one at 40 is refused unless
    // FreeFloor is set, and a drop of any depth is followed.
    if (y != kNoFloorY && ClimbAllowed(actor.FreeFloor, actor.Y, y)) actor.Y = y;
}

// Walk step 12: the walk is over.
void EndWalk(int actindex) {
    ActorRecord& actor = Actor[actindex];
    SelectAnimByName(actor.Anims, "idle");
    // With the countdown at 0 the idle animation steps on the next logic tick instead of waiting
    // out the old frame's delay.
    actor.FrameCountdown = 0;
    StopTreads(actindex);
    actor.WalkStep = 0;
    if (HasWalkPath(actindex)) WalkPathMax[actindex] = 0;
    const ActorAction& action = ActionOf(actindex);
    if (actor.Object == FollowObject && action.ActionKind == kActionUse && ValidObject(action.ActionObject)) {
        // The followed actor first turns to the heading the used object asks for. UpdateActors
        // marks the action ready when that turn is done, so the use does not begin with the actor
        // looking elsewhere.
        actor.FaceTarget = actor.FaceStart = Object[action.ActionObject].Facing;
        actor.ArrivalTurn = true;
    } else if (actor.TurnAfterWalk) {
        actor.FaceTurning = true;
        actor.TurnAfterWalk = false;
        actor.WalkToObjectNr = 0;
        actor.WalkToRoom = 0;
        actor.WalkToXYZ = {};
    }
}

}  // namespace

// A larger divisor means a slower turn. An area factor of 2 gives 20 at frame factor 1 and 10 at
// frame factor 2, so long frames turn further. Without an area factor, frames shorter than 1 keep
// the divisor at 10.
float TurnDivisor(float turnFactor, float frameFactor) {
    if (turnFactor > 0.0f) return turnFactor * kTurnDivisor / frameFactor;
    return frameFactor > 1.0f ? kTurnDivisor / frameFactor : kTurnDivisor;
}

bool ActorSpeaking(int actindex) {
    return SpeechOf(actindex).SpeakTimer != 0;
}

void AdvanceActorFrames(int actindex) {
    ActorRecord& actor = Actor[actindex];
    const bool walkCycle = actor.WalkFirst < actor.WalkLast;
    for (int t = 0; t < LogicTicks; ++t) {
        if (walkCycle) {
            // The walk cycle, one frame a tick, round and round.
            const bool inCycle = actor.ShownFrame >= actor.WalkFirst && actor.ShownFrame < actor.WalkLast;
            // With a cycle of 10 to 17 the frames run 16, 17, 10; a frame from outside the cycle,
            // such as an idle one, also enters at 10.
            actor.ShownFrame = inCycle ? actor.ShownFrame + 1 : actor.WalkFirst;
        } else {
            // The continue also skips the footstep below, so a frame held for several ticks asks
            // for its sound once.
            if (--actor.FrameCountdown >= 1) continue;
            actor.ShownFrame = StepAnim(actor.Anims);
            actor.FrameCountdown = CurrentDelay(actor.Anims);
        }
        // Each new frame of the walk cycle may be one where a foot meets the
        // ground; in a walk-effect box the box's beat gives the steps instead.
        if (!InWalkEffectBeat(actindex)) FootstepSound(actindex, false);
    }
}

void AnimateIdle(int actindex) {
    ActorRecord& actor = Actor[actindex];
    if (actor.WalkStep != 0) return;
    // The object is tested before every tick, so one that goes inactive during the loop is not
    // stepped further.
    for (int t = 0; t < LogicTicks && Object[actor.Object].Active; ++t) {
        if (--actor.FrameCountdown >= 1) continue;
        actor.ShownFrame = StepAnim(actor.Anims);
        actor.FrameCountdown = CurrentDelay(actor.Anims);
        if (!Finished(actor.Anims)) continue;
        // A script's animation is handed back to the script waiting for it.
        if (actor.ScriptAnim) ScriptAnimEnded(actor.Object);
    }
}

bool TurnToFace(int actindex) {
    ActorRecord& actor = Actor[actindex];
    float diff = actor.FaceTarget - actor.Heading;
    // Takes the short way round: heading 6.0 and target 0.5 differ by -5.5, which becomes 6.283 -
    // 5.5 = 0.783, and the heading moves on by 0.157.
    if (std::fabs(diff) > kHalfTurn) diff = diff > 0.0f ? -(kFullTurn - std::fabs(diff)) : kFullTurn - std::fabs(diff);
    actor.Heading += kTurnShare * diff;
    if (actor.Heading > kFullTurn) actor.Heading = 0.0f;
    if (actor.Heading < 0.0f) actor.Heading = kFullTurn;
    bool done = false;
    // The first test looks at the heading after this step, the second at the gap before it.
    // EndWalk sets FaceStart equal to FaceTarget, so there the turn snaps shut once less than pi /
    // 40 remains. The second test uses the wrapped gap and so also works across the seam.
    if (std::fabs(actor.Heading - actor.FaceStart) < kTurnDoneFromStart || std::fabs(diff) < kTurnDoneGap) {
        actor.Heading = actor.FaceTarget;
        done = true;
    }
    SyncActorObject(actindex);
    return done;
}

void SyncActorObject(int actindex) {
    ActorRecord& actor = Actor[actindex];
    if (!ValidObject(actor.Object)) return;
    ObjectRecord& object = Object[actor.Object];
    object.WalkY = actor.Y;
    // An object placed by hand keeps its own spot.
    if (!object.PlacedByHand) {
        // A scale of 0 counts as 1; otherwise the object would sit inside its actor.
        const float scale = ActorScale != 0.0f ? ActorScale : 1.0f;
        const float ahead = kObjectAhead * actor.Radius * scale;
        // Same direction as a walk step: at heading 0 with Radius 20 and scale 1 the object stands
        // 30 towards smaller Z. Its Facing is half a turn from the heading, so whoever takes that
        // facing looks back at the character.
        object.X = actor.X + std::sin(kHalfTurn - actor.Heading) * ahead;
        object.Z = actor.Z + std::cos(kHalfTurn - actor.Heading) * ahead;
        object.Facing = actor.Heading + kHalfTurn;
        if (object.Facing > kFullTurn) object.Facing -= kFullTurn;
    }
    MoveOwnBox(actindex, actor.X - actor.PrevX, actor.Z - actor.PrevZ, actor.Y, object.Room);
    CentreShadowBox(actindex);
    // The own box is moved by the difference to PrevX and PrevZ, so they must be brought up to
    // date here; a second call in the same frame then moves it by nothing.
    actor.PrevX = actor.X;
    actor.PrevZ = actor.Z;
}

void PlaceActorObjects() {
    for (int a = 1; a <= ActorMax && a < static_cast<int>(Actor.size()); ++a) SyncActorObject(a);
}

void WalkStepActor(int actindex) {
    ActorRecord& actor = Actor[actindex];
    if (actor.WalkStep == 0 || !HasWalkPath(actindex)) return;
    const auto& path = WalkPath[actindex];
    // A segment reads waypoint WalkStep + 1, so a walk already at its last waypoint, or with an
    // emptied path, has to end before that.
    if (actor.WalkStep >= WalkPathMax[actindex]) {
        EndWalk(actindex);
        return;
    }
    actor.Forward = true;
    actor.PrevX = actor.X;
    actor.PrevZ = actor.Z;

    // The end points are copied once per segment. Clearing OnSegment is therefore the way to have
    // the next pair of waypoints loaded.
    if (!actor.OnSegment) {
        const Waypoint& from = path[actor.WalkStep];
        const Waypoint& to = path[actor.WalkStep + 1];
        actor.SegmentFrom = {from.X, 0.0f, from.Z};
        actor.SegmentTo = {to.X, 0.0f, to.Z};
        actor.OnSegment = true;
        StartProgressWatch(actindex);
    }
    const float dx = actor.SegmentTo[0] - actor.X;
    // X and Z are subtracted in opposite order because heading 0 points to smaller Z. A target
    // straight towards smaller X gives atan2 = -1.571, and the added turn makes it 4.712, which
    // keeps the wanted heading positive.
    const float dz = actor.Z - actor.SegmentTo[2];
    const float step = FrameFactor * actor.Speed;
    SteerTowards(actor, std::atan2(dx, dz) + kFullTurn, dx, dz, step);

    // The step follows the heading, not the line to the waypoint, so an actor still turning walks
    // a curve.
    const float mx = -std::sin(kFullTurn - actor.Heading) * step;
    const float mz = -std::cos(kFullTurn - actor.Heading) * step;
    MoveActor(actindex, mx, mz, step);
    if (actor.WalkStep == 0) return;  // an encounter stopped the walk

    NoteFloorAndArea(actindex);
    const bool stoodStill = actor.X == actor.PrevX && actor.Z == actor.PrevZ;
    if (NoProgress(actindex) || stoodStill) CheckStuck(actindex);
    CountDownStuckWindow(actindex);

    // The tolerance grows with long frames so that a larger step does not jump over the waypoint:
    // Speed 2 gives 6 on each axis at frame factor 1 and 12 at frame factor 2.
    const float tolerance = kArrivalTolerance * actor.Speed * std::fmax(FrameFactor, 1.0f);
    if (std::fabs(actor.X - actor.SegmentTo[0]) <= tolerance && std::fabs(actor.Z - actor.SegmentTo[2]) <= tolerance)
        actor.OnSegment = false;
    if (PassedSegmentEnd(actor)) actor.OnSegment = false;
    if (actor.TargetTaken) {
        actor.OnSegment = false;
        actor.TargetTaken = false;
    }

    FollowFloor(actor);
    if (Engine.QX_GetLastMatNum) actor.FloorMaterial = QX_GetLastMatNum();
    AdvanceActorFrames(actindex);

    if (actor.OnSegment) return;
    ++actor.WalkStep;
    // PassDoor may move WalkStep on by one more, so the end of the path is tested again after it.
    // With WalkPathMax 4, a door at step 3 leads to 4 and the walk ends in this frame.
    if (actor.WalkStep < WalkPathMax[actindex]) PassDoor(actindex);
    if (actor.WalkStep >= WalkPathMax[actindex]) EndWalk(actindex);
}

void UpdateActors() {
    for (int a = 1; a <= ActorMax && a < static_cast<int>(Actor.size()); ++a) {
        ActorRecord& actor = Actor[a];
        if (LogicTicks > 0 && actor.MeetPartner == 0 && actor.MeetCooldown > 0) --actor.MeetCooldown;
        // A ready action is held back until the actor's spoken line has run out.
        if (ActionOf(a).ActionReady && !ActorSpeaking(a)) ActionOf(a).Pending = true;
        if (!ValidObject(actor.Object) || !Object[actor.Object].Active) continue;

        if (!actor.TurnAfterWalk) AnimateIdle(a);
        // A speaking actor turns here even while walking. If it stands, the branch below turns it
        // again, closing 36% of the gap in one frame, and clears FaceTurning.
        if (ActorSpeaking(a) && actor.FaceTurning && LogicTicks > 0) TurnToFace(a);
        WaterMarksFrame(a, CountWalkEffect(a));

        if (actor.Object == FollowObject && actor.ArrivalTurn && LogicTicks > 0) {
            if (TurnToFace(a)) {
                ActionOf(a).ActionReady = true;
                actor.ArrivalTurn = false;
            }
        } else if (actor.WalkStep == 0 && actor.FaceTurning && LogicTicks > 0) {
            if (TurnToFace(a)) actor.FaceTurning = false;
        } else {
            // Reached without a logic tick too, since the walk is scaled by frame time and has to
            // move on every frame.
            WalkStepActor(a);
        }
        // Comes after the turn or walk step, so the object and boxes match this frame's final
        // position.
        SyncActorObject(a);
        if (LogicTicks > 0 && ActorSpeaking(a)) FollowHeadWithSpeech(a);
    }
}

// The timed states of the characters: their spoken lines run out.
void CountDownActorTimers() {
    CountDownSpeakTimers();
}

}  // namespace kelvo
