#include "room_meshes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "furniture.h"
#include "layout.h"
#include "materials.h"

namespace kelvo::content {

namespace {

constexpr float kWallHalf = 5.0f;

std::map<std::string, int> AddRoomNodes(GlbWriter& file) {
    std::map<std::string, int> nodes;
    for (const std::string& name : RoomNodeNames()) nodes[name] = file.AddNode(name);
    return nodes;
}

// A wall piece between `a` and `b` along the run, from height `top` down to `low`.
void WallPiece(Mesh& mesh, int material, const WallRun& run, float a, float b, float top, float low, bool upper) {
    if (b <= a) return;
    if (run.alongX)
        mesh.Box(material, {a, top, run.fixed - kWallHalf}, {b, low, run.fixed + kWallHalf}, upper);
    else
        mesh.Box(material, {run.fixed - kWallHalf, top, a}, {run.fixed + kWallHalf, low, b}, upper);
}

// A flat pane across an opening, in the wall's middle plane.
void Pane(Mesh& mesh, int material, const WallRun& run, float a, float b, float top, float low) {
    if (run.alongX)
        mesh.Quad(material, {a, top, run.fixed}, {b, top, run.fixed}, {b, low, run.fixed}, {a, low, run.fixed},
                  {0, 0, 1}, 80.0f);
    else
        mesh.Quad(material, {run.fixed, top, a}, {run.fixed, top, b}, {run.fixed, low, b}, {run.fixed, low, a},
                  {1, 0, 0}, 80.0f);
}

// A door leaf swung open into the room (a wall along x: the rooms lie to its
// +z side when it is the north wall, -z otherwise), hinged at the opening's
// far end so that it rests beside the jamb rather than across the way in.
void OpenLeaf(Mesh& mesh, MaterialSet& m, const WallRun& run, const Opening& o) {
    const float width = o.to - o.from, inward = run.fixed < 0.0f ? 1.0f : -1.0f;
    const float hinge = o.to, face = run.fixed + inward * kWallHalf;
    const float swung = face + inward * (width - 4.0f);
    const float lo = std::min(face, swung), hi = std::max(face, swung);
    if (run.alongX)
        mesh.Box(m("door_wood"), {hinge + 1.0f, o.top, lo}, {hinge + 5.0f, o.bottom, hi});
    else
        mesh.Box(m("door_wood"), {lo, o.top, hinge + 1.0f}, {hi, o.bottom, hinge + 5.0f});
}

// A slim frame round a window and a bar across its middle, on the wall's
// inner and outer faces alike (the frame runs through the wall).
void WindowFrame(Mesh& mesh, int material, const WallRun& run, const Opening& o) {
    const float bar = 4.0f, depth = kWallHalf + 1.0f, mid = (o.top + o.bottom) * 0.5f;
    auto piece = [&](float a, float b, float top, float low) {
        if (run.alongX)
            mesh.Box(material, {a, top, run.fixed - depth}, {b, low, run.fixed + depth});
        else
            mesh.Box(material, {run.fixed - depth, top, a}, {run.fixed + depth, low, b});
    };
    piece(o.from, o.to, o.top, o.top + bar);
    piece(o.from, o.to, o.bottom - bar, o.bottom);
    piece(o.from, o.from + bar, o.top, o.bottom);
    piece(o.to - bar, o.to, o.top, o.bottom);
    piece(o.from, o.to, mid - bar * 0.5f, mid + bar * 0.5f);
}

// Walls without a top face (nobody should find a floor on them), openings cut
// out, doors closed with a leaf and windows glazed.
void AddWalls(GlbWriter& file, MaterialSet& m, const std::map<std::string, int>& nodes, bool exteriorOnly,
              const char* wallMaterial, const char* onlyNode) {
    const int wall = m(wallMaterial);
    for (const WallRun& run : HouseWalls()) {
        if (exteriorOnly && !run.exterior) continue;
        Mesh& mesh = file.MeshOf(nodes.at(onlyNode ? onlyNode : run.node));
        float at = run.from;
        for (const Opening& o : run.openings) {
            WallPiece(mesh, wall, run, at, o.from, kCeilingY, 0.0f, false);
            WallPiece(mesh, wall, run, o.from, o.to, kCeilingY, o.top, false);
            if (o.bottom < 0.0f) WallPiece(mesh, wall, run, o.from, o.to, o.bottom, 0.0f, true);
            if (o.kind == Opening::Door && o.open) {
                OpenLeaf(mesh, m, run, o);
                Pane(mesh, m("door_gap"), run, o.from, o.to, o.top, o.bottom);
            }
            if (o.kind == Opening::Door && !o.open) Pane(mesh, m("door_wood"), run, o.from, o.to, o.top, o.bottom);
            if (o.kind == Opening::Window) {
                Pane(mesh, m("window_01"), run, o.from, o.to, o.top, o.bottom);
                WindowFrame(mesh, m("wood_light"), run, o);
            }
            at = o.to;
        }
        WallPiece(mesh, wall, run, at, run.to, kCeilingY, 0.0f, false);
    }
}

// Small upright quads under the floor, one per overlay material: hidden by the
// floor and by every visibility zone, they only carry the pictures.
void AddMaterialCarriers(GlbWriter& file, MaterialSet& m, int node) {
    Mesh& mesh = file.MeshOf(node);
    float x = -100.0f;
    for (const std::string& name : OverlayMaterialNames()) {
        mesh.Quad(m(name), {x, 20, 0}, {x + 1, 20, 0}, {x + 1, 21, 0}, {x, 21, 0}, {0, 0, 1}, 1.0f);
        x += 2.0f;
    }
}

void AddObjectsOfRoom(GlbWriter& file, MaterialSet& m, const std::map<std::string, int>& nodes, int room) {
    for (const ObjectSpec& o : Objects())
        if (o.room == room && o.shape != Shape::None) AddObjectShape(file.MeshOf(nodes.at(o.node)), m, o);
}

// Grid lines from -extent to extent, `step` apart, with the extra lines
// added in their places (so that cells can end exactly at the house walls).
std::vector<float> GridLines(float extent, float step, std::initializer_list<float> extra = {}) {
    std::vector<float> lines;
    for (float v = -extent; v <= extent; v += step) lines.push_back(v);
    for (float v : extra)
        if (std::find(lines.begin(), lines.end(), v) == lines.end()) lines.push_back(v);
    std::sort(lines.begin(), lines.end());
    return lines;
}

constexpr float kIslandExtent = 2600.0f;
constexpr float kSeaOuter = 3500.0f;
// The house's footprint: the outside scenery of the house leaves it out.
constexpr Rect kHouseFootprint{-450, -300, 450, 300};

struct GroundCell {
    const char* node;
    const char* material;
};

// What the island's ground is made of round (cx, cz), and the node it is in.
GroundCell IslandGroundCell(float cx, float cz) {
    const Rect meadow{-1500, 900, 500, 1700}, garden{0, -900, 800, -320};
    GroundCell cell{"ground", "grass_01"};
    if (cz > 1650.0f)
        cell = {"beach", "sand_01"};
    else if (meadow.Contains(cx, cz))
        cell = {"meadow", "meadow_01"};
    else if (garden.Contains(cx, cz))
        cell.node = "garden";
    if (IslandGround(cx, cz) > 8.0f) cell.material = "sand_01";
    return cell;
}

// The ground between the grid lines, following IslandGround; cells whose
// centre lies in `hole` are left out. `meshOf` gives the mesh of a node.
template <typename MeshOf>
void AddGround(MaterialSet& m, const std::vector<float>& xs, const std::vector<float>& zs, const Rect* hole,
               MeshOf meshOf) {
    for (size_t j = 0; j + 1 < zs.size(); ++j) {
        for (size_t i = 0; i + 1 < xs.size(); ++i) {
            const float x = xs[i], z = zs[j], x2 = xs[i + 1], z2 = zs[j + 1];
            const float cx = (x + x2) * 0.5f, cz = (z + z2) * 0.5f;
            if (hole && hole->Contains(cx, cz)) continue;
            const GroundCell cell = IslandGroundCell(cx, cz);
            auto corner = [](float px, float pz) { return Vec3{px, IslandGround(px, pz), pz}; };
            const Vec3 a = corner(x, z), b = corner(x2, z), c = corner(x2, z2), d = corner(x, z2);
            Mesh& mesh = meshOf(cell.node);
            mesh.Triangle(m(cell.material), a, b, c, kUp, 150.0f);
            mesh.Triangle(m(cell.material), a, c, d, kUp, 150.0f);
        }
    }
}

void AddTerrain(GlbWriter& file, MaterialSet& m, const std::map<std::string, int>& nodes) {
    const std::vector<float> lines = GridLines(kIslandExtent, 100.0f);
    AddGround(m, lines, lines, nullptr, [&](const char* node) -> Mesh& { return file.MeshOf(nodes.at(node)); });
}

// The sea only where the ground comes near its surface and beyond the grid:
// a plane under the whole island would fight the ground for depth far away.
void AddSeaCells(Mesh& sea, MaterialSet& m, float step) {
    const int water = m("water_01");
    for (float z = -kIslandExtent; z < kIslandExtent; z += step)
        for (float x = -kIslandExtent; x < kIslandExtent; x += step) {
            const float deepest = std::max(std::max(IslandGround(x, z), IslandGround(x + step, z)),
                                           std::max(IslandGround(x, z + step), IslandGround(x + step, z + step)));
            if (deepest > 8.0f) sea.Floor(water, x, z, x + step, z + step, kSeaY, 250.0f);
        }
    const float extent = kIslandExtent, outer = kSeaOuter;
    sea.Floor(water, -outer, -outer, outer, -extent, kSeaY, 250.0f);
    sea.Floor(water, -outer, extent, outer, outer, kSeaY, 250.0f);
    sea.Floor(water, -outer, -extent, -extent, extent, kSeaY, 250.0f);
    sea.Floor(water, extent, -extent, outer, extent, kSeaY, 250.0f);
}

void AddSea(GlbWriter& file, MaterialSet& m, const std::map<std::string, int>& nodes) {
    AddSeaCells(file.MeshOf(nodes.at("sea")), m, 100.0f);
}

// The sky over the island: a dome whose colour the day phase's material file
// sets. By day it is fully transparent and the room's cloud picture shows; at
// sunrise and sunset it tints that picture, at night it covers it in dark
// blue. Its material is unlit and unfogged, and it lies inside the far plane
// (8000) from anywhere on the island. Only the upper half is built, so floor
// probes from below never meet it.
void AddSkyDome(Mesh& sky, MaterialSet& m) {
    const int material = m("sky_01");
    const float radius = 5200.0f, pi = std::numbers::pi_v<float>;
    const int sides = 16, rings = 4;
    auto point = [&](int ring, int side) {
        const float polar = 0.5f * pi * static_cast<float>(ring) / static_cast<float>(rings);  // 0 at the top
        const float around = 2.0f * pi * static_cast<float>(side) / static_cast<float>(sides);
        return Vec3{std::sin(polar) * std::cos(around) * radius, kSeaY - std::cos(polar) * radius,
                    std::sin(polar) * std::sin(around) * radius};
    };
    const Vec3 centre{0, kSeaY, 0};
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < sides; ++s) {
            const Vec3 a = point(r, s), b = point(r, s + 1), c = point(r + 1, s + 1), d = point(r + 1, s);
            const Vec3 inward = Normalized(centre - (a + b + c + d) * 0.25f);
            if (r == 0)
                sky.Triangle(material, a, c, d, inward, 2000.0f);
            else
                sky.Quad(material, a, b, c, d, inward, 2000.0f);
        }
}

void AddSky(GlbWriter& file, MaterialSet& m, const std::map<std::string, int>& nodes) {
    AddSkyDome(file.MeshOf(nodes.at("sea")), m);
}

void AddPalms(Mesh& mesh, MaterialSet& m) {
    for (const Rect& box : SceneryPalms()) {
        ObjectSpec palm;
        palm.shape = Shape::Palm;
        palm.box = box;
        AddObjectShape(mesh, m, palm);
    }
}

void AddGardenPath(Mesh& garden, MaterialSet& m) {
    garden.Floor(m("path_01"), 500, -320, 600, 420, -0.3f, 60.0f);
    garden.Floor(m("path_01"), 200, 420, 600, 500, -0.3f, 60.0f);
}

void AddHouseOutside(GlbWriter& file, MaterialSet& m, const std::map<std::string, int>& nodes) {
    Mesh& mesh = file.MeshOf(nodes.at("house_out"));
    AddWalls(file, m, nodes, true, "wall_out", "house_out");
    // The rooms behind the windows: a floor and a ceiling are enough to look into.
    mesh.Floor(m("floor_wood"), -445, -295, 445, 295, -0.5f);
    mesh.Quad(m("ceiling"), {-450, kCeilingY, -300}, {450, kCeilingY, -300}, {450, kCeilingY, 300},
              {-450, kCeilingY, 300}, {0, 1, 0});
    // Gable roof, the ridge along x.
    const int roof = m("roof_tiles");
    const float eaveY = kCeilingY - 5.0f, ridgeY = -380.0f, overhang = 35.0f;
    const float x1 = -450 - overhang, x2 = 450 + overhang, z1 = -300 - overhang, z2 = 300 + overhang;
    mesh.Quad(roof, {x1, eaveY, z1}, {x2, eaveY, z1}, {x2, ridgeY, 0}, {x1, ridgeY, 0}, {0, -1, -1}, 80.0f);
    mesh.Quad(roof, {x1, eaveY, z2}, {x2, eaveY, z2}, {x2, ridgeY, 0}, {x1, ridgeY, 0}, {0, -1, 1}, 80.0f);
    const int gable = m("wall_out");
    const float gableTop = eaveY + (ridgeY - eaveY) * (300.0f / (300.0f + overhang));
    for (float x : {-450.0f, 450.0f})
        mesh.Triangle(gable, {x, kCeilingY, -300}, {x, kCeilingY, 300}, {x, gableTop, 0}, {x < 0 ? -1.0f : 1.0f, 0, 0});
    // Porch deck with two posts, the step down to the garden path.
    mesh.Floor(m("plank_01"), -200, 300, 200, 420, -0.5f, 60.0f);
    for (float x : {-195.0f, 187.0f}) mesh.Box(m("wood_dark"), {x, -200, 410}, {x + 8, 0, 418});
    mesh.Box(m("plank_01"), {-205, -205, 295}, {205, -195, 420});
    // Chimney over the living room's fireplace.
    mesh.Box(m("stone_01"), {-445, -420, -140}, {-405, -300, -80});

    AddGardenPath(file.MeshOf(nodes.at("garden")), m);
}

void AddPad(Mesh& mesh, MaterialSet& m) {
    mesh.Disc(m("concrete_01"), {1100, -0.5f, 700}, 180.0f, 24);
    // A ring of lights and the landing cross.
    for (int i = 0; i < 12; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 12.0f;
        mesh.Box(m("lamp_01"), {1100 + std::cos(a) * 170 - 3, -4, 700 + std::sin(a) * 170 - 3},
                 {1100 + std::cos(a) * 170 + 3, -0.5f, 700 + std::sin(a) * 170 + 3});
    }
    mesh.Floor(m("white_01"), 1040, 690, 1160, 710, -0.8f);
    mesh.Floor(m("white_01"), 1090, 640, 1110, 760, -0.8f);
}

void AddJetty(GlbWriter& file, MaterialSet& m, const std::map<std::string, int>& nodes) {
    Mesh& mesh = file.MeshOf(nodes.at("jetty"));
    const int planks = m("plank_01");
    mesh.Box(planks, {1360, kJettyDeckY, 2000}, {1440, kJettyDeckY + 4, 2600}, true, 60.0f);
    // A ramp from the sand up to the deck.
    const float rampStart = 1940.0f;
    mesh.Quad(planks, {1360, IslandGround(1360, rampStart), rampStart},
              {1440, IslandGround(1440, rampStart), rampStart}, {1440, kJettyDeckY, 2000}, {1360, kJettyDeckY, 2000},
              kUp, 60.0f);
    for (float z = 2050; z < 2600; z += 110)
        for (float x : {1362.0f, 1430.0f}) mesh.Cylinder(m("bark_01"), {x + 4, 50, z}, 5.0f, 5.0f, 56.0f, 6, false);
    mesh.Box(m("wood_dark"), {1360, -45, 2590}, {1440, kJettyDeckY, 2596});
}

// The island as seen from the house's windows and its open back door, in
// the house's "outside" node: the ground (in coarser cells than the island's
// own, the house's footprint left out), the sea to the horizon, the sky dome,
// the garden path, the island's things that show through the windows, and
// the scenery palms. The same materials as the island's, so that the day
// phases tint it as outdoors.
// The island's things tall or near enough to show through the house's
// windows; the rest (mailbox, telescope, porch) is hidden by the walls.
bool SeenFromTheHouse(Shape shape) {
    switch (shape) {
        case Shape::Palm:
        case Shape::VegetablePatch:
        case Shape::SolarArray:
        case Shape::Shed:
        case Shape::Recycler:
        case Shape::Sprinkler:
        case Shape::Rock:
            return true;
        default:
            return false;
    }
}

void AddOutsideScenery(GlbWriter& file, MaterialSet& m, const std::map<std::string, int>& nodes) {
    Mesh& mesh = file.MeshOf(nodes.at(kOutsideNode));
    const Rect& house = kHouseFootprint;
    const std::vector<float> xs = GridLines(kIslandExtent, 200.0f, {house.x1, house.x2});
    const std::vector<float> zs = GridLines(kIslandExtent, 200.0f, {house.z1, house.z2});
    AddGround(m, xs, zs, &house, [&mesh](const char*) -> Mesh& { return mesh; });
    AddSeaCells(mesh, m, 200.0f);
    AddSkyDome(mesh, m);
    AddGardenPath(mesh, m);
    AddPad(mesh, m);
    for (const ObjectSpec& o : Objects())
        if (o.room == kIslandRoom && o.shape != Shape::None && SeenFromTheHouse(o.shape)) AddObjectShape(mesh, m, o);
    AddPalms(mesh, m);
}

}  // namespace

