/*
 * Keeps walking actors out of exclusion boxes and moves the boxes and outlines that belong to the
 * actors. SlideOnBoxes tests a planned position with BlockingBox, finds the side the move would
 * cross and replaces the move with one of equal length along that side, or with standing still.
 * MoveOwnBox and CentreShadowBox are the other half: they shift an actor's own box by its last
 * move and centre its object's outline on it. Both halves rely on OwnBoxOf, so the box that
 * travels with an actor is the one that does not block it.
 */
#include "behaviour/actor_movement_boxes.h"

#include <cmath>

#include "camera/camera_triggers.h"
#include "world/area_graph.h"
#include "world/room_lists.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

// Box number 0 stands for no box and fails here, as do numbers beyond the loaded records.
bool ValidExclusion(int n) {
    return n >= 1 && n <= ExclusionMax && n < static_cast<int>(Exclusion.size());
}

bool ValidObject(int objnr) {
    return objnr >= 1 && objnr <= ObjectMax && objnr < static_cast<int>(Object.size());
}

// Where segment a1-a2 crosses segment b1-b2, ends included.
bool Crossing(FloorPoint a1, FloorPoint a2, FloorPoint b1, FloorPoint b2, FloorPoint& at) {
    // Solves for the shares t and u along the two segments. From (0, 0) to (10, 0) against (4, -5)
    // to (4, 5), denom is 100, t is 0.4 and u is 0.5, so they meet at (4, 0). Parallel segments,
    // even overlapping ones, count as not crossing.
    const float rx = a2.x - a1.x, rz = a2.z - a1.z;
    const float sx = b2.x - b1.x, sz = b2.z - b1.z;
    const float denom = rx * sz - rz * sx;
    if (denom == 0.0f) return false;
    const float qx = b1.x - a1.x, qz = b1.z - a1.z;
    const float t = (qx * sz - qz * sx) / denom;
    const float u = (qx * rz - qz * rx) / denom;
    if (t < 0.0f || t > 1.0f || u < 0.0f || u > 1.0f) return false;
    at = {a1.x + t * rx, a1.z + t * rz};
    return true;
}

FloorPoint Corner(const QuadCorners& q, int c) {
    return {q[2 * c], q[2 * c + 1]};
}

}  // namespace

int OwnBoxOf(int actindex) {
    const ActorRecord& actor = Actor[actindex];
    if (actor.OwnBox != 0) return actor.OwnBox;
    return ValidObject(actor.Object) ? Object[actor.Object].Exclusion : 0;
}

int BlockingBox(int actindex, float x, float z) {
    const ActorRecord& actor = Actor[actindex];
    const int own = OwnBoxOf(actindex);
    for (int i = 1; i <= ExclusionBoxMax && i <= C_SCRBOXMAX; ++i) {
        const int n = ExclusionBox[i];
        // The actor stands inside its own box, so without this test that box would block its
        // steps.
        if (!ValidExclusion(n) || n == own) continue;
        const ExclusionRecord& box = Exclusion[n];
        if (!box.Active || !PointInQuad(box.Quad, x, z)) continue;
        if (!HeightOK(actor.Y, actor.Height, box.Height)) continue;
        if (ValidObject(box.Owner)) {
            // Characters' boxes travel with them; other actors are avoided
            // by distance instead. A carried box blocks while its object is there.
            if (Object[box.Owner].Kind == 2 || Object[box.Owner].Actor != 0) continue;
            if (!Object[box.Owner].Active) continue;
        }
        // A pass-through box lets actors through.
        if (box.PassThrough) return 0;
        return n;
    }
    return 0;
}

