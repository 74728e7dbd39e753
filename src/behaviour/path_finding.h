// The waypoints of a walk: from the area chain (and, between rooms, the door
// chain) to the list of points the movement code walks an actor along.
#pragma once
#include <array>

namespace kelvo {

inline constexpr int C_WALKACTORS = 25;    // actor slots 0..24 with a walk path
inline constexpr int C_WALKPATHMAX = 127;  // waypoints of one walk path

struct Waypoint {
    float X = 0.0f;
    float Z = 0.0f;
    int Room = 0;
    int Box = 0;     // box of the area in which the step towards this waypoint begins
    int Object = 0;  // the door passed here, or at the last waypoint the destination object
};

// Fills WalkPath[actindex]: 0 on success, -1 when an area search or the door
// route failed or the path does not fit; actor slots beyond the table get -1
// and no path.
int FindPath(int actindex, int startRoom, float startX, float startY, float startZ, int destRoom, float destX,
             float destY, float destZ, int destObject);
// Pulls every intermediate waypoint onto the straight line between its
// neighbours where that line crosses the shared side of the two areas.
void StraightenPath(int actindex);

}  // namespace kelvo
