// What the characters carry from frame to frame beside their records: the
// planned walk paths, the watch on walkers that make no progress, the door
// route being searched, the pending user actions, the wall the last probe
// hit and the door the followed character last came through. One value, so
// that a new session (or a test) starts from `ActorRunState{}`.
#pragma once
#include <array>
#include <vector>

#include "behaviour/actor_movement_stuck.h"
#include "behaviour/path_finding.h"
#include "behaviour/room_route.h"
#include "behaviour/scene_actions.h"

namespace kelvo {

// A wall plane as the engine's probe reports it.
struct WallPlane {
    float nx = 0.0f, ny = 0.0f, nz = 0.0f, d = 0.0f;
    bool operator==(const WallPlane&) const = default;
};

struct ActorRunState {
    std::array<std::array<Waypoint, C_WALKPATHMAX + 1>, C_WALKACTORS> WalkPath = {};  // 1..WalkPathMax
    std::array<int, C_WALKACTORS> WalkPathMax = {};
    // Recoveries (resets and jumps) per actor slot since the start, for the
    // headless runner's summary.
    std::array<int, C_WALKACTORS> StuckRecoveries = {};
    std::array<ProgressWatch, C_WALKACTORS> SegmentProgress = {};

    std::array<RoomRouteEntry, C_ROOMROUTEMAX + 1> RoomRoute = {};  // 1..C_ROOMROUTEMAX
    int RoomRouteLen = 0;
    // DoorList entries that were not reachable from the current position.
    std::array<int, C_BLOCKEDDOORMAX + 1> BlockedDoor = {};  // 1..BlockedDoorMax
    int BlockedDoorMax = 0;

    // Set while the followed character is to return to "idle" when its walk is
    // stopped; cleared by StopWalk.
    bool FollowIdle = false;
    // By actor; entry 0 is a scratch entry for numbers outside the table.
    std::vector<ActorAction> Actions = std::vector<ActorAction>(1);
    // The door the followed character last went through to the other side: the
    // pointer resting on it must not send the character straight back.
    int ArrivalDoor = 0;
    // The wall the last movement probe slid along.
    WallPlane LastWall;
};
inline ActorRunState TheActorRun;

inline auto& WalkPath = TheActorRun.WalkPath;
inline auto& WalkPathMax = TheActorRun.WalkPathMax;
inline auto& StuckRecoveries = TheActorRun.StuckRecoveries;
inline auto& SegmentProgress = TheActorRun.SegmentProgress;
inline auto& RoomRoute = TheActorRun.RoomRoute;
inline auto& RoomRouteLen = TheActorRun.RoomRouteLen;
inline auto& BlockedDoor = TheActorRun.BlockedDoor;
inline auto& BlockedDoorMax = TheActorRun.BlockedDoorMax;
inline auto& FollowIdle = TheActorRun.FollowIdle;

}  // namespace kelvo
