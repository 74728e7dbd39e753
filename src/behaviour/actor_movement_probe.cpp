#include "behaviour/actor_movement_probe.h"

#include "world/area_graph.h"

#include <cmath>

#include "behaviour/actor_movement.h"
#include "behaviour/actor_movement_boxes.h"
#include "behaviour/actor_movement_encounters.h"
#include "camera/camera_triggers.h"
#include "core/run_state.h"
#include "platform/engine_binding.h"
#include "world/area_graph.h"
#include "world/world_records.h"
#include "behaviour/actor_run_state.h"

namespace kelvo {
namespace {

constexpr float kActorClearance = 48.0f;  // how close another actor may come
constexpr float kSideStep = 0.19634955f;  // pi / 16: the side an actor passes another on
constexpr float kHalfPi = 1.5707964f;

bool Geometry() {
    return Engine.QX_GetFloor != nullptr;
}

// Whether the actor walks through the loaded room's mesh. An actor in another
// room has no mesh under it; it moves on the area boxes alone.
bool InLoadedRoom(const ActorRecord& actor) {
    return Object[actor.Object].Room == CurrentRoom && Geometry();
}

float ProbeStart(const ActorRecord& actor) {
    return actor.Y - std::fmax(actor.Height, kMinProbeHeight);
}

bool BlockedMaterial() {
    return QX_GetMatID(QX_GetLastMatNum()) == kMaterialBlocked;
}

// The first other actor that stands within reach of the candidate.
int ActorInTheWay(const MoveAttempt& move) {
    const ActorRecord& actor = Actor[move.actindex];
    const int room = Object[actor.Object].Room;
    for (int b = 1; b <= ActorMax && b < static_cast<int>(Actor.size()); ++b) {
        if (b == move.actindex) continue;
        const ActorRecord& other = Actor[b];
        if (other.StuckFlag || other.Object < 1 || other.Object > ObjectMax) continue;
        const ObjectRecord& object = Object[other.Object];
        if (!object.Active || object.Room != room) continue;
        if (!HeightOK(actor.Y, actor.Height, object.WalkY)) continue;
        const float dx = other.X - move.nx;
        const float dz = other.Z - move.nz;
        if (dx * dx + dz * dz <= kActorClearance * kActorClearance) return b;
    }
    return 0;
}

}  // namespace

void ForgetLastWall() {
    TheActorRun.LastWall = {};
}

int ProbeWall(MoveAttempt& move, float h, float px, float pz) {
    ActorRecord& actor = Actor[move.actindex];
    const float yp = actor.Y - h;
    if (!QX_SurfaceHit(0, actor.X, yp, actor.Z, px, yp, pz)) return 0;
    WallPlane plane;
    QX_GetLastPlane(&plane.nx, &plane.ny, &plane.nz, &plane.d);
    if (!BlockedMaterial() || actor.FreeFloor) {
        // Something to climb: the floor found at the front probe leads.
        const float y = QX_GetFloor(0, px, ProbeStart(actor), pz);
        if (y != kNoFloorY) move.workY = y;
        return 0;
    }
    // A wall: slide along it.
    const float mLength = std::hypot(move.mx, move.mz);
    const float nLength = std::hypot(plane.nx, plane.nz);
    if (mLength > 0.0f && nLength > 0.0f) {
        const float mx = move.mx / mLength, mz = move.mz / mLength;
        const float nx = plane.nx / nLength, nz = plane.nz / nLength;
        const float along = mx * nx + mz * nz;
        float tx = mx - along * nx, tz = mz - along * nz;
        const float tLength = std::hypot(tx, tz);
        if (tLength > 0.0f) {
            tx /= tLength;
            tz /= tLength;
            move.nx = move.oldX + move.step * tx;
            move.nz = move.oldZ + move.step * tz;
        } else {
            move.FallBack();  // walking straight into the wall
        }
    }
    const bool newWall = !(plane == TheActorRun.LastWall);
    TheActorRun.LastWall = plane;
    return newWall ? 1 : 0;
}

void AvoidActors(MoveAttempt& move, float frontX, float frontZ, float leftX, float leftZ, float rightX, float rightZ) {
    ActorRecord& actor = Actor[move.actindex];
    SlideOnBoxes(move);

    int blocking = 0;
    if (!actor.StuckFlag) {
        const int b = ActorInTheWay(move);
        if (b != 0) {
            ++move.hits;
            blocking = 1;
            const ActorRecord& other = Actor[b];
            const float theta = std::atan2(other.X - move.nx, other.Z - move.nz);
            move.nx = other.X - std::sin(theta + kSideStep) * kActorClearance;
            move.nz = other.Z - std::cos(theta + kSideStep) * kActorClearance;
            // The side step is not checked by the wall probes, which look
            // ahead of the old position (and a walker in the room not on
            // screen has no walls at all): a step aside that ends outside
            // every area (through the wall beside a porch, off the jetty) is
            // not taken, even when the walker already stands just off one.
            const int room = Object[actor.Object].Room;
            if (FindArea(room, move.nx, actor.Y, move.nz) == 0) move.FallBack();
            SayBlockedLine(move.actindex, b);
            const float tx = other.X - actor.SegmentTo[0];
            const float tz = other.Z - actor.SegmentTo[2];
            if (tx * tx + tz * tz <= other.Radius * other.Radius) actor.TargetTaken = true;
        }
    }

    if (InLoadedRoom(actor)) {
        const int firstRow = ProbeWall(move, actor.ProbeHeight, frontX, frontZ) +
                             ProbeWall(move, actor.ProbeHeight, leftX, leftZ) +
                             ProbeWall(move, actor.ProbeHeight, rightX, rightZ);
        if (firstRow > 0) ++move.hits;
        if (firstRow >= 2) {
            move.FallBack();
        } else if (blocking + firstRow < 2) {
            const int secondRow = ProbeWall(move, actor.Height, frontX, frontZ) +
                                  ProbeWall(move, actor.Height, leftX, leftZ) +
                                  ProbeWall(move, actor.Height, rightX, rightZ);
            if (secondRow >= 2) move.FallBack();
        }
        const float floor = QX_GetFloor(0, move.nx, ProbeStart(actor), move.nz);
        if (floor == kNoFloorY || (BlockedMaterial() && !actor.FreeFloor)) move.FallBack();
    } else {
        // In the room not on screen there are no walls: a walker cutting
        // across from an area to a far waypoint would walk straight through
        // a house. Its areas are all that keeps it out, so a step from an
        // area to outside every area is not taken (the stuck handling then
        // puts it on its way).
        const int room = Object[actor.Object].Room;
        if (FindArea(room, actor.X, actor.Y, actor.Z) != 0 && FindArea(room, move.nx, actor.Y, move.nz) == 0)
            move.FallBack();
    }

    if (move.hits > 1) {
        move.FallBack();
        return;
    }
    SlideOnBoxes(move);
}

void MoveActor(int actindex, float mx, float mz, float step) {
    ActorRecord& actor = Actor[actindex];
    MoveAttempt move;
    move.actindex = actindex;
    move.oldX = actor.X;
    move.oldZ = actor.Z;
    move.mx = mx;
    move.mz = mz;
    move.step = step;
    move.nx = actor.X + mx;
    move.nz = actor.Z + mz;
    move.workY = actor.Y;

    // Probe points ahead and to both sides; the followed actor looks further.
    const bool followed = actindex == FollowActor;
    const float k = followed ? 1.0f : 0.5f;
    const float s = followed ? 0.75f : 0.375f;
    const float h = kFullTurn - actor.Heading;
    const float reach = k * actor.Radius + step;
    const float frontX = actor.X - reach * std::sin(h);
    const float frontZ = actor.Z - reach * std::cos(h);
    const float turn = actor.Forward ? 0.0f : kHalfTurn;
    const float side = (0.5f * actor.Radius + step) * s;
    const float leftX = frontX - side * std::sin(h - kHalfPi + turn);
    const float leftZ = frontZ - side * std::cos(h - kHalfPi + turn);
    const float rightX = frontX - side * std::sin(h + kHalfPi + turn);
    const float rightZ = frontZ - side * std::cos(h + kHalfPi + turn);

    const bool inRoom = InLoadedRoom(actor);
    if (inRoom) {
        float y = QX_GetYfromXZ(0, frontX, frontZ);
        if (y == kNoFloorY) y = actor.Y;
        const float floor = QX_GetFloor(0, frontX, ProbeStart(actor), frontZ);
        move.workY = floor != kNoFloorY ? floor : y;
    }

    AvoidActors(move, frontX, frontZ, leftX, leftZ, rightX, rightZ);

    if (inRoom) {
        const float above = std::fmax(actor.Height, kMinProbeHeight);
        float y = QX_GetFloor(0, move.nx, actor.Y - above, move.nz);
        if (y == kNoFloorY) y = QX_GetFloor(0, move.nx, move.workY - above, move.nz);
        if (y == kNoFloorY) y = QX_GetYfromXZ(0, move.nx, move.nz);
        if (y == kNoFloorY) return;  // nothing to stand on: the step is cancelled
        actor.X = move.nx;
        actor.Z = move.nz;
        // A surface higher than a step (a table top overhanging its box, a
        // mailbox) is not climbed: the feet stay at their height.
        if (ClimbAllowed(actor.FreeFloor, actor.Y, y)) actor.Y = y;
        actor.FloorMaterial = QX_GetLastMatNum();
    } else {
        actor.X = move.nx;
        actor.Z = move.nz;
    }
    TryEncounter(actindex, move.nx, move.nz);
}

}  // namespace kelvo
