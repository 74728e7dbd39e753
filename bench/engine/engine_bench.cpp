// The engine's costs that matter per frame: floor queries on a room of about
// 100 000 triangles, and the frame time of N textured triangles drawn as M
// objects, next to a minimal GL program drawing the same triangles the same
// way (one draw per object, one texture, depth test), both finished with
// glFinish so the GPU's (here llvmpipe's) work is counted.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "glb_writer.h"
#include "projection.h"
#include "qx/qx.h"
#include "scene_state.h"

namespace {

// A rolling terrain of cells x cells squares (two triangles each), side `size`, glTF axes.
kelvo::test::GlbNodeSpec Terrain(int cells, float size) {
    kelvo::test::GlbNodeSpec node;
    node.name = "terrain";
    const float step = size / static_cast<float>(cells);
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            const float px = -size / 2 + static_cast<float>(x) * step, pz = -size / 2 + static_cast<float>(z) * step;
            node.positions.insert(node.positions.end(), {px, 3.0f * std::sin(px * 0.05f) * std::cos(pz * 0.07f), pz});
            node.uvs.insert(node.uvs.end(), {static_cast<float>(x) / 8.0f, static_cast<float>(z) / 8.0f});
        }
    const auto at = [cells](int x, int z) { return static_cast<uint32_t>(z * (cells + 1) + x); };
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            // Counter-clockwise seen from above (+y): faces up.
            node.indices.insert(node.indices.end(), {at(x, z + 1), at(x + 1, z + 1), at(x + 1, z)});
            node.indices.insert(node.indices.end(), {at(x, z + 1), at(x + 1, z), at(x, z)});
        }
    node.material = 0;
    return node;
}

bool WriteTerrain(const char* path, int cells, float size) {
    const std::string bytes = kelvo::test::GlbBuilder().Build({Terrain(cells, size)}, {{"ground", {1, 1, 1, 1}, ""}});
    FILE* file = std::fopen(path, "wb");
    if (!file) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    std::fclose(file);
    return ok;
}

void FloorQuery(benchmark::State& state, bool walking) {
    const std::string path = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/bench-room.3dx";
    QX_SetWindow(nullptr);
    QX_Init(640, 480);
    // 224 x 224 squares: 100 352 triangles.
    if (!WriteTerrain(path.c_str(), 224, 2000.0f) || QX_LoadObject(0, path.c_str()) != 1) {
        state.SkipWithError("room not loaded");
        return;
    }
    std::mt19937 random(7);
    std::uniform_real_distribution<float> anywhere(-990.0f, 990.0f);
    std::vector<std::pair<float, float>> points(4096);
    float x = 0, z = 0;
    for (auto& p : points) {
        if (walking) {
            x += 1.5f, z += 0.7f;
            if (x > 990) x = -990;
            if (z > 990) z = -990;
            p = {x, z};
        } else {
            p = {anywhere(random), anywhere(random)};
        }
    }
    size_t i = 0;
    for (auto _ : state) {
        const auto& p = points[i++ & 4095];
        benchmark::DoNotOptimize(QX_GetFloor(0, p.first, -100.0f, p.second));
    }
    QX_Exit();
    std::remove(path.c_str());
}
BENCHMARK_CAPTURE(FloorQuery, random_places, false);
BENCHMARK_CAPTURE(FloorQuery, walking, true);

// A GL 3.3 core window of the given size (offscreen driver first), or nullptr.
SDL_Window* OpenWindow(int width, int height) {
    for (const char* driver : {"offscreen", "x11"}) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) continue;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        if (SDL_Window* window = SDL_CreateWindow("bench", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN))
            return window;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return nullptr;
}

constexpr int kCellsPerObject = 50;  // 5 000 triangles per object

// Frame of M objects of 5 000 triangles each through the engine: add, draw, finish.
void EngineFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const int objects = static_cast<int>(state.range(2));
    SDL_Window* window = OpenWindow(width, height);
    if (!window) {
        state.SkipWithError("no GL context");
        return;
    }
    QX_SetWindow(window);
    const std::string path = "/tmp/bench-patch.3df";
    if (!QX_Init(width, height) || !WriteTerrain(path.c_str(), kCellsPerObject, 20.0f) ||
        !QX_LoadObject(1, path.c_str())) {
        state.SkipWithError("engine not ready");
    } else {
        QX_SetCamera(0, -30, 60, 0.4f, 0);
        auto frame = [objects] {
            QX_ClearRGB(0.2f, 0.3f, 0.4f);
            QX_ClearObjects();
            for (int i = 0; i < objects; ++i)
                QX_AddObject(1, static_cast<float>(i % 5) * 8 - 16, 0, -static_cast<float>(i / 5) * 8, 0, 0, 0, 1);
            QX_DrawObjects();
            glFinish();
        };
        for (int i = 0; i < 5; ++i) frame();  // shaders are compiled at first use
        for (auto _ : state) frame();
        state.counters["triangles"] = objects * kCellsPerObject * kCellsPerObject * 2;
    }
    QX_Exit();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    std::remove(path.c_str());
}