void SlideOnBoxes(MoveAttempt& move) {
    const int n = BlockingBox(move.actindex, move.nx, move.nz);
    if (n == 0) return;
    ++move.hits;
    const QuadCorners& q = Exclusion[n].Quad;
    // Corners are stored row by row, so 0-3 and 1-2 are the diagonals and the sides are these four
    // pairs.
    static constexpr int kSides[4][2] = {{0, 1}, {2, 3}, {0, 2}, {1, 3}};
    const FloorPoint from{move.oldX, move.oldZ};
    const FloorPoint to{move.nx, move.nz};
    int best = -1;
    float bestDistance = 0.0f;
    for (int s = 0; s < 4; ++s) {
        const FloorPoint e1 = Corner(q, kSides[s][0]);
        const FloorPoint e2 = Corner(q, kSides[s][1]);
        FloorPoint at;
        if (!Crossing(from, to, e1, e2, at)) continue;
        if ((from.x - e1.x) * (e2.x - e1.x) + (from.z - e1.z) * (e2.z - e1.z) <= 0.0f) continue;
        const float distance = std::hypot(at.x - from.x, at.z - from.z);
        // A move that cuts a corner crosses two sides; the one met first is where it enters the
        // box.
        if (best < 0 || distance < bestDistance) {
            best = s;
            bestDistance = distance;
        }
    }
    // No usable side was found, for example when the actor already stood inside the box, so it
    // stays where it was.
    if (best < 0) {
        move.FallBack();
        return;
    }
    const FloorPoint e1 = Corner(q, kSides[best][0]);
    const FloorPoint e2 = Corner(q, kSides[best][1]);
    float ux = e2.x - e1.x, uz = e2.z - e1.z;
    const float length = std::hypot(ux, uz);
    if (length == 0.0f) {
        move.FallBack();
        return;
    }
    ux /= length;
    uz /= length;
    // The side is followed in whichever direction agrees with the planned move: for a move of (3,
    // 4) and a side direction of (-1, 0) the product is -3, so it becomes (1, 0). The slide uses
    // the full step of 5, not just the 3 along the side.
    if (ux * move.mx + uz * move.mz < 0.0f) ux = -ux, uz = -uz;
    move.nx = move.oldX + move.step * ux;
    move.nz = move.oldZ + move.step * uz;
    // The slide may end in a neighbouring box; it is not redone along that one, the actor waits at
    // its old position.
    if (BlockingBox(move.actindex, move.nx, move.nz) != 0) move.FallBack();
}

void MoveOwnBox(int actindex, float dx, float dz, float y, int room) {
    const int n = OwnBoxOf(actindex);
    if (!ValidExclusion(n)) return;
    ExclusionRecord& box = Exclusion[n];
    // The corners are shifted, not set, so each move must be passed in exactly once or the box
    // drifts away from its actor.
    for (int c = 0; c < 4; ++c) {
        box.Quad[2 * c] += dx;
        box.Quad[2 * c + 1] += dz;
    }
    box.Height = y;
    box.Room = room;
}

namespace {

void CentreQuadOn(QuadCorners& q, float x, float z) {
    // Works from the mean of the corners, so repeating it adds no drift: X corners 0, 10, 0, 10
    // have their centre at 5, and centring on 25 makes them 20, 30, 20, 30.
    const float dx = x - (q[0] + q[2] + q[4] + q[6]) / 4.0f;
    const float dz = z - (q[1] + q[3] + q[5] + q[7]) / 4.0f;
    for (int c = 0; c < 4; ++c) {
        q[2 * c] += dx;
        q[2 * c + 1] += dz;
    }
}

}  // namespace

void CentreShadowBox(int actindex) {
    const ActorRecord& actor = Actor[actindex];
    if (!ValidObject(actor.Object)) return;
    ObjectRecord& object = Object[actor.Object];
    CentreQuadOn(object.Quad, actor.X, actor.Z);
    const int k = object.Box;
    // The list entry is moved only if it names this object; otherwise another object's outline
    // would be dragged along.
    if (k >= 1 && k <= ObjectBoxMax && k <= C_SCRBOXMAX && ObjectBox[k].objnr == actor.Object)
        CentreQuadOn(ObjectBox[k].Quad, actor.X, actor.Z);
}

}  // namespace kelvo
