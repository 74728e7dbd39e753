// The cost of the island's effects: the demo island's busiest view (room 2,
// every character on the front lawn, seen from the island camera set-up that
// shows the most of them) at 640 x 480, at sunset, drawn by DrawFrame with the
// background sprites animated, once with the effects off and once on: a
// shower round the viewer, the sprites' embers, smoke and fireflies, a
// hundred footprints on the lawn, and two characters wading with their
// ripples and splashes (the particles move every frame). Both are measured in
// the same run on a fresh engine each; compare their times. Without a game
// folder or a GL context the benchmark says so and does nothing.
//
// With KELVO_BENCH_SHOTS set to a folder, each view is saved there
// (effects_off.png, effects_on.png) before its timing starts.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "behaviour/effect_particles.h"
#include "behaviour/effect_state.h"
#include "behaviour/island_effects.h"
#include "behaviour/water_marks.h"
#include "bench_window.h"
#include "island_lawn.h"
#include "camera/character_cameras.h"
#include "core/environment.h"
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
#include "world/room_hooks.h"
#include "world/room_lists.h"
#include "world/room_loading.h"
#include "world/room_mad_files.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

using bench::ChooseBusiestCamera;
using bench::kIsland;

// The lawn with the effects' meshes and hooks; without the effects the
// background sprites spawn nothing.
bool LoadIsland(bool effects, std::string& why) {
    TheEffects = EffectState{};
    const auto effectParts = [effects] {
        for (auto [slot, file] : {std::pair{2, "print_l.3df"},
                                  {3, "print_r.3df"},
                                  {4, "ripple.3df"},
                                  {5, "splash.3df"},
                                  {6, "rain_01.3df"}})
            QX_LoadObject(slot, file);
        InstallEffects();
        if (!effects) RoomHooks.DrawBkgSpriteEffect = nullptr;
    };
    if (!bench::LoadIslandLawn(PHASE_SUNSET, effectParts, why)) return false;
    WalkArea.assign(static_cast<size_t>(ActorMax) + 1, 0);
    Raining = effects;
    CameraOutdoors = true;
    CamMode = 1;
    return true;
}

// The lawn's prints and two characters wading in a water box of our own
// under their feet.
void LeaveMarks() {
    for (int i = 0; i < kFootprintMax; ++i) {
        const int a = 1 + i % ActorMax;
        ActorRecord& actor = Actor[a];
        const float x = actor.X, z = actor.Z;
        actor.X += static_cast<float>(i / ActorMax) * 9.0f;
        LeaveFootprint(a);
        actor.X = x;
        actor.Z = z;
    }
    WalkEffectRecord water;
    water.Room = kIsland;
    water.Effect[1] = water.Effect[2] = true;
    water.Splash = true;
    water.EffectHeight = water.Level = Actor[1].Y - 2.0f;
    WalkEffect.push_back(water);
    WalkEffectMax = static_cast<int>(WalkEffect.size()) - 1;
    for (int a : {1, 2}) WalkArea[static_cast<size_t>(a)] = WalkEffectMax;
}

// One frame's effects: the particles move, the waders ripple and splash.
void EffectsTick() {
    EffectStep();
    for (int a : {1, 2}) {
        SpawnRipple(a);
        SpawnSplash(a);
    }
}

void EffectsView(benchmark::State& state) {
    const bool effects = state.range(0) != 0;
    const int width = 640, height = 480;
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
    } else if (!LoadIsland(effects, why)) {
        state.SkipWithError(("skipped: " + why).c_str());
    } else {
        ScreenW = width;
        ScreenH = height;
        LogicTicks = 1;
        ChooseBusiestCamera();
        if (effects) LeaveMarks();
        // Long enough for the sprites' particles and the rain to reach their
        // steady numbers; shaders and buffers are made at first use.
        for (int i = 0; i < 120; ++i) {
            AnimateBkgSprites();
            if (effects) EffectsTick();
            DrawFrame();
            kelvo::QX_PageFlip(window);
        }
        if (const char* shots = std::getenv("KELVO_BENCH_SHOTS"))
            QX_SaveScreenPNG((std::string(shots) + (effects ? "/effects_on.png" : "/effects_off.png")).c_str());
        int particles = 0;
        for (const EffectParticle& p : TheEffects.Particles) particles += p.Life > 0 ? 1 : 0;
        for (auto _ : state) {
            LogicTicks = 1;
            AnimateBkgSprites();
            if (effects) EffectsTick();
            UpdatePickedObject();
            DrawFrame();
            DrawPointerLabel();
            kelvo::QX_PageFlip(window);
        }
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["particles"] = particles;
    }
    TheEffects = EffectState{};
    ResetEnvironment();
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

// 0: effects off, 1: on.
BENCHMARK(kelvo::EffectsView)->ArgName("effects")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
