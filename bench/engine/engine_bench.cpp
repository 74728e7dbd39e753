// The engine's costs that matter per frame: floor queries on a room of about
// 100 000 triangles (and on a character-sized mesh of 20 000), and the frame
// time of N textured triangles drawn as M objects, next to a minimal GL
// program drawing the same triangles with the same shading (one VAO and one
// draw per object, the same texture, lighting and fog), both finished with
// glFinish so the GPU's (here llvmpipe's) work is counted. The two are timed
// frame by frame in turn within one run, so a busy machine slows both alike.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "glb_writer.h"
#include "object_table.h"
#include "projection.h"
#include "qx/qx.h"
#include "scene_state.h"

namespace {

// A rolling terrain of cells x cells squares (two triangles each), side `size`, glTF axes.
kelvo::test::GlbNodeSpec Terrain(int cells, float size) {
    kelvo::test::GlbNodeSpec node;
    node.name = "terrain";
    // The grid is centred on the origin and has cells + 1 vertices a side, so neighbouring squares
    // share their corners. With 50 cells over 20 units the step is 0.4, giving 2 601 vertices and
    // 5 000 triangles.
    const float step = size / static_cast<float>(cells);
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            const float px = -size / 2 + static_cast<float>(x) * step, pz = -size / 2 + static_cast<float>(z) * step;
            // The relief stays within 3 units of zero, so the start height of -100 in FloorQuery
            // lies clear of it.
            node.positions.insert(node.positions.end(), {px, 3.0f * std::sin(px * 0.05f) * std::cos(pz * 0.07f), pz});
            // The picture repeats every 8 squares. With 50 cells the coordinates run up to 6.25,
            // which is why PlainProgram wraps its texture with GL_REPEAT.
            node.uvs.insert(node.uvs.end(), {static_cast<float>(x) / 8.0f, static_cast<float>(z) / 8.0f});
        }
    // Vertex number of a grid corner. It relies on the loop above storing whole rows of x for each
    // z: with 50 cells, at(3, 2) is 2 * 51 + 3 = 105.
    const auto at = [cells](int x, int z) { return static_cast<uint32_t>(z * (cells + 1) + x); };
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            // Counter-clockwise seen from above (+y): faces up.
            node.indices.insert(node.indices.end(), {at(x, z + 1), at(x + 1, z + 1), at(x + 1, z)});
            node.indices.insert(node.indices.end(), {at(x, z + 1), at(x + 1, z), at(x, z)});
        }
    // Index into the material list given to Build; WriteTerrain passes exactly one.
    node.material = 0;
    return node;
}

// Returns false when the file cannot be opened or takes fewer bytes than were built. The callers
// check this before asking the engine to load the path.
bool WriteTerrain(const char* path, int cells, float size, const std::string& png = "") {
    const std::string bytes = kelvo::test::GlbBuilder().Build({Terrain(cells, size)}, {{"ground", {1, 1, 1, 1}, png}});
    FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    std::fclose(file);
    return ok;
}

std::string TempPath(const char* name) {
    return std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/" + name;
}

