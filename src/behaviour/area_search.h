// Searches over the area graph of one room: which chain of touching areas leads
// from one area to another. The scratch tables are global and shared by every
// caller; each search clears what it uses.
#pragma once
#include <array>

#include "world/area_graph.h"

namespace kelvo {

inline constexpr int C_AREAPATHMAX = 127;

// Areas 1..n of the last search followed by 0; -1 in slot 1 marks a failed
// search. The slot after the last one always stays 0.
inline std::array<int, C_AREAPATHMAX + 2> AreaPath = {};
// Visited bytes of areas 0..127.
inline std::array<unsigned char, C_AREALINKMAX + 1> AreaVisited = {};

// One depth-first search that always moves on to the highest-numbered unvisited
// neighbour. 0 with the path in AreaPath (empty when start = goal), -1 if none.
int SearchAreaPath(int room, int startArea, int goalArea);
// Up to ten depth-first searches that step straight to the goal when it is a
// neighbour, each using only areas the earlier ones never entered; keeps the
// shortest path found. 0 on success, -1 if none.
int FindAreaPath(int room, int startArea, int goalArea);
// Whether the area of (x2, z2) can be reached from the area of (x1, z1),
// heights ignored. Leaves the search in AreaPath.
bool AreaReachable(int room, float x1, float z1, float x2, float z2);
// Number of areas in AreaPath (0 when empty or failed).
int AreaPathLength();

}  // namespace kelvo
