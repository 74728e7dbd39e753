// The walkable-area graph: the area boxes of each room numbered as areas, which
// areas touch, the crossing point (portal) and shared segment of every touching
// pair, and the list of doors. Built once at start-up by `SetupAreas`; loading a
// room does not rebuild it.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "world/world_check.h"
#include "world/world_records.h"

namespace kelvo {

// C_SCRBOXMAX (world/world_check.h) area slots per room.
inline constexpr int C_AREALINKMAX = 127;  // areas 1..127 take part in connections and searches
inline constexpr int C_PORTALMAX = 127;    // AreaPortal and CD entries of one room

// A point on the floor plane.
struct FloorPoint {
    float x = 0.0f;
    float z = 0.0f;
};

// Area n of a room: its box number and the set of areas it touches. Area k sits
// in bit (k mod 32) of word (k - 1) div 32 + 1, so area 32 is bit 0 of word 1.
struct AreaSlot {
    int Box = 0;
    std::array<uint32_t, 5> AreaConnect = {};  // words 1..4
};

struct AreaPortalEntry {
    int AreaA = 0;  // lower area number; 0 ends the list
    int AreaB = 0;  // higher area number
    float X = 0.0f;
    float Z = 0.0f;
};

// The shared side of two touching areas.
struct ConnectionData {
    int Area1 = 0;  // box of the lower-numbered area
    int Area2 = 0;  // box of the higher-numbered area
    bool AlongX = false;
    FloorPoint End1;  // the end nearer the low end of the running axis
    FloorPoint End2;
};

struct DoorEntry {
    int Room = 0;
    int Object = 0;
    bool Visited = false;  // scratch of the door-route search
};

inline std::array<int, C_ROOMTABLES + 1> AreaBoxMax = {};
inline std::array<std::array<AreaSlot, C_SCRBOXMAX + 1>, C_ROOMTABLES + 1> Area = {};
// Per room entries 1..C_PORTALMAX; one more slot keeps the list terminated when full.
inline std::array<std::array<AreaPortalEntry, C_PORTALMAX + 2>, C_ROOMTABLES + 1> AreaPortal = {};
inline std::array<std::array<ConnectionData, C_PORTALMAX + 1>, C_ROOMTABLES + 1> CD = {};
inline std::array<int, C_ROOMTABLES + 1> CDMax = {};
inline std::vector<DoorEntry> DoorList;  // 1..DoorMax
inline int DoorMax = 0;

// Numbers the areas of rooms 1..RoomMax, connects them and builds the door list.
void SetupAreas();
// Sets the touch bits, portals and CD entries of one room's areas.
void ConnectAreas(int room);
// Appends every object with a non-zero link to DoorList, in object order.
void BuildDoorList();

// Corner p on side q1-q2: exact in x, within 1.0 in z for a side that is not
// parallel to z.
bool PointOnSide(FloorPoint p, FloorPoint q1, FloorPoint q2);
// Whether two area boxes (box numbers) share a corner or a side.
bool BoxesTouch(int boxA, int boxB);
// Records the portal and CD entry of areas a and b; false when the room's
// portal list is full (the pair then stays unconnected).
bool AddPortal(int room, int a, int b, int boxA, int boxB);

FloorPoint BoxCorner(int box, int corner);
// Inside or on the boundary of a quad in grid order (the point-in-box test that
// the other box kinds share).
bool PointInQuad(const QuadCorners& quad, float x, float z);
// Inside or on the boundary of the quad of `box`.
bool PointInBox(int box, float x, float z);
// Whether area b is in the touch set of area a.
bool AreasConnected(int room, int a, int b);
// The box of area n of room, 0 when there is none.
int AreaBoxOf(int room, int area);

// First area whose box holds (x, z) and whose height is within 200.0 of y (or is
// 10000.0, any height); 0 if none.
int FindArea(int room, float x, float y, float z);
// The same without the height test.
int FindAreaXZ(int room, float x, float z);
// Moves (x, z) onto the nearest probe point that lies in an area.
void FindNearestAreaXZ(int room, float& x, float& z, float y, int destObject, int walkerObject);

// The portal point of areas a and b, (0, 0) when they have none.
FloorPoint PortalPoint(int room, int a, int b);
// The 1-based CD index of the shared side of two boxes, 0 if none.
int FindConnection(int room, int box1, int box2);

}  // namespace kelvo