// cells 224: 100 352 triangles over 2000 units (a room); cells 100: 20 000 over 200.
void FloorQuery(benchmark::State& state, bool walking, int cells) {
    const std::string path = TempPath("bench-room.3dx");
    QX_SetWindow(nullptr);
    QX_Init(640, 480);
    // The cell count also selects the mesh size: 224 gives 2000 units and a reach of 990, 100
    // gives 200 units and a reach of 90. The points thus keep 10 units inside the edge and each
    // query is over the terrain.
    const float size = cells > 150 ? 2000.0f : 200.0f, reach = size / 2 - 10;
    if (!WriteTerrain(path.c_str(), cells, size) || QX_LoadObject(0, path.c_str()) != 1) {
        state.SkipWithError("room not loaded");
        return;
    }
    // A fixed seed, so the repeated calls the benchmark library makes while settling the iteration
    // count query the same places.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> anywhere(-reach, reach);
    // The points are made before the timed loop so that generating them costs nothing there. The
    // count must stay a power of two for the index mask below.
    std::vector<std::pair<float, float>> points(4096);
    float x = 0, z = 0;
    for (auto& p : points) {
        if (walking) {
            // Steps this short keep successive queries in the same or a neighbouring square: at
            // 224 cells a square is about 8.9 units wide, so x changes column only every sixth
            // query or so.
            x += 1.5f, z += 0.7f;
            // Past the edge the walk goes on from the opposite side. With a reach of 990, step 660
            // lands on 990 and stays, while step 661 gives 991.5 and becomes -990.
            if (x > reach) x = -reach;
            if (z > reach) z = -reach;
            p = {x, z};
        } else {
            p = {anywhere(random), anywhere(random)};
        }
    }
    size_t i = 0;
    for (auto _ : state) {
        // The mask wraps the index without a division: 4095 is followed by 0. It must be one less
        // than the size of points.
        const auto& p = points[i++ & 4095];
        // DoNotOptimize keeps the result alive; without it the compiler could treat the query as
        // unused work.
        benchmark::DoNotOptimize(QX_GetFloor(0, p.first, -100.0f, p.second));
    }
    QX_Exit();
    std::remove(path.c_str());
}
// Random places make successive queries unrelated while walking keeps them close together, so each
// pair shows how much the cost depends on that.
BENCHMARK_CAPTURE(FloorQuery, random_places, false, 224);
BENCHMARK_CAPTURE(FloorQuery, walking, true, 224);
BENCHMARK_CAPTURE(FloorQuery, random_places_20k, false, 100);
BENCHMARK_CAPTURE(FloorQuery, walking_20k, true, 100);

// A GL 3.3 core window of the given size (offscreen driver first), or nullptr.
SDL_Window* OpenWindow(int width, int height) {
    for (const char* driver : {"offscreen", "x11"}) {
        // The override priority makes this choice win over a driver named in the environment. It
        // has to be set before the video subsystem starts, because that is when SDL picks the
        // driver.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) continue;
        // The attributes apply to windows created after them, and starting the video subsystem
        // resets them, so they are set again for each driver tried.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        // The caller owns the window and also the started video subsystem, and has to release
        // both, the window first.
        if (SDL_Window* window = SDL_CreateWindow("bench", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN))
            return window;
        // This driver started but gave no window. It is shut down so that the next pass can start
        // another one.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return nullptr;
}

constexpr int kCellsPerObject = 50;  // 5 000 triangles per object

// A 256 x 256 checker of two colours, as PNG bytes (the mesh's embedded picture).
std::string CheckerPng() {
    // RGBA32 means the bytes lie in the order red, green, blue, alpha on either endianness, which
    // the bytewise writes below depend on.
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
    if (!picture) return "";
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // Squares of 32 pixels, eight to a side. The pixel (40, 10) falls in column 1 and row
            // 0, the sum is odd, and it gets the dark colour.
            const bool light = ((x / 32) + (y / 32)) % 2 == 0;
            // Rows are found by the surface's pitch, which may be larger than 256 * 4.
            auto* p = static_cast<unsigned char*>(picture->pixels) + y * picture->pitch + x * 4;
            p[0] = light ? 220 : 60, p[1] = light ? 200 : 90, p[2] = light ? 160 : 40, p[3] = 255;
        }
    const std::string path = TempPath("bench-checker.png");
    std::string bytes;
    // The PNG goes through a temporary file and is read back whole. If saving or opening fails,
    // the result stays empty and FrameAgainstPlainGl skips.
    if (IMG_SavePNG(picture, path.c_str()) == 0) {
        if (FILE* file = std::fopen(path.c_str(), "rb")) {
            char buffer[4096];
            for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, n);
            std::fclose(file);
        }
        std::remove(path.c_str());
    }
    SDL_FreeSurface(picture);
    return bytes;
}

// The engine's lit, fogged mesh shading, written out again for the plain
// program: the same inputs and the same arithmetic per vertex and fragment.
// The scene has no omni light on, so, like the engine's program for such a
// frame, it has no omni-light loop.
constexpr const char* kPlainVertex = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 textureCoordinate;
uniform mat4 model;
uniform mat4 viewProjection;
uniform mat3 turn;
uniform vec3 eye;
uniform vec3 forward;
out vec3 worldPosition;
out vec3 worldNormal;
out vec2 uv;
out float viewDepth;
void main() {
    vec4 world = model * vec4(position, 1.0);
    worldPosition = world.xyz;
    worldNormal = turn * normal;
    uv = textureCoordinate;
    viewDepth = dot(world.xyz - eye, forward);
    gl_Position = viewProjection * world;
})";

