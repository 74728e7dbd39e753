#include "island_lawn.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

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
#include "world/room_lists.h"
#include "world/room_loading.h"
#include "world/room_mad_files.h"
#include "world/world_records.h"

namespace kelvo::bench {

namespace {

std::filesystem::path GameDir() {
    if (const char* dir = std::getenv("KELVO_GAME_DIR")) return dir;
    return KELVO_BENCH_GAME_DIR;
}

}  // namespace

// The island with everyone on the front lawn, in a temporary folder (bank
// entries are extracted into the working directory).
bool LoadIslandLawn(int dayPhase, const std::function<void()>& extras, std::string& why) {
    const std::filesystem::path bank = GameDir() / kFirstBankFile;
    if (!std::filesystem::exists(bank)) {
        why = "no demo island at " + bank.string() + " (build the 'game' target, or set KELVO_GAME_DIR)";
        return false;
    }
    char folder[] = "/tmp/kelvo-island-bench-XXXXXX";
    if (!mkdtemp(folder) || chdir(folder) != 0) {
        why = "no temporary folder";
        return false;
    }
    UseBank = true;
    BankOpen(FirstBank, bank.c_str());
    QX_SetFileCallback(FileCallback);
    LoadDataVal();
    LoadHabiData("game.aip");
    if (RoomMax < kIsland) {
        why = "the bank holds no island room";
        return false;
    }
    QX_LoadObject(1, "shadow.3df");
    SetupAreas();
    SetupActors();
    InstallRoomHooks();
    if (extras) extras();
    FollowObject = StartObject;
    FollowActor = ActorIndexOf(FollowObject);
    DayPhase = dayPhase;
    for (int a = 1; a <= ActorMax; ++a)
        if (Actor[a].Object >= 1 && Actor[a].Object <= ObjectMax) {
            Object[Actor[a].Object].Room = kIsland;
            Object[Actor[a].Object].Active = true;
        }
    // The benchmark runs this set-up once per run on a fresh engine: nothing
    // the engine held from the run before (pictures, kept meshes) is there.
    BackgroundCache = {};
    for (int a = 1; a <= ActorMax; ++a) Actor[a].MeshLoaded = false;
    LoadRoom(kIsland);
    // Placement put them at their own spots; the bench wants them together.
    for (int a = 1; a <= ActorMax; ++a) {
        ActorRecord& actor = Actor[a];
        actor.X = -350.0f + 110.0f * static_cast<float>(a);
        actor.Z = 620.0f + 40.0f * static_cast<float>(a % 3);
        const float floor = QX_GetFloor(0, actor.X, -500.0f, actor.Z);
        actor.Y = floor == kNoFloor ? 0.0f : floor;
        Object[actor.Object].Shown = true;
    }
    ViewSetup.assign(static_cast<size_t>(ActorMax) + 1, CameraSetup{});
    ShownSetup = ViewSetup;
    RunMode = RM_INTERACTIVE;
    BkgMode = 0;
    return true;
}

// The island set-up whose view draws the most characters (the first of equals).
void ChooseBusiestCamera() {
    int best = 0;
    CameraSetup chosen = LiveCamera;
    for (int t = 1; t <= CamTriggerMax && t < static_cast<int>(CamTrigger.size()); ++t) {
        if (CamTrigger[t].Room != kIsland) continue;
        LiveCamera = CamTrigger[t];
        DrawFrame();
        int drawn = 0;
        for (int a = 1; a <= ActorMax; ++a) drawn += ActorDrawn(a) ? 1 : 0;
        if (drawn > best) {
            best = drawn;
            chosen = CamTrigger[t];
        }
    }
    LiveCamera = chosen;
    QX_SetFarPlaneEx(chosen.FarA, chosen.FarB, ProjectionDepth);
}

}  // namespace kelvo::bench
