// The frame time of the first view of the demo world: the house (room 1)
// read from the bank of a built game folder (KELVO_GAME_DIR, else the game
// folder of this build), the hero at the west end of the kitchen table and
// the pet beside him, seen from the camera set-up live where the hero stands
// (aimed as the character camera aims it), at 640 x 480 and 1280 x 720, by
// day. Without a game folder or a GL context the benchmark says so and does
// nothing.
//
// KELVO_BENCH_HIDE, a list of room mesh node names separated by commas, hides
// those nodes (for example "outside", the island seen through the windows),
// to see what each part costs. With KELVO_BENCH_SHOTS set to a folder, the
// view is saved there as house.png before the timing starts. KELVO_BENCH_AT,
// "x,z", puts the hero there instead (the other camera set-ups of the house).
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "behaviour/behaviour.h"
#include "behaviour/vis_zones.h"
#include "bench_window.h"
#include "camera/camera_aim.h"
#include "camera/character_cameras.h"
#include "core/render_state.h"
#include "core/run_state.h"
#include "overlay/frame.h"
#include "overlay/render_actors.h"
#include "overlay/room_frame_hooks.h"
#include "platform/bank.h"
#include "platform/engine_binding.h"
#include "platform/file_access.h"
#include "world/actors.h"
#include "world/area_graph.h"
#include "world/day_clock.h"
#include "world/game_data.h"
#include "world/room_background_cache.h"
#include "world/room_bkg_sprites.h"
#include "world/room_lists.h"
#include "world/room_loading.h"
#include "world/room_mad_files.h"
#include "world/room_scr_lists.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

constexpr int kHouse = 1;
constexpr int kKitchenTable = 9;
constexpr int kPetActor = 2;

std::filesystem::path GameDir() {
    if (const char* dir = std::getenv("KELVO_GAME_DIR")) return dir;
    return KELVO_BENCH_GAME_DIR;
}

// The house with the hero at the kitchen table, in a temporary folder (bank
// entries are extracted into the working directory).
bool LoadHouse(std::string& why) {
    const std::filesystem::path bank = GameDir() / kFirstBankFile;
    if (!std::filesystem::exists(bank)) {
        why = "no demo world at " + bank.string() + " (build the 'game' target, or set KELVO_GAME_DIR)";
        return false;
    }
    char folder[] = "/tmp/kelvo-house-bench-XXXXXX";
    if (!mkdtemp(folder) || chdir(folder) != 0) {
        why = "no temporary folder";
        return false;
    }
    UseBank = true;
    BankOpen(FirstBank, bank.c_str());
    QX_SetFileCallback(FileCallback);
    LoadDataVal();
    LoadHabiData("game.aip");
    if (RoomMax < kHouse || ObjectMax < kKitchenTable) {
        why = "the bank holds no house with a kitchen table";
        return false;
    }
    QX_LoadObject(1, "shadow.3df");
    SetupAreas();
    SetupActors();
    InstallRoomHooks();
    FollowObject = StartObject;
    FollowActor = ActorIndexOf(FollowObject);
    DayPhase = PHASE_DAY;
    BackgroundCache = {};
    for (int a = 1; a <= ActorMax; ++a) Actor[a].MeshLoaded = false;
    LoadRoom(kHouse);
    // Where a first start puts them, whatever the placement chose for the hour.
    float heroX = Object[kKitchenTable].X, heroZ = Object[kKitchenTable].Z;
    if (const char* at = std::getenv("KELVO_BENCH_AT")) std::sscanf(at, "%f,%f", &heroX, &heroZ);
    for (int a : {FollowActor, kPetActor}) {
        if (a < 1 || a > ActorMax) continue;
        ActorRecord& actor = Actor[a];
        actor.X = heroX - (a == FollowActor ? 0.0f : 15.0f);
        actor.Z = heroZ + (a == FollowActor ? 0.0f : 60.0f);
        const float floor = QX_GetFloor(0, actor.X, -200.0f, actor.Z);
        actor.Y = floor == kNoFloor ? 0.0f : floor;
        Object[actor.Object].Room = kHouse;
        Object[actor.Object].Active = true;
    }
    ViewSetup.assign(static_cast<size_t>(ActorMax) + 1, CameraSetup{});
    ShownSetup = ViewSetup;
    RunMode = RM_INTERACTIVE;
    BkgMode = 0;
    return true;
}

