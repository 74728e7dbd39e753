/*
 * Builds the waypoint list of one walk in WalkPath[actindex]. FindPath looks up the areas of both
 * ends, then takes either one area chain within the room or a door route with an area chain for
 * each room passed. PathWriter appends the points, Finish sets the destination, and StraightenPath
 * then shortens the corners. The searches leave their result in the shared AreaPath and RoomRoute,
 * so each area chain has to be written out before the next search replaces it.
 */
#include "behaviour/path_finding.h"

#include "behaviour/area_search.h"
#include "behaviour/room_route.h"
#include "core/logging.h"
#include "core/run_state.h"
#include "platform/engine_binding.h"
#include "world/area_graph.h"
#include "behaviour/actor_run_state.h"

namespace kelvo {
namespace {

bool ValidObject(int objnr) {
    return objnr >= 1 && objnr <= ObjectMax && objnr < static_cast<int>(Object.size());
}

// Appends waypoints to one actor's path; what does not fit is dropped and
// remembered, so the caller can refuse the whole path.
class PathWriter {
public:
    // Holds references into WalkPath and WalkPathMax, so points land in the actor's path at once,
    // even if FindPath later returns -1. The index is not checked here; FindPath does that first.
    explicit PathWriter(int actindex) : path_(WalkPath[actindex]), max_(WalkPathMax[actindex]) {}

    // Has to run before Add, because max_ still holds the count of the actor's previous walk.
    void Start(float x, float z, int room, int box) {
        path_[1] = {x, z, room, box, 0};
        max_ = 1;
    }
    void Add(float x, float z, int room, int box, int object) {
        // Index 0 is unused, so with C_WALKPATHMAX = 127 the last point sits at index 127 and a
        // further one is dropped.
        if (max_ >= C_WALKPATHMAX) {
            overflow_ = true;
            return;
        }
        path_[++max_] = {x, z, room, box, object};
    }
    // The final waypoint replaces the last one written.
    void Finish(float x, float z, int room, int box, int object) { path_[max_] = {x, z, room, box, object}; }
    bool Overflow() const { return overflow_; }

