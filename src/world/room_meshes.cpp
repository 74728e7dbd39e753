/*
 * Puts the meshes and animations of a room's models and characters into engine slots, then derives
 * character sizes and tilt. A slot number is a base plus the list position for models or the actor
 * number for characters, so the size code finds a mesh again without a stored slot. SetActorSizes
 * therefore has to run after LoadActorMeshes, while NormalizeAllActors needs only positions and a
 * floor to probe.
 */
#include "world/room_meshes.h"

#include <cmath>
#include <numbers>

#include "core/logging.h"
#include "core/run_state.h"
#include "platform/engine_binding.h"
#include "world/anim_defs.h"
#include "world/anim_models.h"
#include "world/anim_playback.h"
#include "world/room_lists.h"
#include "world/world_records.h"

namespace kelvo {

namespace {

inline constexpr float kNoFloor = 10000.0f;
inline constexpr float kAlignProbeLift = 50.0f;  // the floor is looked for from well above the feet
inline constexpr float kProbeHeightFactor = 0.25f;
inline constexpr const char* kIdleAnim = "idle";
inline constexpr const char* kHeadNode = "Z_HEAD";

bool ValidObject(int objnr) {
    return objnr >= 1 && objnr <= ObjectMax && objnr < static_cast<int>(Object.size());
}

bool ValidActor(int a) {
    return a >= 1 && a <= ActorMax && a < static_cast<int>(Actor.size());
}

bool ActorInRoom(int a, int room) {
    return ValidObject(Actor[a].Object) && Object[Actor[a].Object].Room == room;
}

// The shared empty string lets the function return a reference even for a number out of range; a
// temporary would dangle.
const std::string& FileNameOf(int n) {
    static const std::string none;
    return n >= 0 && n < static_cast<int>(FileName.size()) ? FileName[n] : none;
}

// An empty vertex-animation name is passed as none.
const char* OrNone(const std::string& name) {
    return name.empty() ? nullptr : name.c_str();
}

// Into [0, 2pi) for a value at most one turn outside it.
float OneTurn(float angle) {
    constexpr float turn = 2.0f * std::numbers::pi_v<float>;
    // One correction is enough for the angles built from atan2 below: pi + 1.5 pi gives 2.5 pi,
    // which becomes 0.5 pi.
    if (angle < 0.0f) return angle + turn;
    if (angle >= turn) return angle - turn;
    return angle;
}

}  // namespace

void LoadRoomMeshes(int room) {
    for (int k = 1; k <= RoomModelMax && k < static_cast<int>(RoomModel.size()); ++k) {
        const int m = RoomModel[k];
        if (m < 1 || m > ModelMax || m >= static_cast<int>(Model.size())) continue;
        ModelRecord& model = Model[m];
        if (model.Owner != 0 && !(ValidObject(model.Owner) && Object[model.Owner].Room == room)) continue;
        LoadAnimDef(model.Anims, FileNameOf(model.AnimFile).c_str());
        const int slot = C_MODELSLOTBASE + k;
        if (!model.Anims.Mesh.empty()) {
            QX_LoadObject(slot, model.Anims.Mesh.c_str());
            if (!model.Anims.Skeleton.empty())
                QX_LoadAnimation(slot, model.Anims.Skeleton.c_str(), OrNone(model.Anims.Vat), 0, 0);
        }
        StartModelAnim(m);
    }
}

void LoadActorMeshes(int room) {
    for (int a = 1; ValidActor(a); ++a) {
        if (!ActorInRoom(a, room)) continue;
        ActorRecord& actor = Actor[a];
        // The skip comes before the animation set is read, so the followed character's current
        // animation and head node are kept along with its mesh.
        if (a == FollowActor && actor.MeshLoaded) continue;
        LoadAnimDef(actor.Anims, FileNameOf(actor.AnimFile).c_str());
        const int slot = C_ACTORSLOTBASE + a;
        if (!actor.Anims.Mesh.empty()) actor.MeshLoaded = QX_LoadObject(slot, actor.Anims.Mesh.c_str()) != 0;
        if (!actor.Anims.Skeleton.empty()) {
            QX_LoadAnimation(slot, actor.Anims.Skeleton.c_str(), OrNone(actor.Anims.Vat), 0, 0);
            if (!actor.Anims.Vat.empty()) actor.HeadNode = QX_GetNodeNum(slot, kHeadNode);
        }
        SelectAnimByName(actor.Anims, kIdleAnim);
        actor.ShownFrame = CurrentFrame(actor.Anims);
        actor.FrameCountdown = 0;
    }
}

void SetActorSizes(int room) {
    if (room < 1 || room >= static_cast<int>(Room.size())) return;
    const float sizeScale = Room[room].SizeScale;
    for (int a = 1; ValidActor(a); ++a) {
        if (!ActorInRoom(a, room)) continue;
        float x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
        // Without a mesh in its slot a character keeps the sizes it had.
        if (!QX_GetObjectBox(C_ACTORSLOTBASE + a, &x1, &y1, &z1, &x2, &y2, &z2)) continue;
        ActorRecord& actor = Actor[a];
        const float height = std::fabs(y1 - y2) * sizeScale;
        // A width override takes the place of both the box and the room's factor: ActorScale
        // stands in for SizeScale, and the actor's own scale is still applied below.
        const float width =
            actor.WidthOverride != 0.0f ? ActorScale * actor.WidthOverride : std::fabs(x2 - x1) * sizeScale;
        actor.Height = height * actor.Scale;
        actor.Radius = width * actor.Scale;
        actor.ProbeHeight = height * kProbeHeightFactor * actor.Scale;
    }
}

void NormalizeAllActors() {
    Trace("NormalizeAllActors START");
    for (int a = 1; ValidActor(a); ++a) {
        ActorRecord& actor = Actor[a];
        if (!ValidObject(actor.Object) || !Object[actor.Object].FloorAlign) continue;
        float nx = 0.0f, ny = 0.0f, nz = 0.0f;
        // Subtracting moves the probe up, as smaller Y is higher here. The vector is read back
        // from the probe just made, so no other floor query may come between the two calls.
        if (QX_GetFloor(SJ_GROUND, actor.X, actor.Y - kAlignProbeLift, actor.Z) != kNoFloor)
            QX_GetLastVector(&nx, &ny, &nz);
        actor.Pitch = OneTurn(std::atan2(nz, ny));
        // The added 1.5 pi makes an upright vector give no roll: for (0, 1, 0) atan2 is 0.5 pi and
        // the sum is one full turn.
        actor.Roll = OneTurn(std::atan2(ny, nx) + 1.5f * std::numbers::pi_v<float>);
    }
    Trace("NormalizeAllActors FINISH");
}

}  // namespace kelvo
