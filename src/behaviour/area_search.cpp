#include "behaviour/area_search.h"

#include <algorithm>

namespace kelvo {
namespace {

constexpr int kMaxPathRuns = 10;

bool SearchableArea(int area) {
    return area >= 1 && area <= C_AREALINKMAX;
}

// The highest-numbered unvisited neighbour of `from`; with preferGoal the goal
// itself first when it is an unvisited neighbour.
int NextArea(int room, int from, int goal, bool preferGoal) {
    if (preferGoal && SearchableArea(goal) && !AreaVisited[goal] && AreasConnected(room, from, goal)) return goal;
    const int top = room >= 1 && room <= C_ROOMTABLES ? std::min(AreaBoxMax[room], C_AREALINKMAX) : 0;
    for (int n = top; n >= 1; --n)
        if (!AreaVisited[n] && AreasConnected(room, from, n)) return n;
    return 0;
}

// Depth-first search with AreaPath as its stack. Returns the number of areas on
// the stack when the goal was reached, 0 when the stack ran empty.
int DepthFirst(int room, int start, int goal, bool preferGoal) {
    if (!SearchableArea(start)) return 0;
    int top = 1;
    AreaPath[1] = start;
    AreaVisited[start] = 1;
    while (top > 0) {
        // Every pushed area is a distinct unvisited one of areas 1..127, so
        // the stack cannot outgrow AreaPath.
        const int next = top < C_AREAPATHMAX ? NextArea(room, AreaPath[top], goal, preferGoal) : 0;
        if (next != 0) {
            AreaPath[++top] = next;
            AreaVisited[next] = 1;
            if (next == goal) return top;
        } else {
            AreaPath[top--] = 0;
        }
    }
    return 0;
}

}  // namespace

int AreaPathLength() {
    int n = 0;
    while (n < C_AREAPATHMAX && AreaPath[n + 1] > 0) ++n;
    return n;
}

int SearchAreaPath(int room, int startArea, int goalArea) {
    AreaPath = {};
    AreaVisited = {};
    if (startArea == goalArea) return 0;
    if (DepthFirst(room, startArea, goalArea, false) == 0) {
        AreaPath[1] = -1;
        return -1;
    }
    return 0;
}

int FindAreaPath(int room, int startArea, int goalArea) {
    AreaPath = {};
    AreaVisited = {};
    if (startArea == goalArea) return 0;
    std::array<int, C_AREAPATHMAX + 2> best = {};
    int bestLength = 0;
    for (int run = 1; run <= kMaxPathRuns; ++run) {
        AreaPath = {};
        const int length = DepthFirst(room, startArea, goalArea, true);
        if (SearchableArea(goalArea)) AreaVisited[goalArea] = 0;
        if (length == 0) break;
        if (bestLength == 0 || length < bestLength) {
            best = AreaPath;
            bestLength = length;
        }
        if (length == 2) break;
    }
    AreaPath = {};
    if (bestLength == 0) {
        AreaPath[1] = -1;
        return -1;
    }
    std::copy_n(best.begin() + 1, bestLength, AreaPath.begin() + 1);
    return 0;
}

bool AreaReachable(int room, float x1, float z1, float x2, float z2) {
    const int a = FindAreaXZ(room, x1, z1);
    const int b = FindAreaXZ(room, x2, z2);
    if (a == b) return true;
    return SearchAreaPath(room, a, b) == 0;
}

}  // namespace kelvo
