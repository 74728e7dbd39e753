// The frame time of a busy room view through DrawFrame, offscreen: a rolling
// room of 20 000 triangles, six characters with shadows and turning heads,
// twelve animated models, 64 frame sprites with shadows, the heads-up icons,
// the pointer and a speech bubble, at 640 x 480 and 1280 x 720. The scene is
// generated: the demo game folder holds a bank whose world needs the whole
// start-up to load, which is not what this measures.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_window.h"
#include "camera/character_cameras.h"
#include "core/run_state.h"
#include "engine/glb_writer.h"
#include "overlay/frame.h"
#include "overlay/render_sprites.h"
#include "platform/engine_binding.h"
#include "world/anim_models.h"
#include "world/room_lists.h"
#include "world/speech_slots.h"
#include "world/world_records.h"

namespace {

using kelvo::test::GlbBuilder;
using kelvo::test::GlbNodeSpec;

std::string TempPath(const char* name) {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir ? dir : "/tmp") + "/" + name;
}

// A grid of cells x cells squares, side `size`, rolling by `bump`, glTF axes.
GlbNodeSpec Grid(const std::string& name, int cells, float size, float bump) {
    GlbNodeSpec node;
    node.name = name;
    // With cells = 100 and size = 3000 a square is 30 units wide. The shadow uses the same code
    // with one cell and no bump, which gives a flat square of two triangles.
    const float step = size / static_cast<float>(cells);
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            const float px = -size / 2 + static_cast<float>(x) * step, pz = -size / 2 + static_cast<float>(z) * step;
            // The height stays within bump of zero, so within 40 for the room. The floor queries
            // start at -500, well clear of it.
            node.positions.insert(node.positions.end(), {px, bump * std::sin(px * 0.01f) * std::cos(pz * 0.013f), pz});
        }
    // Corners are numbered row by row with cells + 1 to a row, matching the order in which the
    // loop above adds them.
    const auto at = [cells](int x, int z) { return static_cast<uint32_t>(z * (cells + 1) + x); };
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            node.indices.insert(node.indices.end(), {at(x, z + 1), at(x + 1, z + 1), at(x + 1, z)});
            node.indices.insert(node.indices.end(), {at(x, z + 1), at(x + 1, z), at(x, z)});
        }
    node.material = 0;
    return node;
}

// A standing box of width w and height h with a head node on top.
std::vector<GlbNodeSpec> Figure(float w, float h) {
    GlbNodeSpec body;
    body.name = "body";
    const float x = w / 2;
    // Corners 0 to 3 go round the bottom and 4 to 7 round the top in the same order, so corner i +
    // 4 stands above corner i.
    body.positions = {-x, 0, -x, x, 0, -x, x, 0, x, -x, 0, x, -x, h, -x, x, h, -x, x, h, x, -x, h, x};
    // Ten triangles: two for each of the four sides, then two for the top. The underside is left
    // open.
    body.indices = {0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5, 2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7, 4, 5, 6, 4, 6, 7};
    body.material = 0;
    GlbNodeSpec head = body;
    head.name = "Z_HEAD";
    // Scales only the y values, which sit at positions 1, 4, 7 and so on. A body 160 high gives a
    // head 32 high.
    for (size_t i = 1; i < head.positions.size(); i += 3) head.positions[i] = head.positions[i] * 0.2f;
    head.translation = {0, h, 0};
    // The parent is an index into the returned list, so body must stay first. The head's
    // translation counts from it and puts the head on top, from 160 to 192.
    head.parent = 0;
    return {body, head};
}

bool WriteFile(const std::string& path, const std::string& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    std::fclose(file);
    return ok;
}

}  // namespace

