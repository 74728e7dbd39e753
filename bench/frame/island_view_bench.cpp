// The frame time of the demo island's busiest view: the island (room 2) read
// from the bank of a built game folder (KELVO_GAME_DIR, else the game folder
// of this build), every character standing on the front lawn, seen from the
// island camera set-up that shows the most of them, drawn by DrawFrame with
// the background sprites animated, at 640 x 480 and 1280 x 720. Without a game
// folder or a GL context the benchmark says so and does nothing.
//
// With KELVO_BENCH_SHOTS set to a folder, the chosen view is also saved there
// once per day phase (island_1.png .. island_4.png, morning to night) before
// the timing starts. KELVO_BENCH_HIDE, a list of room mesh node names
// separated by commas, hides those nodes, to see what each part of the island
// costs.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench_window.h"
#include "island_lawn.h"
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
#include "world/world_records.h"

namespace kelvo {
namespace {

using bench::ChooseBusiestCamera;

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

void SavePhaseShots(const char* folder) {
    for (int phase = PHASE_SUNRISE; phase <= PHASE_NIGHT; ++phase) {
        DayPhase = phase;
        LoadMadFile();
        for (int i = 0; i < 2; ++i) {
            AnimateBkgSprites();
            DrawFrame();
        }
        const std::string path = std::string(folder) + "/island_" + std::to_string(phase) + ".png";
        QX_SaveScreenPNG(path.c_str());
    }
    DayPhase = PHASE_DAY;
    LoadMadFile();
}

void IslandView(benchmark::State& state) {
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
    } else if (!bench::LoadIslandLawn(PHASE_DAY, nullptr, why)) {
        state.SkipWithError(("skipped: " + why).c_str());
    } else {
        ScreenW = width;
        ScreenH = height;
        ChooseBusiestCamera();
        QX_SetFogColor(LiveCamera.FogR, LiveCamera.FogG, LiveCamera.FogB);
        if (const char* hide = std::getenv("KELVO_BENCH_HIDE")) HideNodes(hide);
        if (const char* shots = std::getenv("KELVO_BENCH_SHOTS")) SavePhaseShots(shots);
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

BENCHMARK(kelvo::IslandView)->Args({640, 480})->Args({1280, 720})->Unit(benchmark::kMillisecond)->UseRealTime();
