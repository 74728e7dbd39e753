/*
 * Adds the current room's characters to the frame and remembers for each whether the engine drew
 * it. DrawActors goes through the characters by number; for those in the room DrawActor adds the
 * shadow, sets the pose, turns the head, picks the light and adds the mesh. The result lands in
 * TheActorDraws, where ActorDrawn reads it, and the head state there carries over from frame to
 * frame. Floor alignment also writes the eased Roll and Pitch back into the actor record.
 */
#include "overlay/render_actors.h"

#include <cmath>
#include <vector>

#include "camera/camera_aim.h"
#include "core/run_state.h"
#include "overlay/render_floor.h"
#include "platform/engine_binding.h"
#include "world/day_clock.h"
#include "world/speech_slots.h"
#include "world/world_records.h"

namespace kelvo {

namespace {

// Scheduler time bits of the evening (19:00..) and the night (..05:59).
constexpr int kTimeMaskEvening = 16;
constexpr int kTimeMaskNight = 32;
// Characters stand a little lower than their position so their feet meet the floor.
constexpr float kActorSink = 0.2f;
constexpr float kThreeHalfPi = 4.71238898f;
constexpr float kFloorAlignRate = 0.1f;
// Engine feature: objects are placed with the current matrix instead of their angles.
constexpr int kFeatureMatrixPlacement = 3;

auto& g_states = TheActorDraws.States;
auto& g_scratch = TheActorDraws.Scratch;

// DrawActor indexes Object with actor.Object unchecked, so a character must pass this test before
// it is drawn.
bool InCurrentRoom(const ActorRecord& actor) {
    const int objnr = actor.Object;
    if (objnr < 1 || objnr > ObjectMax || objnr >= static_cast<int>(Object.size())) return false;
    return Object[objnr].Active && Object[objnr].Room == CurrentRoom;
}

void DrawActorShadow(const ActorRecord& actor, const ObjectRecord& object) {
    const ShadowTilt tilt = ShadowTiltOf(ProbeFloorNormal(actor.X, actor.Y, actor.Z));
    // The shadow turns with the character but tilts with the floor, and the lift is subtracted
    // because y points down.
    QX_AddObject(1, actor.X, actor.Y - kShadowLift, actor.Z, tilt.aboutX, actor.Heading, tilt.aboutZ,
                 object.EffectSize);
}

void TurnHead(int a, int slot, HeadState& head) {
    const ActorRecord& actor = Actor[a];
    if (actor.Looking) {
        // Only a target equal to the remembered one is turned to; for a different one the head
        // relaxes instead.
        if (actor.LookObject == head.Object)
            HeadTurn(a, slot, actor.HeadNode, head);
        else
            HeadRelax(a, slot, actor.HeadNode, head);
    } else if (SpeechOf(a).SpeakTimer == 0) {
        // A speaking character keeps the pose it had when it started talking.
        HeadRelax(a, slot, actor.HeadNode, head);
    }
}

// The character leans with the slope under it, easing 10% of the way per
// drawn frame so that it does not jerk over the edges of the floor mesh.
bool AddFloorAligned(ActorRecord& actor, int slot, float scale) {
    const FloorNormal n = ProbeFloorNormal(actor.X, actor.Y, actor.Z);
    // A normal of (0, 1, 0) gives pi/2 + 3pi/2, a full turn, and a pitch of 0, so on level floor
    // the character stands upright.
    const float targetRoll = WrapAngle(std::atan2(n.y, n.x) + kThreeHalfPi);
    const float targetPitch = WrapAngle(std::atan2(n.z, n.y));
    // The stored angles are wrapped like the targets, so extra whole turns do not enter the
    // differences below.
    actor.Roll = WrapAngle(actor.Roll);
    actor.Pitch = WrapAngle(actor.Pitch);
    // From 0 towards a target of 0.5 the roll goes to 0.05, then 0.095, and so on; it needs the
    // value kept in the record from the last frame.
    actor.Roll += (targetRoll - actor.Roll) * kFloorAlignRate;
    actor.Pitch += (targetPitch - actor.Pitch) * kFloorAlignRate;
    QX_Enable(kFeatureMatrixPlacement);
    QX_MatriceClear();
    // Rotations do not commute, so the order of roll, pitch and heading is part of the result. The
    // angles passed to QX_AddObject are zero because the matrix carries them.
    QX_MatriceRotate(actor.Roll, 0.0f, 0.0f, 1.0f);
    QX_MatriceRotate(actor.Pitch, -1.0f, 0.0f, 0.0f);
    QX_MatriceRotate(actor.Heading + kPi, 0.0f, -1.0f, 0.0f);
    const bool drawn = QX_AddObject(slot, actor.X, actor.Y - kActorSink, actor.Z, 0.0f, 0.0f, 0.0f, scale) != 0;
    QX_Disable(kFeatureMatrixPlacement);
    return drawn;
}

void DrawActor(int a, float sizeScale) {
    ActorRecord& actor = Actor[a];
    const ObjectRecord& object = Object[actor.Object];
    ActorDrawState& state = DrawStateOf(a);
    const int slot = kActorSlotBase + a;
    // The character's own scale times the room's: 0.8 in a room of 0.5 gives 0.4.
    const float scale = actor.Scale * sizeScale;

    // The light is set to white again because the character before may have left its day-phase
    // colour; the shadow is added under it.
    QX_SetLightColor(1.0f, 1.0f, 1.0f);
    if (object.CastsShadow && ShadowAllowed(a)) DrawActorShadow(actor, object);
    QX_Animate(slot, actor.ShownFrame);
    TurnHead(a, slot, state.Head);
    // Indoors, or in a phase outside this range, the white set above stays.
    if (actor.Outdoors && DayPhase >= PHASE_SUNRISE && DayPhase <= PHASE_NIGHT) {
        const LightColor c = PhaseLightColor(DayPhase);
        QX_SetLightColor(c.R, c.G, c.B);
    }
    if (object.FloorAlign)
        state.Drawn = AddFloorAligned(actor, slot, scale);
    else
        state.Drawn = QX_AddObject(slot, actor.X, actor.Y - kActorSink, actor.Z, actor.Pitch, actor.Heading, actor.Roll,
                                   scale) != 0;
}

}  // namespace

// Creates missing entries on demand: asking for actor 3 with one entry grows the list to four.
// Growth can move the entries, so a reference must not be kept across a call for a higher number.
// The scratch entry is blanked on each call, so nothing stored in it lasts.
ActorDrawState& DrawStateOf(int a) {
    if (a < 1 || a > ActorMax) return g_scratch = ActorDrawState{};
    if (static_cast<int>(g_states.size()) <= a) g_states.resize(static_cast<std::size_t>(a) + 1);
    return g_states[static_cast<std::size_t>(a)];
}

bool ActorDrawn(int a) {
    // Reading does not grow the list; an actor without an entry counts as not drawn.
    return a >= 1 && a < static_cast<int>(g_states.size()) && g_states[static_cast<std::size_t>(a)].Drawn;
}

void ForgetHeadTarget(int a) {
    if (a >= 1 && a < static_cast<int>(g_states.size())) g_states[static_cast<std::size_t>(a)].Head.Object = 0;
}

void ClearActorDrawStates() {
    // One entry remains for the unused index 0; DrawStateOf adds the others again as they are
    // needed.
    g_states.assign(1, ActorDrawState{});
}

bool ShadowAllowed(int a) {
    // The whole mask is compared, so a value with both bits set does not count as night.
    const bool night = TimeMask == kTimeMaskEvening || TimeMask == kTimeMaskNight;
    return !(night && a >= 1 && a < static_cast<int>(Actor.size()) && Actor[a].Outdoors);
}

void DrawActors() {
    // A room number outside the table falls back to a scale of 1.
    const float sizeScale =
        CurrentRoom >= 1 && CurrentRoom < static_cast<int>(Room.size()) ? Room[CurrentRoom].SizeScale : 1.0f;
    for (int a = 1; a <= ActorMax && a < static_cast<int>(Actor.size()); ++a) {
        if (InCurrentRoom(Actor[a]))
            DrawActor(a, sizeScale);
        else
            DrawStateOf(a).Drawn = false;
    }
    // Leaves white light for whatever is added after the characters.
    QX_SetLightColor(1.0f, 1.0f, 1.0f);
}

}  // namespace kelvo