namespace kelvo {
// Inside the program's namespace the engine calls resolve to its table.
bool LoadScene() {
    const std::string room = TempPath("frame-bench-room.3df"), figure = TempPath("frame-bench-figure.3dx"),
                      shadow = TempPath("frame-bench-shadow.3df");
    GlbBuilder glb;
    if (!WriteFile(room, glb.Build({Grid("room", 100, 3000.0f, 40.0f)}, {{"grass", {0.4f, 0.7f, 0.3f, 1}, ""}})) ||
        !WriteFile(figure, glb.Build(Figure(40.0f, 160.0f), {{"cloth", {0.8f, 0.5f, 0.3f, 1}, ""}})) ||
        !WriteFile(shadow, glb.Build({Grid("shadow", 1, 280.0f, 0.0f)}, {{"shade", {0, 0, 0, 0.5f}, ""}})))
        return false;
    // The room must be in slot 0 before the loops below, which ask it for the floor under each
    // character and model.
    if (!QX_LoadObject(0, room.c_str()) || !QX_LoadObject(1, shadow.c_str())) return false;

    Room.assign(2, RoomRecord{});
    RoomMax = 1;
    Room[1].SizeScale = 1.0f;
    CurrentRoom = 1;
    // Entry 0 of each list is a filler, so that the records pushed below are numbered from 1.
    Object.assign(1, ObjectRecord{});
    Actor.assign(1, ActorRecord{});
    Model.assign(1, ModelRecord{});
    RoomModel.assign(1, 0);
    ObjectName.assign(1, std::string{});
    for (int a = 1; a <= 6; ++a) {
        ObjectRecord object;
        object.Kind = 2;
        object.Room = 1;
        object.Active = object.Shown = object.Pickable = object.CastsShadow = true;
        object.FloorAlign = a % 2 == 0;
        object.EffectSize = 0.3f;
        object.Actor = a;
        Object.push_back(object);
        ActorRecord actor;
        // Object and actor point at each other by index. Both lists grow by one per pass, so actor
        // a belongs to object a.
        actor.Object = static_cast<int>(Object.size()) - 1;
        actor.X = -250.0f + 100.0f * static_cast<float>(a);
        actor.Z = 500.0f;
        // Stands the character on the rolling floor instead of at a fixed height.
        actor.Y = QX_GetFloor(0, actor.X, -500.0f, actor.Z);
        actor.Scale = 1.0f;
        actor.Height = 160.0f;
        actor.Heading = 0.3f * static_cast<float>(a);
        actor.Looking = true;
        actor.LookPoint = {0.0f, -200.0f, 0.0f};
        Actor.push_back(actor);
        // Characters take the slots 500 to 505 and the models further down 1001 to 1012, each
        // loading the same figure file.
        if (!QX_LoadObject(499 + a, figure.c_str())) return false;
        // The node number can be asked for only once the figure is loaded, and the record has been
        // pushed by then, so it is set in the list and not in the local copy.
        Actor[a].HeadNode = QX_GetNodeNum(499 + a, "Z_HEAD");
        // Four x, z corner pairs of a square with sides of 40 that starts at the character. For
        // actor 1 they run from (-150, 500) to (-110, 540).
        ObjectBox[a] = {actor.Object,
                        {actor.X, actor.Z, actor.X + 40, actor.Z, actor.X, actor.Z + 40, actor.X + 40, actor.Z + 40}};
    }
    // These maxima hold the last valid index, not the number of entries, because of the filler at
    // 0.
    ObjectMax = static_cast<int>(Object.size()) - 1;
    ActorMax = 6;
    ObjectBoxMax = 6;
    for (int k = 1; k <= 12; ++k) {
        ModelRecord model;
        model.Room = 1;
        model.X = -600.0f + 100.0f * static_cast<float>(k);
        model.Z = 900.0f;
        model.Y = QX_GetFloor(0, model.X, -500.0f, model.Z);
        model.Scale = 1.0f;
        model.CastsShadow = true;
        model.ShadowSize = 1.0f;
        Model.push_back(model);
        RoomModel.push_back(static_cast<int>(Model.size()) - 1);
        if (!QX_LoadObject(1000 + k, figure.c_str())) return false;
    }
    ModelMax = RoomModelMax = 12;
    // Seven entries, so that the actor numbers 1 to 6 can be used as indices directly.
    ViewSetup.assign(7, CameraSetup{});
    WalkArea.assign(7, 0);
    LiveCamera.CamX = 0.0f;
    LiveCamera.CamY = -250.0f;
    LiveCamera.CamZ = -300.0f;
    LiveCamera.CamPitch = 0.25f;
    LiveCamera.CamHeading = 3.14159265f;
    FollowActor = 1;
    SelectableActors.count = 5;
    // Actor 1 is the one followed, so the five selectable ones are actors 2 to 6.
    for (int k = 1; k <= 5; ++k) SelectableActors.actor[k] = k + 1;
    RunMode = RM_INTERACTIVE;
    BkgMode = 1;
    ScreenW = 640;
    ScreenH = 480;
    TextSlots[2].Time = 1000000;
    TextSlots[2].ActorNr = 1;
    std::snprintf(TextSlots[2].Text, sizeof TextSlots[2].Text, "%s", "Good morning, visitor.");
    QX_SetFarPlaneEx(1500.0f, 3000.0f, 4000.0f);
    QX_SetAmbientLight(0.4f);
    QX_SetLightVector(0.3f, 1.0f, -0.4f);
    return true;
}

}  // namespace kelvo

