#include "behaviour/room_route.h"

#include "behaviour/area_search.h"
#include "core/logging.h"
#include "core/run_state.h"
#include "behaviour/actor_run_state.h"

namespace kelvo {
namespace {

constexpr int kClosedDoorType = 3;

struct RoutePosition {
    int room = 0;
    float x = 0.0f;
    float z = 0.0f;
};

bool ValidObject(int objnr) {
    return objnr >= 1 && objnr <= ObjectMax && objnr < static_cast<int>(Object.size());
}

void MarkDoorVisited(int objnr) {
    for (int e = 1; e <= DoorMax; ++e)
        if (DoorList[e].Object == objnr) DoorList[e].Visited = true;
}

// Sets a door aside until the next backtrack. When the blocked list is full the
// door stays visited for the rest of the search.
void BlockDoor(int objnr) {
    for (int e = 1; e <= DoorMax; ++e) {
        if (DoorList[e].Object != objnr) continue;
        DoorList[e].Visited = true;
        if (BlockedDoorMax < C_BLOCKEDDOORMAX) {
            BlockedDoor[++BlockedDoorMax] = e;
        } else if (DebugMode) {
            LogPrintf("> FindRoomRoute(): blocked-door list full, door %d set aside for the whole search\n", objnr);
        }
    }
}

void ReleaseBlockedDoors() {
    for (int i = 1; i <= BlockedDoorMax; ++i) DoorList[BlockedDoor[i]].Visited = false;
    BlockedDoorMax = 0;
}

RoutePosition DoorPosition(int objnr) {
    return {Object[objnr].Room, Object[objnr].X, Object[objnr].Z};
}

}  // namespace

int NextDoor(int room) {
    for (int e = DoorMax; e >= 1; --e) {
        const DoorEntry& entry = DoorList[e];
        if (entry.Room != room || entry.Visited || !ValidObject(entry.Object)) continue;
        const ObjectRecord& door = Object[entry.Object];
        if (door.Active && door.Type != kClosedDoorType) return entry.Object;
    }
    return 0;
}

int FindRoomRoute(int /*actindex*/, int startRoom, float x1, float z1, int goalRoom, float x2, float z2) {
    RoomRoute = {};
    RoomRouteLen = 0;
    if (startRoom == goalRoom && AreaReachable(startRoom, x1, z1, x2, z2)) return 0;

    // Door-visited bytes are scratch of this search; a finished search leaves
    // its route marked, so every search starts from a clean list.
    for (DoorEntry& entry : DoorList) entry.Visited = false;
    BlockedDoorMax = 0;
    RoomRoute[1] = {startRoom, 0};
    int k = 1;
    RoutePosition current{startRoom, x1, z1};

    while (k > 0) {
        const int d = NextDoor(current.room);
        if (d > 0) {
            const ObjectRecord& door = Object[d];
            // A door is taken only when its far side exists, the route has room
            // for it and the goal entry after it, and it can be walked to.
            if (!ValidObject(door.Link) || k + 2 > C_ROOMROUTEMAX ||
                !AreaReachable(current.room, current.x, current.z, door.X, door.Z)) {
                BlockDoor(d);
                continue;
            }
            RoomRoute[++k] = {door.Room, d};
            current = DoorPosition(door.Link);
            if (current.room == goalRoom && AreaReachable(goalRoom, current.x, current.z, x2, z2)) {
                RoomRoute[k + 1] = {current.room, 0};
                k = 0;
            }
            MarkDoorVisited(d);
            MarkDoorVisited(door.Link);
            continue;
        }
        RoomRoute[k] = {};
        --k;
        if (k == 1) {
            current = {startRoom, x1, z1};
            RoomRoute[1] = {startRoom, 0};
        } else if (k > 1) {
            current = DoorPosition(Object[RoomRoute[k].Door].Link);
        }
        ReleaseBlockedDoors();
    }

    if (RoomRoute[1].Room == 0) {
        RoomRoute[1].Room = -1;
        return -1;
    }
    while (RoomRouteLen < C_ROOMROUTEMAX && RoomRoute[RoomRouteLen + 1].Room != 0) ++RoomRouteLen;
    return 0;
}

}  // namespace kelvo
