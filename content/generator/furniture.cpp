/*
 * Turns an object of the layout into boxes, cylinders, balls and flat faces, appended to a mesh
 * the caller owns. AddObjectShape picks the parts by the object's shape, building simple things in
 * place and handing larger ones to the helpers above it. Widths and depths mostly come from the
 * object's floor rectangle, while heights are fixed numbers measured from the floor at y = 0, with
 * up negative. Things that rest on others therefore depend on matching numbers: the table top at
 * -75 is the height from which the computer and the table setting start. This code keeps no state
 * of its own between calls.
 */
#include "furniture.h"

#include <cmath>
#include <numbers>

namespace kelvo::content {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A box from floor-plan corners and two heights (y down: `low` is the bottom).
void Block(Mesh& mesh, int material, float x1, float z1, float x2, float z2, float top, float low) {
    // The first corner carries the top and the second the bottom, so `top` has to be the smaller
    // number: a table top 5 thick is passed as -75 and -70.
    mesh.Box(material, {x1, top, z1}, {x2, low, z2});
}

// Puts a square leg near each corner of `r`. The far legs step back by inset plus size, so they
// stay as far inside the edge as the near ones: with inset 3 and size 6 they run from x1 + 3 to x1
// + 9 and from x2 - 9 to x2 - 3. `height` should equal the underside of whatever the legs carry.
void Legs(Mesh& mesh, int material, const Rect& r, float height, float inset, float size) {
    for (float x : {r.x1 + inset, r.x2 - inset - size})
        for (float z : {r.z1 + inset, r.z2 - inset - size}) Block(mesh, material, x, z, x + size, z + size, -height, 0);
}

// Builds a solid seat down to the floor, a back 12 thick along the z2 or x2 edge, and one arm
// along x1 that rises 15 above the seat. The arm at x2 is left to the caller.
void Seat(Mesh& mesh, int fabric, const Rect& r, bool backSouth, float seatHeight, float backHeight) {
    Block(mesh, fabric, r.x1, r.z1, r.x2, r.z2, -seatHeight, 0);
    if (backSouth)
        Block(mesh, fabric, r.x1, r.z2 - 12, r.x2, r.z2, -backHeight, -seatHeight);
    else
        Block(mesh, fabric, r.x2 - 12, r.z1, r.x2, r.z2, -backHeight, -seatHeight);
    Block(mesh, fabric, r.x1, r.z1, r.x1 + 10, r.z2, -seatHeight - 15, -seatHeight);
}

void Bed(Mesh& mesh, MaterialSet& m, const Rect& r) {
    // The sign of x1 in world coordinates decides which end is the head, so moving a bed across x
    // = 0 turns it round.
    const bool headWest = r.x1 < 0.0f;
    Block(mesh, m("wood_dark"), r.x1, r.z1, r.x2, r.z2, -28, 0);
    Block(mesh, m("linen_01"), r.x1 + 4, r.z1 + 4, r.x2 - 4, r.z2 - 4, -38, -28);
    // A plump pillow at the head end.
    const float pillowX = headWest ? r.x1 + 23 : r.x2 - 23;
    // The pillow's middle is 23 from the head edge and its half length 14, so it covers 9 to 37:
    // just clear of the headboard, which is 8 thick, and short of the blanket, which starts at 45.
    // Its z radius leaves 22 free on both sides, so the bed must be more than 44 deep.
    mesh.Ball(m("white_01"), {pillowX, -42, (r.z1 + r.z2) * 0.5f}, {14, 6, (r.z2 - r.z1) * 0.5f - 22}, 10, 4);
    const float blanketFrom = headWest ? r.x1 + 45 : r.x1 + 2, blanketTo = headWest ? r.x2 - 2 : r.x2 - 45;
    // The blanket is 2 wider than the mattress on both z sides and reaches from 3 above its top
    // (-41 against -38) down to -30, so it seems to hang over the edge without touching the frame
    // at -28.
    Block(mesh, m("fabric_blue"), blanketFrom, r.z1 + 2, blanketTo, r.z2 - 2, -41, -30);
    const float headX = headWest ? r.x1 : r.x2 - 8;
    Block(mesh, m("wood_dark"), headX, r.z1, headX + 8, r.z2, -70, 0);
}

void Palm(Mesh& mesh, MaterialSet& m, const Rect& r) {
    // A trunk of short, slightly leaning rings, so it reads as a palm from afar.
    // The lean stays small: up to head height the trunk must stay inside the
    // object's box, or walkers passing it would brush against the trunk.
    Vec3 at{r.CentreX(), 0.0f, r.CentreZ()};
    // Up is negative y, so this points almost straight up with a slight lean towards +x and +z.
    const Vec3 lean = Normalized({0.06f, -1.0f, 0.04f});
    float radius = 10.0f;
    for (int i = 0; i < 8; ++i) {
        // The x part grows by 0.02 per ring, so the trunk curves instead of leaning in a straight
        // line. Over the eight rings the top drifts about 31 in x and 10 in z.
        const Vec3 dir = Normalized(lean + Vec3{0.02f * static_cast<float>(i), 0, 0});
        // A ring starts 12 % wider than it ends. The next one starts at 0.94 * 1.12, about 1.05
        // times this ring's upper radius, and that small step is what shows as a ring on the bark.
        mesh.Loft(m("bark_01"), at, dir, {{0, radius * 1.12f, radius * 1.12f}, {30, radius, radius}}, 7, false, 40.0f);
        // The next ring starts where this one ends, so the step must stay equal to the ring length
        // of 30. Eight of them bring the crown to a height of nearly 240.
        at = at + dir * 30.0f;
        radius *= 0.94f;
    }
    const Vec3 top = at;
    // Three balls a third of a turn apart, 8 out from the trunk's end and 6 below it, tucked under
    // the fronds.
    for (int i = 0; i < 3; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / 3.0f;
        mesh.Ball(m("wood_dark"), top + Vec3{std::cos(a) * 8.0f, 6.0f, std::sin(a) * 8.0f}, {6, 6, 6}, 6, 4);
    }
    // Fronds arching out and drooping, each a narrow leaf in three pieces,
    // drawn from both sides so they read from below as well.
    const int leaves = m("leaves_01");
    for (int i = 0; i < 9; ++i) {
        // Odd fronds are turned on by 0.3 of a step, so the gaps are uneven: the first angles are
        // 0, 52, 80 and 132 degrees. This keeps the crown from looking like a regular star.
        const float a = 2.0f * kPi * (static_cast<float>(i) + 0.3f * static_cast<float>(i % 2)) / 9.0f;
        const Vec3 dir{std::cos(a), 0.0f, std::sin(a)}, side{-std::sin(a), 0.0f, std::cos(a)};
        // The spine rises 18 by p1, is back at crown height at p2 and hangs 45 below it at the
        // tip. `side` is level and at right angles to `dir`, so the half widths 4, 20, 16 and 2
        // spread the leaf evenly about this spine.
        const Vec3 p0 = top, p1 = top + dir * 55.0f + Vec3{0, -18, 0}, p2 = top + dir * 105.0f + Vec3{0, 0, 0},
                   p3 = top + dir * 140.0f + Vec3{0, 45, 0};
        const float w1 = 20.0f, w2 = 16.0f;
        // The corners are the same in both passes; the facing vector is what turns the second set
        // of quads downwards.
        for (const Vec3& facing : {kUp, Vec3{0, 1, 0}}) {
            mesh.Quad(leaves, p0 + side * 4.0f, p1 + side * w1, p1 - side * w1, p0 - side * 4.0f, facing, 60.0f);
            mesh.Quad(leaves, p1 + side * w1, p2 + side * w2, p2 - side * w2, p1 - side * w1, facing, 60.0f);
            mesh.Quad(leaves, p2 + side * w2, p3 + side * 2.0f, p3 - side * 2.0f, p2 - side * w2, facing, 60.0f);
        }
    }
}

// What lies on the kitchen table: a runner, a bowl of apples, a plate and a
// mug at the west end (where the hero has breakfast) and a jug of flowers.
void TableSetting(Mesh& mesh, MaterialSet& m, const Rect& r) {
    // This must equal the top that AddObjectShape gives the table, or the whole setting floats or
    // sinks.
    const float top = -75.0f, cz = r.CentreZ();
    // The small offsets stack what lies here: the runner is 0.3 above the wood and the plate,
    // which overlaps it, 0.6. Faces in one plane would flicker through each other.
    mesh.Floor(m("fabric_red"), r.x1 + 12, cz - 16, r.x2 - 12, cz + 16, top - 0.3f, 40.0f);
    const Vec3 bowl{r.CentreX() + 10.0f, top - 0.4f, cz + 4.0f};
    mesh.Cylinder(m("wood_dark"), bowl, 10.0f, 15.0f, 7.0f, 10);
    // Offsets from the bowl's middle: three apples in a ring and a fourth 6 higher on top, which
    // is the green one. Their centres are 11 above the bowl's base, so with radius 5 they show
    // over its rim at 7.
    const float apples[][3] = {{-5, 0, -3}, {5, 0, -2}, {0, 0, 5}, {0, -6, 0}};
    for (int i = 0; i < 4; ++i)
        mesh.Ball(m(i == 3 ? "fabric_green" : "red_01"), bowl + Vec3{apples[i][0], -11.0f + apples[i][1], apples[i][2]},
                  {5, 5, 5}, 6, 4);
    mesh.Disc(m("white_01"), {r.x1 + 24.0f, top - 0.6f, cz - 2.0f}, 12.0f, 12);
    mesh.Cylinder(m("white_01"), {r.x1 + 26.0f, top - 0.4f, cz + 24.0f}, 4.0f, 4.0f, 9.0f, 8);
    const Vec3 jug{r.x2 - 24.0f, top - 0.4f, cz - 22.0f};
    mesh.Cylinder(m("fabric_blue"), jug, 6.0f, 4.0f, 16.0f, 8);
    // The greenery starts 2 below the jug's rim (14 against 16) and narrows to a point at 28, just
    // under the flowers at 31.
    mesh.Cylinder(m("plants_01"), jug + Vec3{0, -14.0f, 0}, 5.0f, 0.0f, 14.0f, 5, false);
    const float flowers[][2] = {{-5, -2}, {4, -4}, {1, 5}};
    for (int i = 0; i < 3; ++i)
        mesh.Ball(m(i == 1 ? "white_01" : "red_01"), jug + Vec3{flowers[i][0], -31.0f, flowers[i][1]}, {4, 3, 4}, 6, 3);
}

void Shed(Mesh& mesh, MaterialSet& m, const Rect& r) {
    const int wall = m("plank_01");
    // The walls are 8 thick and 190 high; the lintel, gables and roof below are all measured from
    // `h`.
    const float t = 8.0f, h = 190.0f;
    Block(mesh, wall, r.x1, r.z1, r.x2, r.z1 + t, -h, 0);
    Block(mesh, wall, r.x1, r.z2 - t, r.x2, r.z2, -h, 0);
    Block(mesh, wall, r.x1, r.z1, r.x1 + t, r.z2, -h, 0);
    // The door faces +x: the east wall with a door leaf.
    Block(mesh, wall, r.x2 - t, r.z1, r.x2, r.CentreZ() - 40, -h, 0);
    // Together with the wall piece before it this leaves an opening 80 wide in the middle of the
    // east wall, so the shed has to be deeper than 80. The lintel in the next line closes it above
    // 160.
    Block(mesh, wall, r.x2 - t, r.CentreZ() + 40, r.x2, r.z2, -h, 0);
    Block(mesh, wall, r.x2 - t, r.CentreZ() - 40, r.x2, r.CentreZ() + 40, -h, -160);
    // The leaf is a single face set 2 back from the outside of the wall, filling the opening
    // exactly.
    mesh.Quad(m("door_wood"), {r.x2 - 2, -160, r.CentreZ() - 40}, {r.x2 - 2, -160, r.CentreZ() + 40},
              {r.x2 - 2, 0, r.CentreZ() + 40}, {r.x2 - 2, 0, r.CentreZ() - 40}, {1, 0, 0});
    // A lean-to roof, higher at the back.
    const int roof = m("roof_tiles");
    // The roof falls from 230 at the back to 190 at the front and overhangs the walls by 20 on all
    // four sides.
    mesh.Quad(roof, {r.x1 - 20, -h - 40, r.z1 - 20}, {r.x2 + 20, -h, r.z1 - 20}, {r.x2 + 20, -h, r.z2 + 20},
              {r.x1 - 20, -h - 40, r.z2 + 20}, kUp, 60.0f);
    // The walls stop at 190, so these two triangles and the quad after them close the wedge left
    // under the sloping roof.
    mesh.Triangle(wall, {r.x1, -h, r.z1}, {r.x2, -h, r.z1}, {r.x1, -h - 38, r.z1}, {0, 0, -1});
    mesh.Triangle(wall, {r.x1, -h, r.z2}, {r.x2, -h, r.z2}, {r.x1, -h - 38, r.z2}, {0, 0, 1});
    mesh.Quad(wall, {r.x1, -h, r.z1}, {r.x1, -h, r.z2}, {r.x1, -h - 38, r.z2}, {r.x1, -h - 38, r.z1}, {-1, 0, 0});
}

void SolarArray(Mesh& mesh, MaterialSet& m, const Rect& r) {
    const int panel = m("panel_01"), metal = m("metal_01");
    // Rows are 50 deep with a gap of 20, and a row is added if it fits whole. A box 200 deep gets
    // three, starting at 10, 80 and 150; one 190 deep gets two.
    for (float z = r.z1 + 10; z + 50 <= r.z2; z += 70) {
        // Each row tilts towards the south, its low edge at the front.
        mesh.Quad(panel, {r.x1, -90, z}, {r.x2, -90, z}, {r.x2, -40, z + 50}, {r.x1, -40, z + 50}, {0, -1, 1}, 50.0f);
        // Posts come in pairs every 120, a tall one under the raised edge and a short one under
        // the low edge.
        for (float x = r.x1 + 20; x < r.x2; x += 120) {
            Block(mesh, metal, x, z + 2, x + 6, z + 8, -88, 0);
            Block(mesh, metal, x, z + 42, x + 6, z + 48, -42, 0);
        }
    }
}

void VegetablePatch(Mesh& mesh, MaterialSet& m, const Rect& r) {
    Block(mesh, m("wood_dark"), r.x1, r.z1, r.x2, r.z2, -8, 0);
    // Half a unit above the top of the wooden block, so the two don't share a plane; the inset of
    // 6 leaves the wood showing as a rim.
    mesh.Floor(m("soil_01"), r.x1 + 6, r.z1 + 6, r.x2 - 6, r.z2 - 6, -8.5f, 60.0f);
    const int plants = m("plants_01");
    // The plants have a radius of 14 and stop 20 short of the far edges, which keeps them off the
    // 6 wide rim.
    for (float z = r.z1 + 30; z < r.z2 - 20; z += 50)
        for (float x = r.x1 + 30; x < r.x2 - 20; x += 45)
            mesh.Cylinder(plants, {x, -8.5f, z}, 14.0f, 0.0f, 30.0f, 5, false);
}

void PorchLights(Mesh& mesh, MaterialSet& m, const Rect& r) {
    const int wood = m("wood_dark");
    Block(mesh, wood, r.x1, r.z1, r.x1 + 8, r.z1 + 8, -170, 0);
    Block(mesh, wood, r.x2 - 8, r.z1, r.x2, r.z1 + 8, -170, 0);
    // The wire; the bulbs are sprites the object owns, lit while it is active.
    Block(mesh, m("dark_01"), r.x1, r.z1 + 3, r.x2, r.z1 + 4, -161, -160);
}

}  // namespace