// A normal facing away from the eye is turned round, so both sides of a triangle are lit. The fog
// share grows linearly with view depth: with a range of 40 to 140, a depth of 90 gives 0.5. The
// floor of 0.0001 avoids a division by zero when both ends are equal.
constexpr const char* kPlainFragment = R"(#version 330 core
in vec3 worldPosition;
in vec3 worldNormal;
in vec2 uv;
in float viewDepth;
uniform sampler2D picture;
uniform vec4 tint;
uniform bool lit;
uniform vec3 eye;
uniform vec3 lightDirection;
uniform vec3 lightColour;
uniform float ambient;
uniform bool fogged;
uniform vec3 fogColour;
uniform vec2 fogRange;
out vec4 colour;
void main() {
    vec4 texel = texture(picture, uv) * tint;
    vec3 rgb = texel.rgb;
    if (lit) {
        vec3 n = normalize(worldNormal);
        if (dot(n, eye - worldPosition) < 0.0) n = -n;
        vec3 light = lightColour * (ambient + max(dot(n, -lightDirection), 0.0));
        rgb *= light;
    }
    if (fogged) {
        float f = clamp((viewDepth - fogRange.x) / max(fogRange.y - fogRange.x, 0.0001), 0.0, 1.0);
        rgb = mix(rgb, fogColour, f);
    }
    colour = vec4(rgb, texel.a);
})";

