/*
 * Chooses the point each character looks at, in passes of falling priority. UpdateLookTargets
 * finishes one pass over the characters before the next: other characters, then look-to boxes,
 * then the free camera while CamMode is 1. The Looking flag links the passes: LookAtOthers clears
 * or sets it, and the later two leave a character alone once it is set, so their order decides who
 * wins. Actor 1's turn to its own camera runs last and replaces what the passes chose.
 */
#include "behaviour/look_targets.h"

#include <algorithm>
#include <cmath>

#include "behaviour/actor_movement.h"
#include "behaviour/behaviour.h"
#include "behaviour/behaviour_hooks.h"
#include "camera/camera_triggers.h"
#include "camera/character_cameras.h"
#include "core/conversation_state.h"
#include "core/run_state.h"
#include "world/area_graph.h"
#include "world/room_lists.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

bool ValidObject(int objnr) {
    return objnr >= 1 && objnr <= ObjectMax && objnr < static_cast<int>(Object.size());
}

bool InCurrentRoom(const ActorRecord& actor) {
    return ValidObject(actor.Object) && Object[actor.Object].Room == CurrentRoom;
}

float DistanceSquared(float x1, float z1, float x2, float z2) {
    return (x1 - x2) * (x1 - x2) + (z1 - z2) * (z1 - z2);
}

// A place rather than another character becomes a's target: a look-to box,
// the free camera or the user's camera.
void LookAtPlace(int a, float x, float y, float z) {
    ActorRecord& actor = Actor[a];
    actor.LookPoint = {x, y, z};
    actor.Looking = true;
    actor.LookObject = 0;
    if (BehaviourHooks.ForgetHeadTarget) BehaviourHooks.ForgetHeadTarget(a);
}

// Step 1: the first other actor in the room that passes the height and range
// tests is the only one considered.
void LookAtOthers(int a) {
    ActorRecord& actor = Actor[a];
    // Returns before Looking is cleared, so the followed actor keeps its earlier target during
    // such a conversation.
    if (ConvHold && LookAt && a == FollowActor) return;
    if (!InCurrentRoom(actor)) return;
    actor.Looking = false;
    if (actor.Object == FollowObject && ConvHold) return;
    for (int b = 1; b <= ActorMax && b < static_cast<int>(Actor.size()); ++b) {
        if (b == a) continue;
        const ActorRecord& other = Actor[b];
        if (!InCurrentRoom(other) || !Object[other.Object].Active) continue;
        if (!HeightOK(actor.Y, actor.Height, Object[other.Object].WalkY) || other.LookRange <= 0.0f) continue;
        if (DistanceSquared(actor.X, actor.Z, other.X, other.Z) <= actor.LookRange * actor.LookRange) {
            // Y is at the feet, and Y minus Height is the head.
            actor.LookPoint = {other.X, other.Y - other.Height, other.Z};
            actor.Looking = true;
            actor.LookObject = other.Object;
        }
        return;
    }
}

void LookAtBoxes(int a) {
    ActorRecord& actor = Actor[a];
    if (actor.Looking) return;
    if (actor.Object == FollowObject && ConvHold) return;
    // The first active box that fits wins, so the order of LookToBox is a priority.
    for (int i = 1; i <= LookToBoxMax && i <= C_SCRBOXMAX; ++i) {
        const int n = LookToBox[i];
        if (n < 1 || n > LookToRecordMax || n >= static_cast<int>(LookTo.size())) continue;
        const LookToRecord& box = LookTo[n];
        if (!box.Active || !HeightOK(actor.Y, actor.Height, box.Height)) continue;
        if (!InsideLookTo(n, actor.X, actor.Z)) continue;
        LookAtPlace(a, box.TargetX, box.TargetY, box.TargetZ);
        return;
    }
}

void LookAtFreeCamera(int a) {
    ActorRecord& actor = Actor[a];
    // Without the ActorDrawn hook nobody counts as drawn, and this pass does nothing.
    const bool drawn = BehaviourHooks.ActorDrawn && BehaviourHooks.ActorDrawn(a);
    if (!drawn || actor.Looking || actor.LookRange <= 0.0f) return;
    if (DistanceSquared(actor.X, actor.Z, FreeCamera.CamX, FreeCamera.CamZ) > actor.LookRange * actor.LookRange) return;
    LookAtPlace(a, FreeCamera.CamX, FreeCamera.CamY, FreeCamera.CamZ);
}

void FaceOwnCamera() {
    if (ActorMax < 1 || Actor.size() < 2 || ViewSetup.size() < 2) return;
    ActorRecord& actor = Actor[1];
    const CameraSetup& view = ViewSetup[1];
    LookAtPlace(1, view.CamX, view.CamY, view.CamZ);
    // The quarter turn converts the atan2 angle to a heading: a camera straight along +x gives 0 +
    // kHalfTurn / 2.
    actor.FaceTarget = std::atan2(view.CamZ - actor.Z, view.CamX - actor.X) + kHalfTurn / 2.0f;
    actor.FaceStart = actor.Heading;
    actor.FaceTurning = true;
}

}  // namespace

// The index is not checked here; LookAtBoxes tests it against LookToRecordMax and the table size
// first.
bool InsideLookTo(int lookTo, float x, float z) {
    const LookToRecord& box = LookTo[lookTo];
    if (!box.Circle) return PointInQuad(box.Quad, x, z);
    // The sign does not matter because the radius is squared: corners at x 10 and 4 give -6,
    // compared as 36.
    const float radius = box.Quad[6] - box.Quad[0];
    return DistanceSquared(x, z, box.Quad[0], box.Quad[1]) <= radius * radius;
}

void UpdateLookTargets() {
    // Entry 0 is unused; an empty table gives -1 and the loops do not run.
    const int count = std::min(ActorMax, static_cast<int>(Actor.size()) - 1);
    for (int a = 1; a <= count; ++a) LookAtOthers(a);
    for (int a = 1; a <= count; ++a) LookAtBoxes(a);
    if (CamMode == 1)
        for (int a = 1; a <= count; ++a) LookAtFreeCamera(a);
    if (GameVarMax >= kFaceCameraVar && kFaceCameraVar < static_cast<int>(GameVar.size()) &&
        GameVar[kFaceCameraVar].Value != 0)
        FaceOwnCamera();
}

}  // namespace kelvo
