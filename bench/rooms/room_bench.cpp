// LoadRoom on the demo island, read from the bank of a built game folder
// (KELVO_GAME_DIR, else the game folder of this build). Without one the
// benchmark says so and does nothing.
//
//   room_bench [--benchmark_...]
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/run_state.h"
#include "platform/bank.h"
#include "platform/engine_binding.h"
#include "platform/file_access.h"
#include "world/actors.h"
#include "world/area_graph.h"
#include "world/game_data.h"
#include "world/room_background_cache.h"
#include "world/room_loading.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

std::filesystem::path GameDir() {
    if (const char* dir = std::getenv("KELVO_GAME_DIR")) return dir;
    return KELVO_BENCH_GAME_DIR;
}

// Everything a room load needs: the engine, the bank, the world tables and the
// links between objects and actors. Runs in a temporary folder, because bank
// entries are extracted into the working directory.
std::filesystem::path WorkFolder;

bool OpenIsland(std::string& why) {
    const std::filesystem::path bank = GameDir() / kFirstBankFile;
    if (!std::filesystem::exists(bank)) {
        why = "no demo island at " + bank.string() + " (build the 'game' target, or set KELVO_GAME_DIR)";
        return false;
    }
    std::string detail;
    if (BindEngine(KELVO_BENCH_ENGINE, detail) != BindResult::Ok) {
        why = "engine library: " + detail;
        return false;
    }
    QX_SetWindow(nullptr);
    if (!QX_Init(640, 480)) {
        why = "the headless engine did not start";
        return false;
    }
    char folder[] = "/tmp/kelvo-room-bench-XXXXXX";
    if (!mkdtemp(folder) || chdir(folder) != 0) {
        why = "no temporary folder";
        return false;
    }
    WorkFolder = folder;
    UseBank = true;
    BankOpen(FirstBank, bank.c_str());
    QX_SetFileCallback(FileCallback);
    LoadHabiData("game.aip");
    if (RoomMax < 1) {
        why = "the bank holds no world";
        return false;
    }
    SetupAreas();
    SetupActors();
    FollowObject = StartObject;
    FollowActor = ActorIndexOf(FollowObject);
    CurrentRoom = StartRoom;
    return true;
}

// Everything loaded afresh: no cached picture, no kept mesh.
void LoadRoomCold(benchmark::State& state) {
    const int room = static_cast<int>(state.range(0));
    if (room > RoomMax) {
        state.SkipWithError("the island has fewer rooms");
        return;
    }
    for (auto _ : state) {
        BackgroundCache = {};
        for (int a = 1; a <= ActorMax; ++a) Actor[a].MeshLoaded = false;
        LoadRoom(room);
    }
}
BENCHMARK(LoadRoomCold)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Walking back and forth: the pictures and the followed character's mesh stay.
void LoadRoomAlternating(benchmark::State& state) {
    int room = 1;
    for (auto _ : state) {
        LoadRoom(room);
        room = room == 1 && RoomMax >= 2 ? 2 : 1;
    }
}
BENCHMARK(LoadRoomAlternating)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelvo

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::string why;
    if (!kelvo::OpenIsland(why)) {
        std::printf("room_bench skipped: %s\n", why.c_str());
        return 0;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    kelvo::QX_Exit();
    std::error_code ec;
    std::filesystem::current_path("/tmp", ec);
    std::filesystem::remove_all(kelvo::WorkFolder, ec);
    return 0;
}
