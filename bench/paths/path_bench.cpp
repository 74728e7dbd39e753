// FindPath and SetupAreas on generated layouts of area boxes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "behaviour/path_finding.h"
#include "platform/engine_binding.h"
#include "world/area_graph.h"
#include "world/world_records.h"
#include "behaviour/actor_run_state.h"

namespace kelvo {
namespace {

constexpr float kCell = 100.0f;

void BindEngineOnce() {
    if (Engine.QX_LineIntersect) return;
    std::string detail;
    if (BindEngine(KELVO_BENCH_ENGINE, detail) != BindResult::Ok) std::abort();
}

void ClearWorld() {
    Room.assign(3, RoomRecord{});
    RoomMax = 2;
    AreaBox.assign(1, AreaBoxRecord{});
    AreaBoxRecordMax = 0;
    Object.assign(1, ObjectRecord{});
    ObjectMax = 0;
    Actor.assign(1, ActorRecord{});
    ActorMax = 0;
}

void AddCell(int room, int col, int row) {
    AreaBoxRecord box;
    box.Room = room;
    box.Active = true;
    const float x0 = kCell * col, z0 = kCell * row, x1 = x0 + kCell, z1 = z0 + kCell;
    box.Quad = {x0, z0, x1, z0, x0, z1, x1, z1};
    AreaBox.push_back(box);
    AreaBoxRecordMax = static_cast<int>(AreaBox.size()) - 1;
}

void AddGrid(int room, int side) {
    for (int row = 0; row < side; ++row)
        for (int col = 0; col < side; ++col) AddCell(room, col, row);
}

// A corridor of `length` cells in a row: each cell touches only the cells
// before and after it.
void AddCorridor(int room, int length) {
    for (int n = 0; n < length; ++n) AddCell(room, n, 0);
}

float CellCentre(int index) {
    return kCell * index + kCell * 0.5f;
}

void BM_SetupAreasGrid(benchmark::State& state) {
    ClearWorld();
    AddGrid(1, static_cast<int>(state.range(0)));
    for (auto _ : state) SetupAreas();
    state.counters["areas"] = AreaBoxMax[1];
    state.counters["portals"] = CDMax[1];
}
BENCHMARK(BM_SetupAreasGrid)->Arg(6)->Arg(11)->Arg(30)->Unit(benchmark::kMicrosecond);

// Corner to corner across a grid whose touching pairs (sides and corners) all
// fit the portal list.
void BM_FindPathGrid6(benchmark::State& state) {
    BindEngineOnce();
    ClearWorld();
    AddGrid(1, 6);
    SetupAreas();
    const float from = CellCentre(0), to = CellCentre(5);
    int result = 0;
    for (auto _ : state) {
        result = FindPath(1, 1, from, 0, from, 1, to, 0, to, 0);
        benchmark::DoNotOptimize(result);
    }
    state.counters["waypoints"] = WalkPathMax[1];
    state.counters["result"] = result;
}
BENCHMARK(BM_FindPathGrid6);

// The first row of a 30 x 30 grid: only the first areas get portals before the
// portal list is full, so the walk stays within them.
void BM_FindPathGrid30FirstRow(benchmark::State& state) {
    BindEngineOnce();
    ClearWorld();
    AddGrid(1, 30);
    SetupAreas();
    const float from = CellCentre(0), to = CellCentre(29);
    const float z = CellCentre(0);
    int result = 0;
    for (auto _ : state) {
        result = FindPath(1, 1, from, 0, z, 1, to, 0, z, 0);
        benchmark::DoNotOptimize(result);
    }
    state.counters["waypoints"] = WalkPathMax[1];
    state.counters["result"] = result;
}
BENCHMARK(BM_FindPathGrid30FirstRow);

// End to end along a corridor: up to the longest path the tables allow.
void BM_FindPathCorridor(benchmark::State& state) {
    BindEngineOnce();
    ClearWorld();
    const int length = static_cast<int>(state.range(0));
    AddCorridor(1, length);
    SetupAreas();
    const QuadCorners& first = AreaBox[1].Quad;
    const QuadCorners& last = AreaBox[length].Quad;
    const float fx = first[0] + kCell * 0.5f, fz = first[1] + kCell * 0.5f;
    const float tx = last[0] + kCell * 0.5f, tz = last[1] + kCell * 0.5f;
    int result = 0;
    for (auto _ : state) {
        result = FindPath(1, 1, fx, 0, fz, 1, tx, 0, tz, 0);
        benchmark::DoNotOptimize(result);
    }
    state.counters["waypoints"] = WalkPathMax[1];
    state.counters["result"] = result;
}
BENCHMARK(BM_FindPathCorridor)->Arg(16)->Arg(64)->Arg(126);

// Between two rooms of 6 x 6 cells through a door in the far corner.
void BM_FindPathThroughDoor(benchmark::State& state) {
    BindEngineOnce();
    ClearWorld();
    AddGrid(1, 6);
    AddGrid(2, 6);
    for (int i = 0; i < 2; ++i) {
        ObjectRecord door;
        door.Room = i + 1;
        door.X = door.Z = CellCentre(5);
        door.Active = true;
        door.Link = 2 - i;
        Object.push_back(door);
    }
    ObjectMax = 2;
    SetupAreas();
    const float from = CellCentre(0);
    int result = 0;
    for (auto _ : state) {
        result = FindPath(1, 1, from, 0, from, 2, from, 0, from, 0);
        benchmark::DoNotOptimize(result);
    }
    state.counters["waypoints"] = WalkPathMax[1];
    state.counters["result"] = result;
}
BENCHMARK(BM_FindPathThroughDoor);

}  // namespace
}  // namespace kelvo