    // One waypoint per AreaPath entry: the portal to the next entry, the given
    // end point for the last. A failed search (-1) gives just the end point.
    void AddAreaPath(int room, float endX, float endZ) {
        for (int i = 1; i <= C_AREAPATHMAX && AreaPath[i] != 0; ++i) {
            const int p = AreaPath[i];
            const int next = AreaPath[i + 1];
            // The box belongs to the area being left, not the one entered. For the chain 4, 7, 9
            // the points are portal 4/7 with the box of 4, portal 7/9 with the box of 7, and the
            // end point with the box of 9.
            const int box = AreaBoxOf(room, p);
            if (next != 0) {
                const FloorPoint portal = PortalPoint(room, p, next);
                Add(portal.x, portal.z, room, box, 0);
            } else {
                Add(endX, endZ, room, box, 0);
            }
        }
    }
    // One waypoint per consecutive pair (p, q) of AreaPath: the portal of the pair.
    void AddPortals(int room) {
        // A chain of one area has no pair and adds nothing; the caller then adds the door itself
        // as the end of the stretch.
        const int length = AreaPathLength();
        for (int i = 1; i < length; ++i) {
            const FloorPoint portal = PortalPoint(room, AreaPath[i], AreaPath[i + 1]);
            Add(portal.x, portal.z, room, AreaBoxOf(room, AreaPath[i]), 0);
        }
    }

private:
    std::array<Waypoint, C_WALKPATHMAX + 1>& path_;
    int& max_;
    bool overflow_ = false;
};

// Slot 0, slots past the Actor table and actors without a valid object have no room to read, so
// the fallback is used.
int WalkerRoom(int actindex, int fallback) {
    if (actindex < 1 || actindex >= static_cast<int>(Actor.size())) return fallback;
    const int objnr = Actor[actindex].Object;
    return ValidObject(objnr) ? Object[objnr].Room : fallback;
}

bool LineCrossing(FloorPoint a1, FloorPoint a2, FloorPoint b1, FloorPoint b2, FloorPoint& crossing) {
    // Without the engine function no crossing is reported, and StraightenPath leaves the point at
    // its portal, subject only to the end tests.
    if (!Engine.QX_LineIntersect) return false;
    return QX_LineIntersect(a1.x, a1.z, a2.x, a2.z, b1.x, b1.z, b2.x, b2.z, &crossing.x, &crossing.z) != 0;
}

}  // namespace

int FindPath(int actindex, int startRoom, float startX, float startY, float startZ, int destRoom, float destX,
             float destY, float destZ, int destObject) {
    if (actindex < 0 || actindex >= C_WALKACTORS) {
        if (DebugMode) LogPrintf("> FindPath(): actor slot %d has no walk path\n", actindex);
        return -1;
    }
    PathWriter path(actindex);
    const int sa = FindArea(startRoom, startX, startY, startZ);
    // Looked up in the start room, so it counts only when both ends share that room. Otherwise
    // destArea is set again from destRoom below.
    const int ga = FindArea(startRoom, destX, destY, destZ);
    path.Start(startX, startZ, startRoom, AreaBoxOf(startRoom, sa));

    if (startRoom == destRoom && sa == ga) {
        path.Add(destX, destZ, startRoom, AreaBoxOf(startRoom, sa), 0);
        return 0;
    }

    int result = 0;
    int destArea = ga;
    if (startRoom == destRoom) {
        result = FindAreaPath(WalkerRoom(actindex, startRoom), sa, ga);
        path.AddAreaPath(startRoom, destX, destZ);
    } else {
        // The shortest usable route has three entries: start, one door, goal. On this return the
        // path holds just its start point.
        if (FindRoomRoute(actindex, startRoom, startX, startZ, destRoom, destX, destZ) != 0 || RoomRouteLen < 3)
            return -1;
        int currentArea = sa;
        int door = RoomRoute[2].Door;
        int doorArea = FindAreaXZ(RoomRoute[2].Room, Object[door].X, Object[door].Z);
        int linked = 0;
        // Entry 1 is the start and the last entry the goal, so doors sit at 2 to RoomRouteLen - 1.
        // Each pass writes the portals up to the door, the door, and the linked door in the next
        // room, where the next stretch begins.
        for (int k = 2; k < RoomRouteLen; ++k) {
            const int room = RoomRoute[k].Room;
            // A stretch that cannot be searched still ends at its door; the
            // whole path then counts as failed.
            if (SearchAreaPath(room, currentArea, doorArea) != 0) result = -1;
            path.AddPortals(room);
            path.Add(Object[door].X, Object[door].Z, room, AreaBoxOf(room, doorArea), door);
            linked = Object[door].Link;
            const int nextRoom = RoomRoute[k + 1].Room;
            currentArea = FindAreaXZ(nextRoom, Object[linked].X, Object[linked].Z);
            door = RoomRoute[k + 1].Door;
            // The goal entry has door 0, which must not be looked up as an object; the loop ends
            // after that pass.
            if (door != 0) doorArea = FindAreaXZ(nextRoom, Object[door].X, Object[door].Z);
            path.Add(Object[linked].X, Object[linked].Z, nextRoom, AreaBoxOf(nextRoom, currentArea), linked);
        }
        const int la = FindAreaXZ(destRoom, Object[linked].X, Object[linked].Z);
        destArea = FindAreaXZ(destRoom, destX, destZ);
        if (SearchAreaPath(destRoom, la, destArea) != 0) result = -1;
        if (AreaPath[1] != 0) {
            path.AddAreaPath(destRoom, destX, destZ);
        } else {
            // With an empty chain a point is still needed, since Finish overwrites the last one
            // and would otherwise replace the linked door.
            path.Add(destX, destZ, destRoom, 0, 0);
        }
    }

    // Must precede StraightenPath, which reads the last point as the neighbour of the one before
    // it.
    path.Finish(destX, destZ, destRoom, AreaBoxOf(destRoom, destArea), destObject);
    StraightenPath(actindex);
    // Tested last, so a path that did not fit returns -1 whatever the searches gave.
    if (path.Overflow()) {
        if (DebugMode)
            LogPrintf("> FindPath(): actor %d needs more than %d waypoints, walk refused\n", actindex, C_WALKPATHMAX);
        return -1;
    }
    return result;
}

void StraightenPath(int actindex) {
    if (actindex < 0 || actindex >= C_WALKACTORS) return;
    auto& path = WalkPath[actindex];
    const int count = WalkPathMax[actindex];
    // The first and last points stay fixed, so two points leave nothing to move.
    if (count <= 2) return;
    // Ascending, so each step sees the already moved previous waypoint and the
    // not yet moved next one.
    for (int i = 2; i <= count - 1; ++i) {
        Waypoint& here = path[i];
        const Waypoint& prev = path[i - 1];
        const Waypoint& next = path[i + 1];
        // Each box is that of the area where a step begins, so the pair from here and next names
        // the side crossed at this point. Without such a connection the point stays put.
        const int c = FindConnection(prev.Room, here.Box, next.Box);
        if (c == 0) continue;
        const ConnectionData& side = CD[prev.Room][c];
        const FloorPoint from{prev.X, prev.Z};
        const FloorPoint to{next.X, next.Z};
        FloorPoint crossing;
        if (!side.AlongX) {
            if (LineCrossing(from, to, side.End1, side.End2, crossing)) here.X = crossing.x, here.Z = crossing.z;
            // Keeps the point on the side, with End1 taken as the end of lower Z. For a side at X
            // 10 from Z 2 to Z 6, a crossing at Z 8 becomes End2, (10, 6). The tests also apply
            // when no crossing was found.
            if (here.Z <= side.End1.z) here.X = side.End1.x, here.Z = side.End1.z;
            if (here.Z >= side.End2.z) here.X = side.End2.x, here.Z = side.End2.z;
        } else {
            if (LineCrossing(side.End1, side.End2, from, to, crossing)) here.X = crossing.x, here.Z = crossing.z;
            // The same limit for a side along X, with End1 as the end of lower X.
            if (here.X <= side.End1.x) here.X = side.End1.x, here.Z = side.End1.z;
            if (here.X >= side.End2.x) here.X = side.End2.x, here.Z = side.End2.z;
        }
    }
}

}  // namespace kelvo