// The same triangles through a minimal program: one VBO, one texture, a
// lit-and-fogged-free shader, one draw per object.
void RawGlFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const int objects = static_cast<int>(state.range(2));
    SDL_Window* window = OpenWindow(width, height);
    if (!window) {
        state.SkipWithError("no GL context");
        return;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    SDL_GL_MakeCurrent(window, context);
    const kelvo::test::GlbNodeSpec mesh = Terrain(kCellsPerObject, 20.0f);
    std::vector<float> vertices;
    for (size_t v = 0; v < mesh.positions.size() / 3; ++v)
        vertices.insert(vertices.end(), {mesh.positions[v * 3], mesh.positions[v * 3 + 1], mesh.positions[v * 3 + 2],
                                         mesh.uvs[v * 2], mesh.uvs[v * 2 + 1]});
    const char* vertexSource = R"(#version 330 core
layout(location = 0) in vec3 position; layout(location = 1) in vec2 uvIn;
uniform mat4 transform; out vec2 uv;
void main() { uv = uvIn; gl_Position = transform * vec4(position, 1.0); })";
    const char* fragmentSource = R"(#version 330 core
in vec2 uv; uniform sampler2D picture; out vec4 colour;
void main() { colour = texture(picture, uv); })";
    GLuint program = glCreateProgram();
    for (auto [kind, source] :
         {std::pair{GL_VERTEX_SHADER, vertexSource}, std::pair{GL_FRAGMENT_SHADER, fragmentSource}}) {
        GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLuint array = 0, buffers[2] = {}, texture = 0;
    glGenVertexArrays(1, &array);
    glGenBuffers(2, buffers);
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * 4), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * 4), mesh.indices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 20, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 20, reinterpret_cast<void*>(12));
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glUseProgram(program);
    glEnable(GL_DEPTH_TEST);
    glViewport(0, 0, width, height);
    const GLint transform = glGetUniformLocation(program, "transform");
    // The engine's own camera matrix, so both programs cover the same pixels.
    kelvo::qx::Camera camera;
    camera.y = -30, camera.z = 60, camera.pitch = 0.4f;
    float viewProjection[16];
    kelvo::qx::ViewProjection(camera, width, height, 2000.0f, viewProjection);
    auto frame = [&] {
        glClearColor(0.2f, 0.3f, 0.4f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        for (int i = 0; i < objects; ++i) {
            // Engine placement: glTF (x, y, z) drawn at engine (x, -y, -z) + offset.
            const float x = static_cast<float>(i % 5) * 8 - 16, z = -static_cast<float>(i / 5) * 8;
            const float place[16] = {1, 0, 0, 0, 0, -1, 0, 0, 0, 0, -1, 0, x, 0, z, 1};
            float m[16];
            for (int c = 0; c < 4; ++c)
                for (int r = 0; r < 4; ++r) {
                    m[c * 4 + r] = 0;
                    for (int k = 0; k < 4; ++k) m[c * 4 + r] += viewProjection[k * 4 + r] * place[c * 4 + k];
                }
            glUniformMatrix4fv(transform, 1, GL_FALSE, m);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mesh.indices.size()), GL_UNSIGNED_INT, nullptr);
        }
        glFinish();
    };
    for (int i = 0; i < 5; ++i) frame();
    for (auto _ : state) frame();
    state.counters["triangles"] = objects * kCellsPerObject * kCellsPerObject * 2;
    glDeleteTextures(1, &texture);
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &array);
    glDeleteProgram(program);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Sizes(benchmark::internal::Benchmark* bench) {
    for (auto [w, h] : {std::pair{640, 480}, std::pair{1280, 720}})
        for (int objects : {4, 20}) bench->Args({w, h, objects});
    bench->ArgNames({"w", "h", "objects"})->Unit(benchmark::kMillisecond);
}
BENCHMARK(EngineFrame)->Apply(Sizes);
BENCHMARK(RawGlFrame)->Apply(Sizes);

}  // namespace
