// The demo island as kelvo-sim runs it: FindPath between typical places, and
// logic ticks per second of the whole world headless, idle and with every
// character walking.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "behaviour/path_finding.h"
#include "core/run_state.h"
#include "sim_run.h"
#include "sim_wander.h"
#include "behaviour/actor_run_state.h"

namespace kelvo {
namespace {

// A walk-path slot no character of the demo world uses.
constexpr int kBenchSlot = 20;

void StartWorldOnce() {
    static bool started = false;
    if (started) return;
    sim::SimOptions options;
    options.game = KELVO_BENCH_GAME;
    if (sim::StartSimWorld(options, stderr) != 0) std::abort();
    started = true;
}

struct PathCase {
    const char* name;
    int fromRoom;
    float fromX, fromZ;
    int toRoom;
    float toX, toZ;
};

// Places on the demo island (docs/content.md, walkable areas).
constexpr PathCase kPathCases[] = {
    {"same area", 1, -380.0f, -240.0f, 1, -80.0f, -20.0f},        // across the living room
    {"next room", 1, -300.0f, -150.0f, 1, 300.0f, -150.0f},       // living room to kitchen
    {"same room far", 1, -400.0f, 250.0f, 1, 400.0f, 250.0f},     // bedroom to guest room
    {"outdoors far", 2, -1100.0f, -900.0f, 2, 1400.0f, 2550.0f},  // garden to the end of the jetty
    {"through a door", 1, -400.0f, 250.0f, 2, 1400.0f, 2550.0f},  // bedroom to the jetty
};

void BM_DemoFindPath(benchmark::State& state) {
    StartWorldOnce();
    const PathCase& c = kPathCases[state.range(0)];
    int result = 0;
    for (auto _ : state) {
        result = FindPath(kBenchSlot, c.fromRoom, c.fromX, 0.0f, c.fromZ, c.toRoom, c.toX, 0.0f, c.toZ, 0);
        benchmark::DoNotOptimize(result);
    }
    state.SetLabel(c.name);
    state.counters["waypoints"] = WalkPathMax[kBenchSlot];
    state.counters["result"] = result;
}
BENCHMARK(BM_DemoFindPath)->DenseRange(0, static_cast<int>(std::size(kPathCases)) - 1);

// One main-loop pass without drawing is one 33 ms logic tick.
void RunPasses(benchmark::State& state) {
    long long ticks = 0;
    for (auto _ : state) {
        sim::SimPass();
        ticks += LogicTicks;
    }
    state.counters["ticks_per_second"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
}

// The world as it lives: its scripts and scheduler, characters mostly idle.
void BM_DemoWorldTicks(benchmark::State& state) {
    StartWorldOnce();
    RunPasses(state);
}
BENCHMARK(BM_DemoWorldTicks)->Unit(benchmark::kMicrosecond);

// Every character walking to random objects (the wander soak).
void BM_DemoWorldTicksWandering(benchmark::State& state) {
    StartWorldOnce();
    static sim::Wanderer wanderer;
    static bool begun = false;
    if (!begun) {
        wanderer.Begin();
        begun = true;
    }
    static long long ticksSoFar = 0;  // the wanderer's clock runs on across repetitions
    long long ticks = 0;
    for (auto _ : state) {
        sim::SimPass();
        ticks += LogicTicks;
        wanderer.AfterPass(ticksSoFar + ticks);
    }
    ticksSoFar += ticks;
    state.counters["ticks_per_second"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DemoWorldTicksWandering)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelvo
