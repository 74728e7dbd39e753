// Small worlds for the path tests, built straight into the world tables:
// rectangular area boxes, plain objects, doors and walking actors.
#pragma once
#include <gtest/gtest.h>

#include "behaviour/area_search.h"
#include "behaviour/path_finding.h"
#include "behaviour/room_route.h"
#include "core/run_state.h"
#include "world/actors.h"
#include "fresh_state.h"
#include "world/area_graph.h"
#include "world/world_records.h"
#include "behaviour/actor_run_state.h"

namespace kelvo::test {

inline constexpr float kAnyHeight = 10000.0f;

// A fresh world of two empty rooms, with no walks under way.
inline void ClearPathWorld() {
    StartFresh();
    Room.assign(3, RoomRecord{});
    RoomMax = 2;
    SetupAreas();
}

// A box from any four corners in grid order: c0-c1 and c2-c3 run along x,
// c0-c2 and c1-c3 along z.
inline int AddQuadBox(int room, FloorPoint c0, FloorPoint c1, FloorPoint c2, FloorPoint c3, float height = 0.0f) {
    AreaBoxRecord box;
    box.Room = room;
    box.Active = true;
    box.Quad = {c0.x, c0.z, c1.x, c1.z, c2.x, c2.z, c3.x, c3.z};
    box.Height = height;
    AreaBox.push_back(box);
    return AreaBoxRecordMax = static_cast<int>(AreaBox.size()) - 1;
}

// The axis-aligned box x0..x1 by z0..z1.
inline int AddBox(int room, float x0, float z0, float x1, float z1, float height = 0.0f) {
    return AddQuadBox(room, {x0, z0}, {x1, z0}, {x0, z1}, {x1, z1}, height);
}

inline int AddObject(int room, float x, float z, const std::string& name = "thing") {
    ObjectRecord object;
    object.Room = room;
    object.X = x;
    object.Z = z;
    object.Active = true;
    ObjectName.push_back(name);
    object.NameIndex = ObjectNameMax = static_cast<int>(ObjectName.size()) - 1;
    Object.push_back(object);
    return ObjectMax = static_cast<int>(Object.size()) - 1;
}

// Two linked door objects; returns the first (the one in roomA).
inline int AddDoorPair(int roomA, float xa, float za, int roomB, float xb, float zb) {
    const int a = AddObject(roomA, xa, za, "door");
    const int b = AddObject(roomB, xb, zb, "door");
    Object[a].Link = b;
    Object[b].Link = a;
    return a;
}

// A character standing at (x, z) in room; returns its actor slot. Slots are
// handed out in order, so a test that needs slot n adds n actors.
inline int AddWalker(int room, float x, float z, float y = 0.0f) {
    const int objnr = AddObject(room, x, z, "walker");
    Object[objnr].Kind = 2;
    ActorRecord actor;
    actor.Object = objnr;
    actor.X = x;
    actor.Y = y;
    actor.Z = z;
    actor.LastValidXYZ = {x, y, z};
    Actor.push_back(actor);
    ActorMax = static_cast<int>(Actor.size()) - 1;
    Object[objnr].Actor = ActorMax;
    return ActorMax;
}

// Area numbers of the last search, without the terminating 0.
inline std::vector<int> AreaPathAreas() {
    std::vector<int> areas;
    for (int i = 1; i <= C_AREAPATHMAX && AreaPath[i] != 0; ++i) areas.push_back(AreaPath[i]);
    return areas;
}

struct ExpectedWaypoint {
    float x;
    float z;
    int room;
    int box;
    int object;
};

inline void ExpectWalkPath(int actindex, const std::vector<ExpectedWaypoint>& expected) {
    ASSERT_EQ(WalkPathMax[actindex], static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const Waypoint& got = WalkPath[actindex][i + 1];
        SCOPED_TRACE("waypoint " + std::to_string(i + 1));
        EXPECT_NEAR(got.X, expected[i].x, 1e-4f);
        EXPECT_NEAR(got.Z, expected[i].z, 1e-4f);
        EXPECT_EQ(got.Room, expected[i].room);
        EXPECT_EQ(got.Box, expected[i].box);
        EXPECT_EQ(got.Object, expected[i].object);
    }
}

}  // namespace kelvo::test