namespace {

void FillSprites() {
    const int sprite = kelvo::QX_GetMatNum("leaf");
    for (int k = 1; k <= 64; ++k) {
        // The sprites run along x from -775 to 800 and cycle through seven depths. Sprite 10 has x
        // = -550 and, as 10 % 7 is 3, z = 730.
        const float x = -800.0f + 25.0f * static_cast<float>(k), z = 700.0f + 10.0f * static_cast<float>(k % 7);
        kelvo::SetFrameSprite(k, 3, sprite, k % 2, x, kelvo::QX_GetFloor(0, x, -500.0f, z) - 30.0f, z, 0.0f, 60.0f,
                              60.0f, 0.0f, 1.0f, 1);
    }
}

void BusyView(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    std::string detail;
    // The engine's function table outlives a single run, so the library is bound for the first
    // size and found ready for the next.
    if (!kelvo::Engine.QX_Init && kelvo::BindEngine(KELVO_BENCH_ENGINE, detail) != kelvo::BindResult::Ok) {
        state.SkipWithError(("skipped: the engine library did not bind: " + detail).c_str());
        return;
    }
    SDL_Window* window = kelvo::bench::OpenBenchWindow(width, height);
    if (!window) {
        state.SkipWithError("skipped: no GL 3.3 core context can be made here (no offscreen driver, no display)");
        return;
    }
    kelvo::QX_SetWindow(window);
    // LoadScene calls the engine, so it runs only after QX_Init has succeeded.
    if (!kelvo::QX_Init(width, height) || !kelvo::LoadScene()) {
        state.SkipWithError("skipped: the engine could not be started or the scene not loaded");
    } else {
        // LoadScene sets 640 x 480, so the size of this run has to be stored after it.
        kelvo::ScreenW = width;
        kelvo::ScreenH = height;
        for (int i = 0; i < 5; ++i) {  // shaders and buffers are made at first use
            FillSprites();
            kelvo::DrawFrame();
            kelvo::QX_PageFlip(window);
        }
        for (auto _ : state) {
            kelvo::LogicTicks = 1;
            // The sprites are set again before each DrawFrame, here as in the warm-up, so their
            // set-up is part of the measured frame.
            FillSprites();
            kelvo::UpdatePickedObject();
            kelvo::DrawFrame();
            kelvo::DrawPointerLabel();
            kelvo::QX_PageFlip(window);
        }
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    // Reached after a skip as well. The engine shuts down before the window it draws to is
    // destroyed.
    kelvo::QX_Exit();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

// Wall-clock time also counts rendering done outside the calling thread, which CPU time would
// miss. The fps rate is worked out from it too.
BENCHMARK(BusyView)->Args({640, 480})->Args({1280, 720})->Unit(benchmark::kMillisecond)->UseRealTime();
