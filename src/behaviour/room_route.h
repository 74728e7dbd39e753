// Which chain of doors leads from a point in one room to a point in another:
// a depth-first search over DoorList.
#pragma once
#include <array>

#include "world/area_graph.h"

namespace kelvo {

inline constexpr int C_ROOMROUTEMAX = 4;     // RoomRoute entries: start, at most two doors, goal
inline constexpr int C_BLOCKEDDOORMAX = 20;  // doors set aside until the next backtrack

struct RoomRouteEntry {
    int Room = 0;
    int Door = 0;  // the door walked to in Room; 0 for the start and goal entries
};

// The last DoorList door in room that is active, of a type other than 3 and not
// yet visited by the running search; 0 if none.
int NextDoor(int room);
// 0 with the route in RoomRoute/RoomRouteLen (or at once when the goal is
// reachable in the start room), -1 when no chain of doors joins the two points.
int FindRoomRoute(int actindex, int startRoom, float x1, float z1, int goalRoom, float x2, float z2);

}  // namespace kelvo
