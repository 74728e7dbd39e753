#include "world/area_graph.h"

#include <algorithm>
#include <cmath>

#include "core/logging.h"
#include "core/run_state.h"
#include "world/actors.h"

namespace kelvo {
namespace {

constexpr float kHeightAny = 10000.0f;
constexpr float kConnectHeightRange = 200.0f;
constexpr float kSideTolerance = 1.0f;
constexpr int kNearestRings = 199;

bool ValidRoom(int room) {
    return room >= 1 && room <= C_ROOMTABLES;
}

bool ValidBox(int box) {
    return box >= 1 && box <= AreaBoxRecordMax && box < static_cast<int>(AreaBox.size());
}

bool ValidObject(int objnr) {
    return objnr >= 1 && objnr <= ObjectMax && objnr < static_cast<int>(Object.size());
}

int AreaCount(int room) {
    return ValidRoom(room) ? std::min(AreaBoxMax[room], C_SCRBOXMAX) : 0;
}

void SetConnectBit(AreaSlot& slot, int area) {
    slot.AreaConnect[(area - 1) / 32 + 1] |= uint32_t{1} << (area % 32);
}

// One of the sixteen corner-on-side tests. The corner belongs to the first set
// (A or B) named by cornerOfB, the side it is tested against to the other set;
// the portal is computed from side S (same set as the corner) and side T (the
// tested side).
struct TouchTest {
    bool cornerOfB;
    int corner;
    int t1, t2;  // tested side, corners of the other box
    int s1, s2;  // first side of the portal, corners of the corner's box
    bool alongX;
};

constexpr TouchTest kTouchTests[16] = {
    {false, 0, 3, 1, 2, 0, false}, {false, 0, 2, 3, 0, 1, true},  {false, 1, 2, 0, 3, 1, false},
    {false, 1, 2, 3, 0, 1, true},  {false, 2, 3, 1, 2, 0, false}, {false, 2, 0, 1, 2, 3, true},
    {false, 3, 2, 0, 3, 1, false}, {false, 3, 0, 1, 2, 3, true},  {true, 0, 3, 1, 2, 0, false},
    {true, 0, 2, 3, 0, 1, true},   {true, 1, 2, 0, 3, 1, false},  {true, 1, 2, 3, 0, 1, true},
    {true, 2, 3, 1, 2, 0, false},  {true, 2, 0, 1, 2, 3, true},   {true, 3, 2, 0, 3, 1, false},
    {true, 3, 0, 1, 2, 3, true},
};

bool TestHolds(const TouchTest& t, int boxA, int boxB) {
    const int own = t.cornerOfB ? boxB : boxA;
    const int other = t.cornerOfB ? boxA : boxB;
    return PointOnSide(BoxCorner(own, t.corner), BoxCorner(other, t.t1), BoxCorner(other, t.t2));
}

// The coordinate of side s1-s2 across the running axis at `along` (z for a side
// along z, x for a side along x).
float SideCrossAt(FloorPoint s1, FloorPoint s2, float along, bool alongX) {
    const float a1 = alongX ? s1.x : s1.z;
    const float a2 = alongX ? s2.x : s2.z;
    const float c1 = alongX ? s1.z : s1.x;
    const float c2 = alongX ? s2.z : s2.x;
    // Ends that share the cross coordinate, and sides that do not advance along
    // the axis at all, give that end's coordinate.
    if (c1 == c2 || a1 == a2) return c1;
    return c1 + (along - a1) * (c2 - c1) / (a2 - a1);
}

bool InBoxTriangle(FloorPoint a, FloorPoint b, FloorPoint c, float x, float z) {
    const float d1 = (b.x - a.x) * (z - a.z) - (b.z - a.z) * (x - a.x);
    const float d2 = (c.x - b.x) * (z - b.z) - (c.z - b.z) * (x - b.x);
    const float d3 = (a.x - c.x) * (z - c.z) - (a.z - c.z) * (x - c.x);
    return (d1 >= 0.0f && d2 >= 0.0f && d3 >= 0.0f) || (d1 <= 0.0f && d2 <= 0.0f && d3 <= 0.0f);
}

int ScanAreas(int room, float x, float y, float z, bool testHeight) {
    const int count = AreaCount(room);
    for (int n = 1; n <= count; ++n) {
        const int box = Area[room][n].Box;
        if (!ValidBox(box) || !PointInBox(box, x, z)) continue;
        // A box of "any height" (a slope, a beach) holds a point at any height:
        // taken literally, nobody could stand in it, start a walk there or
        // be sent there.
        const float h = AreaBox[box].Height;
        if (testHeight && h < kHeightAny && std::fabs(h - y) > kConnectHeightRange) continue;
        return n;
    }
    return 0;
}

}  // namespace

FloorPoint BoxCorner(int box, int corner) {
    if (!ValidBox(box) || corner < 0 || corner > 3) return {};
    const QuadCorners& q = AreaBox[box].Quad;
    return {q[static_cast<size_t>(corner) * 2], q[static_cast<size_t>(corner) * 2 + 1]};
}

bool PointOnSide(FloorPoint p, FloorPoint q1, FloorPoint q2) {
    if (q1.x > q2.x) std::swap(q1, q2);
    if (p.x < q1.x || p.x > q2.x) return false;
    if (q1.x == q2.x) return p.z >= std::min(q1.z, q2.z) && p.z <= std::max(q1.z, q2.z);
    const float sideZ = q1.z + (p.x - q1.x) * (q2.z - q1.z) / (q2.x - q1.x);
    return std::fabs(p.z - sideZ) <= kSideTolerance;
}

bool BoxesTouch(int boxA, int boxB) {
    for (const TouchTest& t : kTouchTests)
        if (TestHolds(t, boxA, boxB)) return true;
    return false;
}

bool AddPortal(int room, int a, int b, int boxA, int boxB) {
    if (!ValidRoom(room)) return false;
    if (a > b) std::swap(a, b);
    auto& portals = AreaPortal[room];
    int entry = 1;
    for (; entry <= C_PORTALMAX && portals[entry].AreaA != 0; ++entry)
        if (portals[entry].AreaA == a && portals[entry].AreaB == b) return true;
    if (entry > C_PORTALMAX) {
        if (DebugMode)
            LogPrintf("> AddPortal(): room %d has %d portals, areas %d and %d left apart\n", room, C_PORTALMAX, a, b);
        return false;
    }
    AreaPortalEntry& portal = portals[entry];
    portal = {a, b, 0.0f, 0.0f};

    for (const TouchTest& t : kTouchTests) {
        if (!TestHolds(t, boxA, boxB)) continue;
        const int own = t.cornerOfB ? boxB : boxA;
        const int other = t.cornerOfB ? boxA : boxB;
        const FloorPoint s1 = BoxCorner(own, t.s1);
        const FloorPoint s2 = BoxCorner(own, t.s2);
        std::array<FloorPoint, 4> ends = {s1, s2, BoxCorner(other, t.t1), BoxCorner(other, t.t2)};
        // Equal coordinates keep the order S1, S2, T1, T2.
        std::stable_sort(ends.begin(), ends.end(),
                         [&](FloorPoint l, FloorPoint r) { return t.alongX ? l.x < r.x : l.z < r.z; });
        const float middle = t.alongX ? (ends[1].x + ends[2].x) * 0.5f : (ends[1].z + ends[2].z) * 0.5f;
        const float cross = SideCrossAt(s1, s2, middle, t.alongX);
        portal.X = t.alongX ? middle : cross;
        portal.Z = t.alongX ? cross : middle;
        // Never more CD entries than portals, so the count stays within the table.
        CD[room][++CDMax[room]] = {boxA, boxB, t.alongX, ends[1], ends[2]};
        return true;
    }
    // Called only for touching boxes; a pair without a deciding test keeps a
    // portal at (0, 0) and no CD entry.
    return true;
}

void ConnectAreas(int room) {
    if (!ValidRoom(room)) return;
    const int count = AreaCount(room);
    const int linked = std::min(count, C_AREALINKMAX);
    for (int i = 1; i <= linked; ++i) {
        for (int j = 1; j <= linked; ++j) {
            if (j == i) continue;
            const int boxI = Area[room][i].Box;
            const int boxJ = Area[room][j].Box;
            const float hi = AreaBox[boxI].Height;
            const float hj = AreaBox[boxJ].Height;
            if (!(hi >= kHeightAny || hj >= kHeightAny || std::fabs(hi - hj) <= kConnectHeightRange)) continue;
            if (!BoxesTouch(boxI, boxJ)) continue;
            if (!AddPortal(room, i, j, boxI, boxJ)) continue;
            SetConnectBit(Area[room][i], j);
            SetConnectBit(Area[room][j], i);
        }
    }
}

void BuildDoorList() {
    DoorList.assign(1, DoorEntry{});
    for (int o = 1; ValidObject(o); ++o)
        if (Object[o].Link != 0) DoorList.push_back({Object[o].Room, o, false});
    DoorMax = static_cast<int>(DoorList.size()) - 1;
}

void SetupAreas() {
    Area = {};
    AreaPortal = {};
    CD = {};
    CDMax = {};
    AreaBoxMax = {};
    if (DebugMode && RoomMax > C_ROOMTABLES)
        LogPrintf("> SetupAreas(): RoomMax (%d) > %d, the further rooms have no areas\n", RoomMax, C_ROOMTABLES);
    for (int room = 1; room <= std::min(RoomMax, C_ROOMTABLES); ++room) {
        for (int box = 1; ValidBox(box); ++box) {
            if (AreaBox[box].Room != room) continue;
            if (AreaBoxMax[room] >= C_SCRBOXMAX) {
                if (DebugMode) LogPrintf("> SetupAreas(): AreaBoxMax[%d] (%d) >=C_SCRBOXMAX\n", room, AreaBoxMax[room]);
                break;
            }
            Area[room][++AreaBoxMax[room]].Box = box;
        }
        ConnectAreas(room);
    }
    BuildDoorList();
}

bool AreasConnected(int room, int a, int b) {
    if (!ValidRoom(room) || a < 1 || a > C_AREALINKMAX || b < 1 || b > C_AREALINKMAX) return false;
    return (Area[room][a].AreaConnect[(b - 1) / 32 + 1] >> (b % 32)) & 1u;
}

int AreaBoxOf(int room, int area) {
    if (area < 1 || area > AreaCount(room)) return 0;
    return Area[room][area].Box;
}

bool PointInQuad(const QuadCorners& quad, float x, float z) {
    const FloorPoint c0{quad[0], quad[1]};
    const FloorPoint c1{quad[2], quad[3]};
    const FloorPoint c2{quad[4], quad[5]};
    const FloorPoint c3{quad[6], quad[7]};
    return InBoxTriangle(c0, c1, c2, x, z) || InBoxTriangle(c0, c1, c3, x, z) || InBoxTriangle(c0, c3, c2, x, z);
}

bool PointInBox(int box, float x, float z) {
    return ValidBox(box) && PointInQuad(AreaBox[box].Quad, x, z);
}

int FindArea(int room, float x, float y, float z) {
    return ScanAreas(room, x, y, z, true);
}

int FindAreaXZ(int room, float x, float z) {
    return ScanAreas(room, x, 0.0f, z, false);
}

void FindNearestAreaXZ(int room, float& x, float& z, float y, int destObject, int walkerObject) {
    for (int i = 1; i <= kNearestRings; ++i) {
        const float step = static_cast<float>(i);
        const FloorPoint probes[4] = {{x, z - step}, {x, z + step}, {x - step, z}, {x + step, z}};
        for (const FloorPoint& probe : probes) {
            if (FindArea(room, probe.x, y, probe.z) != 0) {
                x = probe.x;
                z = probe.z;
                return;
            }
        }
    }
    if (DebugMode) {
        const char* name = "";
        float wx = 0.0f, wy = 0.0f, wz = 0.0f;
        if (ValidObject(walkerObject)) {
            const ObjectRecord& walker = Object[walkerObject];
            if (walker.NameIndex >= 0 && walker.NameIndex < static_cast<int>(ObjectName.size()))
                name = ObjectName[walker.NameIndex].c_str();
            wx = walker.X, wy = walker.Y, wz = walker.Z;
            const int a = ActorIndexOf(walkerObject);
            if (a != 0) wx = Actor[a].X, wy = Actor[a].Y, wz = Actor[a].Z;
        }
        LogPrintf(
            "FindNearestAreaXZ(%3.2f,%3.2f) destobjnr=%d: Could not locate area for Object: '%s' Standing at "
            "%3.2f,%3.2f,%3.2f\n",
            x, z, destObject, name, wx, wy, wz);
    }
    // A room without areas leaves the point where it is.
    const int box = AreaBoxOf(room, 1);
    if (box == 0) return;
    const FloorPoint c0 = BoxCorner(box, 0);
    x = c0.x + 1.0f;
    z = c0.z + 1.0f;
}

FloorPoint PortalPoint(int room, int a, int b) {
    if (!ValidRoom(room)) return {};
    if (a > b) std::swap(a, b);
    // Every portal is scanned: a room has more portals than areas as soon as
    // boxes touch at corners, and a portal missed here would send the walker
    // to (0, 0).
    for (int entry = 1; entry <= C_PORTALMAX && AreaPortal[room][entry].AreaA != 0; ++entry) {
        const AreaPortalEntry& portal = AreaPortal[room][entry];
        if (portal.AreaA == a && portal.AreaB == b) return {portal.X, portal.Z};
    }
    return {};
}

int FindConnection(int room, int box1, int box2) {
    if (!ValidRoom(room)) return 0;
    if (box1 > box2) std::swap(box1, box2);
    for (int c = 1; c <= CDMax[room]; ++c)
        if (CD[room][c].Area1 == box1 && CD[room][c].Area2 == box2) return c;
    return 0;
}

}  // namespace kelvo
