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
        // The program scales ripples and splash rings by eight times the
        // character's effect size (a grown-up's ring is then about 40 across).
        LevelSquare(out.MeshOf(out.AddNode("ripple")), m("fx_12"), 2.5f, 0.0f);
    } else if (file == "splash.3df") {
        Mesh& mesh = out.MeshOf(out.AddNode("splash"));
        LevelSquare(mesh, m("fx_12"), 2.75f, 0.0f);
        // A low crown of spray round the feet.
        for (int i = 0; i < 6; ++i) {
            const float a = kPi * static_cast<float>(i) / 6.0f;
            const Vec3 d{std::cos(a) * 2.25f, 0.0f, std::sin(a) * 2.25f};
            mesh.Quad(m("fx_13"), d * -1.0f, d, d + Vec3{0, -1.75f, 0}, d * -1.0f + Vec3{0, -1.75f, 0},
                      Normalized(Cross(d, {0, 1, 0})), 4.5f);
        }
    } else if (file == "print_l.3df" || file == "print_r.3df") {
        // A footprint pressed into sand: a sole and a heel, toes to +z, the
        // left print leaning left, the right one right.
        const float lean = file == "print_l.3df" ? -0.6f : 0.6f;
        Mesh& mesh = out.MeshOf(out.AddNode("print"));
        const int material = m("print_01");
        mesh.Quad(material, {-2.2f + lean, -0.05f, 0.5f}, {2.2f + lean, -0.05f, 0.5f}, {2.2f + lean, -0.05f, 7.0f},
                  {-2.2f + lean, -0.05f, 7.0f}, kUp, 6.5f);
        mesh.Quad(material, {-1.8f, -0.05f, -5.0f}, {1.8f, -0.05f, -5.0f}, {1.8f, -0.05f, 0.0f}, {-1.8f, -0.05f, 0.0f},
                  kUp, 5.0f);
    } else if (file == "rain_01.3df") {
        // Streaks scattered through a box round the origin (the program places it round the view).
        Mesh& mesh = out.MeshOf(out.AddNode("rain"));
        const int material = m("rain_01");
        uint32_t seed = 12345u;
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        // The program keeps 64 of these boxes falling round the viewer.
        for (int i = 0; i < 24; ++i) {
            const Vec3 at{next() * 160.0f - 80.0f, next() * 160.0f - 80.0f, next() * 160.0f - 80.0f};
            mesh.Quad(material, at, at + Vec3{0.9f, 0, 0}, at + Vec3{0.9f, 22, 0}, at + Vec3{0, 22, 0}, {0, 0, 1},
                      22.0f);
        }
    } else if (file == "book.3dx") {
        // An open book lying flat, its pages facing up, the top of the page
        // towards +z: the program stands it up in front of the camera (a turn
        // about x brings the page's top up and its face towards the eye). The
        // page the program writes on ("book_01", its whole picture) is centred
        // on the origin, 22 x 24, so that at the reading distance of 48 it
        // fills the middle of the view where the book buttons lie; the facing
        // page ("blank_01", the clean page the program copies) rises a little
        // on the left, and the cover shows round both.
        const int node = out.AddNode("book");
        Mesh& mesh = out.MeshOf(node);
        const int page = m("book_01"), blank = m("blank_01"), cover = m("cover_01");
        const Vec3 tl{-11, -0.6f, 12}, tr{11, -0.6f, 12}, br{11, -0.6f, -12}, bl{-11, -0.6f, -12};
        mesh.TexturedTriangle(page, tl, tr, br, {0, 0}, {1, 0}, {1, 1}, kUp);
        mesh.TexturedTriangle(page, tl, br, bl, {0, 0}, {1, 1}, {0, 1}, kUp);
        // The facing page shows a clean part of the blank page's picture.
        const Vec3 ftl{-21, -2.5f, 12}, fbl{-21, -2.5f, -12};
        mesh.TexturedTriangle(blank, ftl, tl, bl, {0.25f, 0.1f}, {0.55f, 0.1f}, {0.55f, 0.8f}, kUp);
        mesh.TexturedTriangle(blank, ftl, bl, fbl, {0.25f, 0.1f}, {0.55f, 0.8f}, {0.25f, 0.8f}, kUp);
        mesh.Quad(cover, {-22.5f, 0, 13.5f}, {12.5f, 0, 13.5f}, {12.5f, 0, -13.5f}, {-22.5f, 0, -13.5f}, kUp, 35.0f);
        mesh.Quad(cover, {-22.5f, 0, 13.5f}, {12.5f, 0, 13.5f}, {12.5f, 0, -13.5f}, {-22.5f, 0, -13.5f}, {0, 1, 0},
                  35.0f);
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
        // The glow round the crystal: two crossed soft discs ("light_03", added
        // to what lies behind), so that it shines from every side as it spins.
        // The red and blue glows ride along small so that their materials
        // have pictures.
        Mesh& glow = out.MeshOf(out.AddNode("glows"));
        const int halo = m("light_03");
        for (int side : {1, -1}) {
            glow.TexturedTriangle(halo, {-24, -42, 0}, {24, -42, 0}, {24, 6, 0}, {0, 0}, {1, 0}, {1, 1},
                                  {0, 0, static_cast<float>(side)});
            glow.TexturedTriangle(halo, {-24, -42, 0}, {24, 6, 0}, {-24, 6, 0}, {0, 0}, {1, 1}, {0, 1},
                                  {0, 0, static_cast<float>(side)});
            glow.TexturedTriangle(halo, {0, -42, -24}, {0, -42, 24}, {0, 6, 24}, {0, 0}, {1, 0}, {1, 1},
                                  {static_cast<float>(side), 0, 0});
            glow.TexturedTriangle(halo, {0, -42, -24}, {0, 6, 24}, {0, 6, -24}, {0, 0}, {1, 1}, {0, 1},
                                  {static_cast<float>(side), 0, 0});
        }
        float x = -1.5f;
        for (const char* name : {"light_01", "light_02"}) {
            glow.Quad(m(name), {x, -18, 0}, {x + 0.5f, -18, 0}, {x + 0.5f, -17.5f, 0}, {x, -17.5f, 0}, {0, 0, 1});
            x += 1.0f;
        }
    } else {
        return false;
    }
    return true;
}

}  // namespace kelvo::content