// The plain program: the engine's vertices and picture copied into its own
// buffers, one VAO per object, drawn with the engine's camera matrix.
class PlainProgram {
public:
    // Needs a current GL context and a mesh already loaded by the engine. On failure it returns
    // false and leaves what it has made so far in the members, where Destroy finds it.
    bool Create(const kelvo::qx::ObjectSlot& mesh, const std::string& png, int objects) {
        program_ = glCreateProgram();
        for (auto [kind, source] :
             {std::pair{GL_VERTEX_SHADER, kPlainVertex}, std::pair{GL_FRAGMENT_SHADER, kPlainFragment}}) {
            GLuint shader = glCreateShader(kind);
            glShaderSource(shader, 1, &source, nullptr);
            glCompileShader(shader);
            glAttachShader(program_, shader);
            // An attached shader is only marked for deletion here and goes away with the program.
            // A failed compile is not asked about separately, since it makes the link below fail.
            glDeleteShader(shader);
        }
        glLinkProgram(program_);
        GLint linked = 0;
        glGetProgramiv(program_, GL_LINK_STATUS, &linked);
        if (!linked) return false;
        indexCount_ = static_cast<GLsizei>(mesh.indices.size());
        // Each object gets its own copy of the same mesh, so 20 objects mean 20 vertex arrays and
        // 40 buffers, and Frame switches arrays for each draw.
        for (int i = 0; i < objects; ++i) {
            GLuint array = 0, buffers[2] = {};
            glGenVertexArrays(1, &array);
            glGenBuffers(2, buffers);
            glBindVertexArray(array);
            glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(mesh.vertices[0])),
                         mesh.vertices.data(), GL_STATIC_DRAW);
            // The vertex array records this binding, so it must be made while the array is bound.
            // Frame then needs to bind only the array to find its indices.
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * 4), mesh.indices.data(),
                         GL_STATIC_DRAW);
            const GLsizei stride = sizeof(kelvo::qx::MeshVertex);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
            glEnableVertexAttribArray(1);
            // Offsets in bytes: the position fills 0 to 11, the normal 12 to 23 and the texture
            // coordinate starts at 24. They must follow the layout of MeshVertex.
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12));
            glEnableVertexAttribArray(2);
            glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(24));
            arrays_.push_back(array);
            buffers_.insert(buffers_.end(), buffers, buffers + 2);
        }
        glBindVertexArray(0);
        // The stream reads png in place without copying it, so the string must stay alive until
        // the picture is decoded. The 1 in the next call closes the stream even when decoding
        // fails.
        SDL_RWops* in = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
        SDL_Surface* loaded = in ? IMG_Load_RW(in, 1) : nullptr;
        SDL_Surface* picture = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        SDL_FreeSurface(loaded);
        if (!picture) return false;
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture->w, picture->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture->pixels);
        SDL_FreeSurface(picture);
        // The minifying filter below reads the smaller levels; without them the texture would be
        // incomplete. They are built from level 0, so the upload comes first.
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        return true;
    }

    // The scene state the engine was given, as uniforms.
    void Frame(const kelvo::qx::SceneState& scene, int width, int height, int objects) {
        // The engine draws in the same context between these frames, so the viewport, depth,
        // blend, program and texture state is set again each time.
        glViewport(0, 0, width, height);
        glClearColor(0.2f, 0.3f, 0.4f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glUseProgram(program_);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture_);
        // A sampler object left on this unit would override the filter and wrap settings stored in
        // the texture.
        glBindSampler(0, 0);
        float viewProjection[16];
        kelvo::qx::ViewProjection(scene.camera, width, height, scene.farPlane, viewProjection);
        const kelvo::qx::EyeAxes axes = kelvo::qx::AxesOf(scene.camera);
        auto at = [this](const char* name) { return glGetUniformLocation(program_, name); };
        glUniformMatrix4fv(at("viewProjection"), 1, GL_FALSE, viewProjection);
        glUniform3f(at("eye"), scene.camera.x, scene.camera.y, scene.camera.z);
        glUniform3f(at("forward"), axes.forward[0], axes.forward[1], axes.forward[2]);
        glUniform3f(at("lightDirection"), scene.lightX, scene.lightY, scene.lightZ);
        glUniform3f(at("lightColour"), scene.lightRed, scene.lightGreen, scene.lightBlue);
        glUniform1f(at("ambient"), scene.ambient);
        // The fog colour is written out here and must match the one given to QX_SetFogColor, or
        // the two programs would shade differently.
        glUniform3f(at("fogColour"), 0.2f, 0.3f, 0.4f);
        glUniform2f(at("fogRange"), scene.fogStart, scene.fogEnd);
        glUniform1i(at("picture"), 0);
        glUniform4f(at("tint"), 1, 1, 1, 1);
        glUniform1i(at("lit"), 1);
        glUniform1i(at("fogged"), 1);
        // The identity is enough because the engine's objects are added without any rotation.
        const float turn[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        glUniformMatrix3fv(at("turn"), 1, GL_FALSE, turn);
        const GLint model = at("model");
        for (int i = 0; i < objects; ++i) {
            // Column-major, as GL expects without transposing, so the object's place sits in the
            // last four numbers.
            const float place[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, ObjectX(i), 0, ObjectZ(i), 1};
            glUniformMatrix4fv(model, 1, GL_FALSE, place);
            glBindVertexArray(arrays_[static_cast<size_t>(i)]);
            glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
        }
        glBindVertexArray(0);
        // Waits until the drawing is done, so that the caller's clock covers it and not just the
        // issuing of commands.
        glFinish();
    }

    // Call it while the context still exists. If Create never ran, each member is zero or empty
    // and no GL function is called, which the failure path relies on. The names are not reset, so
    // it is good for one call.
    void Destroy() {
        if (texture_) glDeleteTextures(1, &texture_);
        if (!buffers_.empty()) glDeleteBuffers(static_cast<GLsizei>(buffers_.size()), buffers_.data());
        if (!arrays_.empty()) glDeleteVertexArrays(static_cast<GLsizei>(arrays_.size()), arrays_.data());
        if (program_) glDeleteProgram(program_);
    }

    // Five columns 8 units apart, from -16 to 16, with further rows going towards -z. Object 7 is
    // in column 2 of row 1, at x = 0 and z = -8. Both programs use these, so their scenes agree.
    static float ObjectX(int i) { return static_cast<float>(i % 5) * 8 - 16; }
    static float ObjectZ(int i) { return -static_cast<float>(i / 5) * 8; }

private:
    GLuint program_ = 0, texture_ = 0;
    GLsizei indexCount_ = 0;
    std::vector<GLuint> arrays_, buffers_;
};

