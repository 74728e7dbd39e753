#include "props.h"

#include <cmath>
#include <numbers>

#include "materials.h"

namespace kelvo::content {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A level square facing up, centred on the origin.
void LevelSquare(Mesh& mesh, int material, float half, float y) {
    mesh.Quad(material, {-half, y, -half}, {half, y, -half}, {half, y, half}, {-half, y, half}, kUp, half * 2.0f);
}

}  // namespace

bool BuildProp(const std::string& file, GlbWriter& out) {
    MaterialSet m(out);
    if (file == "shadow.3df") {
        // A dark translucent disc at the feet; the program scales it per character.
        LevelSquare(out.MeshOf(out.AddNode("shadow")), m("shadow_01"), 24.0f, 0.0f);
    } else if (file == "ripple.3df") {
        LevelSquare(out.MeshOf(out.AddNode("ripple")), m("fx_12"), 20.0f, 0.0f);
    } else if (file == "splash.3df") {
        Mesh& mesh = out.MeshOf(out.AddNode("splash"));
        LevelSquare(mesh, m("fx_12"), 22.0f, 0.0f);
        // A low crown of spray round the feet.
        for (int i = 0; i < 6; ++i) {
            const float a = kPi * static_cast<float>(i) / 6.0f;
            const Vec3 d{std::cos(a) * 18.0f, 0.0f, std::sin(a) * 18.0f};
            mesh.Quad(m("fx_13"), d * -1.0f, d, d + Vec3{0, -14, 0}, d * -1.0f + Vec3{0, -14, 0},
                      Normalized(Cross(d, {0, 1, 0})), 36.0f);
        }
    } else if (file == "rain_01.3df") {
        // Streaks scattered through a box round the origin (the program places it round the view).
        Mesh& mesh = out.MeshOf(out.AddNode("rain"));
        const int material = m("rain_01");
        uint32_t seed = 12345u;
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        for (int i = 0; i < 240; ++i) {
            const Vec3 at{next() * 600.0f - 300.0f, next() * 400.0f - 300.0f, next() * 600.0f - 300.0f};
            mesh.Quad(material, at, at + Vec3{1.5f, 0, 0}, at + Vec3{1.5f, 30, 0}, at + Vec3{0, 30, 0}, {0, 0, 1},
                      30.0f);
        }
    } else if (file == "book.3dx") {
        // An open book facing +z (towards a camera looking along -z): the left
        // page shows the printed picture, the right one is the page the program
        // writes on.
        const int node = out.AddNode("book");
        Mesh& mesh = out.MeshOf(node);
        mesh.Quad(m("book_01"), {-32, -22, 2}, {0, -22, 0}, {0, 22, 0}, {-32, 22, 2}, {0, 0, 1}, 32.0f);
        mesh.Quad(m("blank_01"), {0, -22, 0}, {32, -22, 2}, {32, 22, 2}, {0, 22, 0}, {0, 0, 1}, 32.0f);
        mesh.Quad(m("cover_01"), {-34, -24, 3}, {34, -24, 3}, {34, 24, 3}, {-34, 24, 3}, {0, 0, -1}, 68.0f);
    } else if (file == "crystal_01.3dx") {
        Mesh& mesh = out.MeshOf(out.AddNode("crystal"));
        const int material = m("crystal_01");
        const Vec3 top{0, -36, 0}, bottom{0, 0, 0};
        for (int i = 0; i < 6; ++i) {
            const float a0 = 2 * kPi * static_cast<float>(i) / 6.0f, a1 = 2 * kPi * static_cast<float>(i + 1) / 6.0f;
            const Vec3 p0{std::cos(a0) * 9.0f, -18, std::sin(a0) * 9.0f},
                p1{std::cos(a1) * 9.0f, -18, std::sin(a1) * 9.0f};
            const Vec3 out0 = Normalized(p0 + p1 - Vec3{0, -36, 0});
            mesh.Triangle(material, top, p0, p1, out0 + Vec3{0, -0.5f, 0}, 18.0f);
            mesh.Triangle(material, bottom, p0, p1, out0 + Vec3{0, 0.5f, 0}, 18.0f);
        }
        // The hunt's colour glows ride along so that their materials have pictures.
        Mesh& glow = out.MeshOf(out.AddNode("glows"));
        float x = -1.5f;
        for (const char* name : {"light_01", "light_02", "light_03"}) {
            glow.Quad(m(name), {x, -18, 0}, {x + 0.5f, -18, 0}, {x + 0.5f, -17.5f, 0}, {x, -17.5f, 0}, {0, 0, 1});
            x += 1.0f;
        }
    } else {
        return false;
    }
    return true;
}

}  // namespace kelvo::content