void BuildHouseMesh(GlbWriter& file) {
    MaterialSet m(file);
    const auto nodes = AddRoomNodes(file);
    AddOutsideScenery(file, m, nodes);
    for (const HousePart& part : HouseParts())
        file.MeshOf(nodes.at(part.node))
            .Floor(m(part.floorMaterial), part.floor.x1, part.floor.z1, part.floor.x2, part.floor.z2, 0.0f, 80.0f);
    file.MeshOf(nodes.at("utility")).Floor(m("floor_utility"), 350, -300, 450, -180, -0.3f, 80.0f);
    file.MeshOf(nodes.at("roof"))
        .Quad(m("ceiling"), {-450, kCeilingY, -300}, {450, kCeilingY, -300}, {450, kCeilingY, 300},
              {-450, kCeilingY, 300}, {0, 1, 0}, 120.0f);
    AddWalls(file, m, nodes, false, "wall_plaster", nullptr);
    AddObjectsOfRoom(file, m, nodes, kHouseRoom);
    AddMaterialCarriers(file, m, nodes.at("materials"));
}

void BuildIslandMesh(GlbWriter& file) {
    MaterialSet m(file);
    const auto nodes = AddRoomNodes(file);
    AddTerrain(file, m, nodes);
    AddSea(file, m, nodes);
    AddSky(file, m, nodes);
    AddHouseOutside(file, m, nodes);
    AddPad(file.MeshOf(nodes.at("pad")), m);
    AddJetty(file, m, nodes);
    AddObjectsOfRoom(file, m, nodes, kIslandRoom);
    AddPalms(file.MeshOf(nodes.at("garden")), m);
    AddMaterialCarriers(file, m, nodes.at("materials"));
}

}  // namespace kelvo::content