// M objects of 5 000 textured triangles, lit and fogged, through the engine
// and through the plain program in turn, frame by frame. The benchmark's own
// time is the engine's; the counters give both frame times and their ratio.
void FrameAgainstPlainGl(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const int objects = static_cast<int>(state.range(2));
    SDL_Window* window = OpenWindow(width, height);
    if (!window) {
        state.SkipWithError("skipped: no GL 3.3 core context can be made here (no offscreen driver, no display)");
        return;
    }
    QX_SetWindow(window);
    const std::string path = TempPath("bench-patch.3df");
    const std::string png = CheckerPng();
    PlainProgram plain;
    // The order matters: QX_Init comes before anything that needs the engine or GL, and FindObject
    // is dereferenced only after slot 1 has loaded.
    if (png.empty() || !QX_Init(width, height) || !WriteTerrain(path.c_str(), kCellsPerObject, 20.0f, png) ||
        !QX_LoadObject(1, path.c_str()) || !plain.Create(*kelvo::qx::FindObject(1), png, objects)) {
        state.SkipWithError("skipped: the engine or the plain program could not be set up");
    } else {
        QX_SetCamera(0, -30, 60, 0.4f, 3.14159265f);  // looking along -z
        QX_SetAmbientLight(0.4f);
        QX_SetLightVector(0.3f, 1.0f, -0.4f);
        QX_SetFarPlaneEx(40, 140, 2000);
        QX_SetFogColor(0.2f, 0.3f, 0.4f);
        auto engineFrame = [objects] {
            // The object list is rebuilt for each frame, so the engine's time includes placing the
            // objects as well as drawing them.
            QX_ClearRGB(0.2f, 0.3f, 0.4f);
            QX_ClearObjects();
            for (int i = 0; i < objects; ++i)
                QX_AddObject(1, PlainProgram::ObjectX(i), 0, PlainProgram::ObjectZ(i), 0, 0, 0, 1);
            QX_DrawObjects();
            glFinish();
        };
        // Takes camera, light and fog range from the engine's own scene state, so a change to the
        // set-up above reaches both programs.
        auto plainFrame = [&] { plain.Frame(kelvo::qx::Scene(), width, height, objects); };
        for (int i = 0; i < 5; ++i) engineFrame(), plainFrame();  // shaders and textures are made at first use
        using Clock = std::chrono::steady_clock;
        double engineSeconds = 0, plainSeconds = 0;
        for (auto _ : state) {
            // The plain frame runs while the benchmark's timer is paused and is timed by a
            // separate clock, which keeps it out of the reported time.
            state.PauseTiming();
            const auto plainStart = Clock::now();
            plainFrame();
            plainSeconds += std::chrono::duration<double>(Clock::now() - plainStart).count();
            state.ResumeTiming();
            const auto engineStart = Clock::now();
            engineFrame();
            engineSeconds += std::chrono::duration<double>(Clock::now() - engineStart).count();
        }
        const double frames = static_cast<double>(state.iterations());
        state.counters["engine_ms"] = engineSeconds / frames * 1000.0;
        state.counters["plain_ms"] = plainSeconds / frames * 1000.0;
        // Above 1 the engine is the slower of the two: 6 ms against 4 ms gives 1.5.
        state.counters["ratio"] = plainSeconds > 0 ? engineSeconds / plainSeconds : 0.0;
        // 4 objects make 20 000 triangles, 20 make 100 000.
        state.counters["triangles"] = objects * kCellsPerObject * kCellsPerObject * 2;
    }
    // The GL names have to be deleted before QX_Exit and the window's end take the context away.
    plain.Destroy();
    QX_Exit();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    std::remove(path.c_str());
}

void Sizes(benchmark::internal::Benchmark* bench) {
    // Two window sizes by two object counts give four cases. The order of the arguments is the
    // order in which state.range reads them.
    for (auto [w, h] : {std::pair{640, 480}, std::pair{1280, 720}})
        for (int objects : {4, 20}) bench->Args({w, h, objects});
    bench->ArgNames({"w", "h", "objects"})->Unit(benchmark::kMillisecond);
}
BENCHMARK(FrameAgainstPlainGl)->Apply(Sizes);

}  // namespace
