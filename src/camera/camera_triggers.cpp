/*
 * Picks the camera trigger a character stands in and turns it into that character's ViewSetup.
 * UpdateCharacterCamera first lets the present camera follow its character, then looks for a
 * trigger and applies it, or goes back to the saved set-up when a Revert trigger has been left.
 * ShownSetup is written here only where the view must jump; elsewhere it lags behind and
 * SmoothCamera closes the gap. CurrentTrigger is the memory between passes that tells entering
 * from staying.
 */
#include "camera/camera_triggers.h"

#include <cmath>

#include "camera/camera_types.h"
#include "camera/character_cameras.h"
#include "core/run_state.h"
#include "platform/engine_binding.h"
#include "world/area_graph.h"
#include "world/room_lists.h"
#include "world/world_records.h"

namespace kelvo {

namespace {

constexpr float kAnyHeight = 10000.0f;

bool ValidActor(int actindex) {
    return actindex >= 1 && actindex <= ActorMax && actindex < static_cast<int>(Actor.size());
}

bool ValidTrigger(int t) {
    return t >= 1 && t <= CamTriggerMax && t < static_cast<int>(CamTrigger.size());
}

// Trigger 0 (none) counts as a trigger without group and without cut.
int GroupOf(int t) {
    return ValidTrigger(t) ? CamTrigger[t].Group : 0;
}

bool CutOf(int t) {
    return ValidTrigger(t) && CamTrigger[t].Cut;
}

void ApplyFogAndFarPlane(const CameraSetup& setup) {
    QX_SetFogColor(setup.FogR, setup.FogG, setup.FogB);
    QX_SetFarPlaneEx(setup.FarA, setup.FarB, ProjectionDepth);
}

bool FollowingType(int camType) {
    return camType == kCamFollowBehind || camType == kCamLeash;
}

void ApplyTrigger(int actindex, int t) {
    const ActorRecord& actor = Actor[actindex];
    const CamTriggerRecord& trigger = CamTrigger[t];
    const bool entering = t != CurrentTrigger[actindex];
    BkgMode = trigger.BkgMode;
    // Saved before ViewSetup is overwritten, and only once: going from one Revert trigger straight
    // into another still returns to the view from before the first.
    if (trigger.Revert && !RevertPending[actindex]) {
        RevertPending[actindex] = 1;
        SavedSetup[actindex] = ViewSetup[actindex];
        SavedTrigger[actindex] = CurrentTrigger[actindex];
    }
    // A following camera that stays in its trigger keeps its moving position;
    // every other camera is re-read from the record each pass.
    if (entering || !FollowingType(trigger.CamType)) ViewSetup[actindex] = trigger;
    // With CamHeading 0 and CamDistance 200 the camera starts at the actor's X and at its Z minus
    // 200. The place must be set here because CameraTypeStep can leave a following camera alone
    // during a held conversation.
    if (entering && FollowingType(trigger.CamType)) {
        CameraSetup& camera = ViewSetup[actindex];
        camera.CamX = actor.X - std::sin(camera.CamHeading) * camera.CamDistance;
        camera.CamZ = actor.Z - std::cos(camera.CamHeading) * camera.CamDistance;
        camera.CamY = PlaceHeight(camera.CamX, camera.CamY, camera.CamZ);
    }
    // The record has just replaced the aim of a fixed camera, so it is aimed again, and before the
    // copy to ShownSetup so that a cut shows the finished view.
    CameraTypeStep(actindex, trigger.CamType);
    if (entering) {
        ApplyFogAndFarPlane(ViewSetup[actindex]);
        if (trigger.Cut || CutOf(CurrentTrigger[actindex])) ShownSetup[actindex] = ViewSetup[actindex];
    }
    // Updated last, because the cut test above still needs the trigger being left.
    CurrentTrigger[actindex] = t;
}

// Out of every trigger after one with `Revert`: the set-up from before comes
// back, at once only when both the trigger left and the one returned to cut.
void RevertCamera(int actindex) {
    ViewSetup[actindex] = SavedSetup[actindex];
    if (CutOf(SavedTrigger[actindex]) && CutOf(CurrentTrigger[actindex])) {
        CameraTypeStep(actindex, ViewSetup[actindex].CamType);
        ShownSetup[actindex] = ViewSetup[actindex];
    }
    ApplyFogAndFarPlane(ViewSetup[actindex]);
    RevertPending[actindex] = 0;
    CurrentTrigger[actindex] = SavedTrigger[actindex];
}

}  // namespace

bool HeightOK(float y, float r, float h) {
    // With h 100 and r 90, a y from 10 to 190 passes, both ends included.
    return h == kAnyHeight || (h - r <= y && y <= h + r);
}

int FindCameraTrigger(int actindex) {
    if (!ValidActor(actindex)) return 0;
    const ActorRecord& actor = Actor[actindex];
    const int current = actindex < static_cast<int>(CurrentTrigger.size()) ? CurrentTrigger[actindex] : 0;
    const int currentGroup = GroupOf(current);
    const float h90 = FramingHeight(actindex);
    for (int k = 1; k <= CamTriggerBoxMax && k <= C_SCRBOXMAX; ++k) {
        const int t = CamTriggerBox[k].CamTrigger;
        if (!ValidTrigger(t)) continue;
        const CamTriggerRecord& trigger = CamTrigger[t];
        if (!trigger.Active) continue;
        if (!PointInQuad(trigger.Quad, actor.X, actor.Z)) continue;
        if (!HeightOK(actor.Y, h90, trigger.Height)) continue;
        // Triggers of one group never take over from one another.
        if (trigger.Group != 0 && trigger.Group == currentGroup && t != current) continue;
        return t;
    }
    return 0;
}

void UpdateCharacterCamera(int actindex) {
    SizeCharacterCameras();
    if (!ValidActor(actindex)) return;
    CameraTypeStep(actindex, ViewSetup[actindex].CamType);
    if (const int t = FindCameraTrigger(actindex); t != 0)
        ApplyTrigger(actindex, t);
    else if (RevertPending[actindex])
        RevertCamera(actindex);
}

void UpdateCharacterCameras() {
    if (CameraOverride) return;
    SizeCharacterCameras();
    for (int a = 1; a <= ActorMax && a < static_cast<int>(Actor.size()); ++a) {
        const int objnr = Actor[a].Object;
        if (objnr < 1 || objnr > ObjectMax || objnr >= static_cast<int>(Object.size())) continue;
        if (Object[objnr].Active) UpdateCharacterCamera(a);
    }
}

void ResetCharacterCameras() {
    SizeCharacterCameras();
    const int last = ActorMax < static_cast<int>(Actor.size()) ? ActorMax : static_cast<int>(Actor.size()) - 1;
    for (int a = 1; a <= last; ++a) {
        RevertPending[a] = 0;
        SavedTrigger[a] = 1;
        CurrentTrigger[a] = 1;
        UpdateCharacterCamera(a);
        // Shown at once, so that no glide starts from the view before the reset.
        ShownSetup[a] = ViewSetup[a];
    }
    for (int a = 1; a <= last; ++a) SavedTrigger[a] = CurrentTrigger[a];
}

}  // namespace kelvo