// Appends the object's parts to `mesh`. The switch has no default, so a shape without a case adds
// nothing, just like None and Window.
void AddObjectShape(Mesh& mesh, MaterialSet& m, const ObjectSpec& o) {
    const Rect& r = o.box;
    const float cx = r.CentreX(), cz = r.CentreZ();
    switch (o.shape) {
        case Shape::None:
        case Shape::Window:
            return;
        case Shape::Sofa: {
            Seat(mesh, m("fabric_red"), r, true, 34, 85);
            // The second arm, which Seat doesn't build.
            Block(mesh, m("fabric_red"), r.x2 - 10, r.z1, r.x2, r.z2, -55, -34);
            // Two plump seat cushions and a pair of throw pillows.
            const float mid = (r.x1 + 10 + r.x2 - 10) * 0.5f;
            // A cushion fills one half of the space between the arms. For a sofa from 0 to 200
            // that space is 10 to 190 and `mid` is 100, so the centres are 55 and 145 and the half
            // width is 45.
            for (float x : {(r.x1 + 10 + mid) * 0.5f, (mid + r.x2 - 10) * 0.5f})
                mesh.Ball(m("fabric_red"), {x, -38, r.CentreZ() - 4}, {(mid - r.x1 - 10) * 0.5f, 6, 17}, 10, 4);
            mesh.Ball(m("fabric_blue"), {r.x1 + 24, -52, r.z2 - 18}, {12, 11, 5}, 8, 5);
            mesh.Ball(m("fabric_green"), {r.x2 - 24, -52, r.z2 - 18}, {12, 11, 5}, 8, 5);
            return;
        }
        case Shape::Armchair:
            Seat(mesh, m("fabric_green"), r, true, 40, 90);
            Block(mesh, m("fabric_green"), r.x2 - 10, r.z1, r.x2, r.z2, -55, -40);
            return;
        case Shape::RockingChair: {
            const int wood = m("wood_dark");
            Block(mesh, wood, r.x1 + 5, r.z1 + 5, r.x2 - 5, r.z2 - 5, -42, -36);
            Block(mesh, wood, r.x2 - 12, r.z1 + 5, r.x2 - 5, r.z2 - 5, -100, -42);
            Block(mesh, wood, r.x1, r.z1 + 5, r.x2, r.z1 + 10, -5, 0);
            Block(mesh, wood, r.x1, r.z2 - 10, r.x2, r.z2 - 5, -5, 0);
            // The rectangle is the seat's own, and height 36 meets its underside.
            Legs(mesh, wood, {r.x1 + 5, r.z1 + 5, r.x2 - 5, r.z2 - 5}, 36, 2, 5);
            return;
        }
        case Shape::Fireplace: {
            const int stone = m("stone_01");
            Block(mesh, stone, r.x1, r.z1, r.x2, r.z1 + 25, -120, 0);
            Block(mesh, stone, r.x1, r.z2 - 25, r.x2, r.z2, -120, 0);
            // The mantel reaches down to 95 and overlaps the side pillars, which end at 120, so no
            // gap shows between them. It also sets the height of the opening.
            Block(mesh, stone, r.x1, r.z1, r.x2, r.z2, -130, -95);
            // The chimney breast runs into the ceiling: no top face up there.
            mesh.Box(stone, {r.x1, kCeilingY, r.z1 + 15}, {r.x1 + 30, -130, r.z2 - 15}, false);
            mesh.Floor(m("dark_01"), r.x1, r.z1 + 25, r.x2, r.z2 - 25, -1.0f);
            // Logs on the hearth; the flames are a sprite of the fire object.
            Block(mesh, m("wood_dark"), r.x1 + 10, r.z1 + 35, r.x1 + 22, r.z2 - 35, -9, -1);
            Block(mesh, m("wood_dark"), r.x1 + 22, r.z1 + 40, r.x1 + 32, r.z2 - 40, -8, -1);
            return;
        }
        case Shape::Bookshelf: {
            const int wood = m("wood_dark");
            Block(mesh, wood, r.x1, r.z1, r.x2, r.z1 + 5, -200, 0);
            Block(mesh, wood, r.x1, r.z1, r.x1 + 5, r.z2, -200, 0);
            Block(mesh, wood, r.x2 - 5, r.z1, r.x2, r.z2, -200, 0);
            // Boards at 0, 40, 80, 120 and 160. Books start on the board's upper face and are 27
            // tall, which leaves 10 free below the next board.
            for (float y = 0; y > -200; y -= 40) {
                Block(mesh, wood, r.x1, r.z1, r.x2, r.z2, y - 3, y);
                if (y > -190) Block(mesh, m("books_01"), r.x1 + 8, r.z1 + 6, r.x2 - 8, r.z2 - 6, y - 30, y - 3);
            }
            return;
        }
        case Shape::Desk:
        case Shape::Table:
        case Shape::ShedBench: {
            const int wood = m(o.shape == Shape::Table ? "wood_light" : "wood_dark");
            Block(mesh, wood, r.x1, r.z1, r.x2, r.z2, -75, -70);
            Legs(mesh, wood, r, 70, 3, 6);
            // The setting goes by the object's number, not its shape; that object's top has to
            // stay at -75.
            if (o.number == 9) TableSetting(mesh, m, r);
            return;
        }
        case Shape::Computer:
            // Starts 3 above a desk top at 75, the height of the foot in the next line.
            Block(mesh, m("dark_01"), r.x1, r.z1, r.x2, r.z1 + 6, -110, -78);
            Block(mesh, m("dark_01"), cx - 4, r.z1, cx + 4, r.z1 + 10, -78, -75);
            // The picture sits half a unit in front of the casing, whose front is at z1 + 6, so
            // the casing doesn't hide it.
            mesh.Quad(m("screen_01"), {r.x1 + 3, -107, r.z1 + 6.5f}, {r.x2 - 3, -107, r.z1 + 6.5f},
                      {r.x2 - 3, -81, r.z1 + 6.5f}, {r.x1 + 3, -81, r.z1 + 6.5f}, {0, 0, 1}, 40.0f);
            Block(mesh, m("white_01"), r.x1, r.z2 - 8, r.x2, r.z2, -77, -75);
            return;
        case Shape::Book: {
            // The underside of the book, so it must match the surface it lies on. Object 29 lies
            // 28 higher than other books.
            const float y = o.number == 29 ? -121.0f : -93.0f;
            Block(mesh, m("cover_01"), r.x1, r.z1, r.x2, r.z2, y - 4, y);
            return;
        }
        case Shape::Counter:
            Block(mesh, m("wood_light"), r.x1, r.z1, r.x2, r.z2, -88, 0);
            Block(mesh, m("stone_01"), r.x1, r.z1, r.x2, r.z2 + 3, -92, -88);
            return;
        case Shape::Sink:
            // Half a unit above the counter's stone top at -92; change both together.
            mesh.Floor(m("metal_01"), r.x1, r.z1, r.x2, r.z2, -92.5f);
            mesh.Cylinder(m("metal_01"), {cx, -92.5f, r.z1 + 4}, 2.5f, 2.5f, 25.0f, 5);
            return;
        case Shape::Fridge:
            Block(mesh, m("white_01"), r.x1, r.z1, r.x2, r.z2, -180, 0);
            // A handle on each door.
            Block(mesh, m("metal_01"), r.x2 - 12, r.z2, r.x2 - 8, r.z2 + 3, -118, -75);
            // The two handles end 8 above and 7 below the door gap at 125 to 127.
            Block(mesh, m("metal_01"), r.x2 - 12, r.z2, r.x2 - 8, r.z2 + 3, -170, -135);
            // The gap between the freezer door and the fridge door.
            Block(mesh, m("dark_01"), r.x1 + 2, r.z2, r.x2 - 2, r.z2 + 0.5f, -127, -125);
            return;
        case Shape::Stove:
            Block(mesh, m("white_01"), r.x1, r.z1, r.x2, r.z2, -88, 0);
            Block(mesh, m("dark_01"), r.x1, r.z1, r.x2, r.z2, -90, -88);
            for (float z : {r.z1 + 18, r.z2 - 18}) mesh.Disc(m("metal_01"), {cx - 5, -90.5f, z}, 10.0f, 8);
            return;
        case Shape::DiningCorner: {
            const int bench = m("fabric_blue");
            Block(mesh, bench, r.x2 - 30, r.z1, r.x2, r.z2, -45, 0);
            Block(mesh, bench, r.x2 - 10, r.z1, r.x2, r.z2, -95, -45);
            // The table stops 40 short of x2: 30 for the bench and 10 of free space before it.
            Block(mesh, m("wood_light"), r.x1, r.z1 + 5, r.x2 - 40, r.z2 - 5, -72, -68);
            Legs(mesh, m("wood_light"), {r.x1, r.z1 + 5, r.x2 - 40, r.z2 - 5}, 68, 3, 5);
            return;
        }
        case Shape::Bowl:
            mesh.Cylinder(m("metal_01"), {cx, 0, cz}, 13.0f, 15.0f, 7.0f, 10);
            return;
        case Shape::Basket:
            mesh.Cylinder(m("wood_light"), {cx, 0, cz}, 24.0f, 26.0f, 14.0f, 10, false);
            mesh.Disc(m("fabric_red"), {cx, -6, cz}, 23.0f, 10);
            return;
        case Shape::DroneDock:
            Block(mesh, m("metal_01"), r.x1, r.z1, r.x2, r.z2, -6, 0);
            Block(mesh, m("metal_01"), r.x2 - 10, r.z1, r.x2, r.z2, -110, -6);
            Block(mesh, m("screen_01"), r.x2 - 12, r.z1 + 10, r.x2 - 10, r.z2 - 10, -95, -85);
            return;
        case Shape::Charger:
            Block(mesh, m("metal_01"), r.x1, r.z1, r.x2, r.z2, -3, 0);
            Block(mesh, m("red_01"), r.x2 - 6, cz - 4, r.x2, cz + 4, -30, -3);
            return;
        case Shape::CoatRack:
            mesh.Cylinder(m("wood_dark"), {cx, 0, cz}, 3.0f, 3.0f, 170.0f, 6);
            mesh.Disc(m("wood_dark"), {cx, -1, cz}, 16.0f, 8);
            Block(mesh, m("jacket_01"), cx - 12, cz - 4, cx + 12, cz + 10, -160, -100);
            Block(mesh, m("fabric_green"), cx - 10, cz - 12, cx + 6, cz - 3, -160, -110);
            return;
        case Shape::Bed:
            Bed(mesh, m, r);
            return;
        case Shape::FloorLamp:
            mesh.Disc(m("metal_01"), {cx, -1, cz}, 12.0f, 8);
            mesh.Cylinder(m("metal_01"), {cx, 0, cz}, 2.0f, 2.0f, 140.0f, 5);
            // The shade starts at 135 and the pole ends at 140, so the pole's tip is inside the
            // shade.
            mesh.Cylinder(m("lamp_01"), {cx, -135, cz}, 16.0f, 9.0f, 25.0f, 8, false);
            return;
        case Shape::CeilingLamp:
            mesh.Cylinder(m("dark_01"), {cx, -200, cz}, 1.0f, 1.0f, 40.0f, 4, false);
            mesh.Cylinder(m("lamp_01"), {cx, -185, cz}, 20.0f, 6.0f, 18.0f, 8, false);
            return;
        case Shape::Bench:
            Block(mesh, m("wood_dark"), r.x1, r.z1, r.x2, r.z2, -42, -37);
            Block(mesh, m("wood_dark"), r.x1, r.z1, r.x2, r.z1 + 5, -85, -42);
            Legs(mesh, m("wood_dark"), r, 37, 2, 5);
            return;
        case Shape::Shed:
            Shed(mesh, m, r);
            return;
        case Shape::Recycler:
            Block(mesh, m("metal_01"), r.x1, r.z1, r.x2, r.z2, -90, 0);
            // One unit larger than the body on every side, so the band covers it instead of
            // sharing its faces.
            Block(mesh, m("fabric_green"), r.x1 - 1, r.z1 - 1, r.x2 + 1, r.z2 + 1, -60, -50);
            return;
        case Shape::VegetablePatch:
            VegetablePatch(mesh, m, r);
            return;
        case Shape::SolarArray:
            SolarArray(mesh, m, r);
            return;
        case Shape::Mailbox:
            Block(mesh, m("wood_dark"), cx - 3, cz - 3, cx + 3, cz + 3, -80, 0);
            Block(mesh, m("red_01"), r.x1, r.z1, r.x2, r.z2, -105, -80);
            return;
        case Shape::Telescope:
            // Angles in radians, roughly a third of a turn apart. The legs are thin faces that
            // start 25 from the centre and meet under the tube at 100.
            for (float a : {0.0f, 2.1f, 4.2f}) {
                const Vec3 foot{cx + std::cos(a) * 25.0f, 0.0f, cz + std::sin(a) * 25.0f};
                mesh.Quad(m("wood_dark"), foot, foot + Vec3{2, 0, 2}, {cx + 2, -100, cz + 2}, {cx, -100, cz},
                          {std::cos(a), 0, std::sin(a)});
            }
            Block(mesh, m("metal_01"), cx - 5, cz - 35, cx + 5, cz + 35, -112, -100);
            return;
        case Shape::Sprinkler:
            // The spray is a sprite the sprinkler owns (world source), shown while it runs.
            mesh.Cylinder(m("metal_01"), {cx, 0, cz}, 4.0f, 3.0f, 12.0f, 6);
            return;
        case Shape::PorchLights:
            PorchLights(mesh, m, r);
            return;
        case Shape::Palm:
            Palm(mesh, m, r);
            return;
        case Shape::Rock: {
            // A weathered boulder with two smaller stones leaning on it.
            const float rx = (r.x2 - r.x1) * 0.5f, rz = (r.z2 - r.z1) * 0.5f;
            const int rock = m("rock_01");
            // The centre is 15 up and the height radius 55, so the boulder stands 70 high and its
            // lower part is sunk in the ground.
            mesh.Ball(rock, {cx, -15, cz}, {rx, 55.0f, rz}, 9, 5);
            // Offset and radius add up to the half size (0.55 + 0.45 in x, 0.6 + 0.4 in z), so the
            // stone just touches the box's edge. The third stone keeps inside in the same way with
            // 0.7 + 0.3 in x.
            mesh.Ball(rock, {cx + rx * 0.55f, -8, cz + rz * 0.6f}, {rx * 0.45f, 26.0f, rz * 0.4f}, 7, 4);
            mesh.Ball(rock, {cx - rx * 0.7f, -4, cz - rz * 0.35f}, {rx * 0.3f, 16.0f, rz * 0.35f}, 6, 3);
            return;
        }
        case Shape::WallLamp:
            Block(mesh, m("lamp_01"), r.x1, r.z1, r.x2, r.z2, -165, -145);
            return;
    }
}

}  // namespace kelvo::content