// The set-up live where the hero stands, turned onto him as the character
// camera turns it, and the visibility zone he is in.
void ChooseHeroCamera() {
    const ActorRecord& hero = Actor[FollowActor];
    const int t = CamTriggerAt(hero.X, hero.Z);
    if (t > 0) LiveCamera = CamTrigger[t];
    const float aimY = LiveCamera.CamType == 1   ? hero.Y - hero.Height
                       : LiveCamera.CamType == 2 ? hero.Y - hero.Height * 0.5f
                                                 : hero.Y;
    AimCamera(LiveCamera, hero.X, aimY, hero.Z);
    QX_SetFarPlaneEx(LiveCamera.FarA, LiveCamera.FarB, ProjectionDepth);
    QX_SetFogColor(LiveCamera.FogR, LiveCamera.FogG, LiveCamera.FogB);
    const int zone = FindVisZone(hero.X, hero.Y, hero.Z, hero.Height);
    if (zone > 0) ShowVisZone(zone);
}

void HideNodes(const std::string& names) {
    std::size_t start = 0;
    while (start <= names.size()) {
        const std::size_t comma = std::min(names.find(',', start), names.size());
        const std::string name = names.substr(start, comma - start);
        const int node = QX_GetNodeNum(0, name.c_str());
        if (node >= 0) QX_EnableSub(0, node, 0);
        start = comma + 1;
    }
}

void SaveShot(const char* folder) {
    for (int i = 0; i < 2; ++i) {
        AnimateBkgSprites();
        DrawFrame();
    }
    QX_SaveScreenPNG((std::string(folder) + "/house.png").c_str());
}

void HouseView(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    std::string detail;
    if (!Engine.QX_Init && BindEngine(KELVO_BENCH_ENGINE, detail) != BindResult::Ok) {
        state.SkipWithError(("skipped: the engine library did not bind: " + detail).c_str());
        return;
    }
    SDL_Window* window = kelvo::bench::OpenBenchWindow(width, height);
    if (!window) {
        state.SkipWithError("skipped: no GL 3.3 core context can be made here (no offscreen driver, no display)");
        return;
    }
    kelvo::QX_SetWindow(window);
    const std::filesystem::path home = std::filesystem::current_path();
    std::string why;
    if (!QX_Init(width, height)) {
        state.SkipWithError("skipped: the engine could not be started");
    } else if (!LoadHouse(why)) {
        state.SkipWithError(("skipped: " + why).c_str());
    } else {
        ScreenW = width;
        ScreenH = height;
        ChooseHeroCamera();
        if (const char* hide = std::getenv("KELVO_BENCH_HIDE")) HideNodes(hide);
        if (const char* shots = std::getenv("KELVO_BENCH_SHOTS")) SaveShot(shots);
        int drawn = 0;
        for (int i = 0; i < 5; ++i) {  // shaders and buffers are made at first use
            AnimateBkgSprites();
            DrawFrame();
            kelvo::QX_PageFlip(window);
        }
        for (int a = 1; a <= ActorMax; ++a) drawn += ActorDrawn(a) ? 1 : 0;
        for (auto _ : state) {
            LogicTicks = 1;
            AnimateBkgSprites();
            UpdatePickedObject();
            DrawFrame();
            DrawPointerLabel();
            kelvo::QX_PageFlip(window);
        }
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["characters"] = drawn;
    }
    QX_Exit();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    std::error_code ec;
    const std::filesystem::path work = std::filesystem::current_path();
    std::filesystem::current_path(home, ec);
    if (work != home) std::filesystem::remove_all(work, ec);
}

}  // namespace
}  // namespace kelvo

BENCHMARK(kelvo::HouseView)->Args({640, 480})->Args({1280, 720})->Unit(benchmark::kMillisecond)->UseRealTime();
