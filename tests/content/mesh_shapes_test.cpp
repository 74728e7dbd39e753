// The rounded shapes the characters and the island are built from, and the
// faces painted on the characters' heads.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "generated_content.h"
#include "material_registry.h"
#include "mesh.h"
#include "object_table.h"

namespace kelvo::test {
namespace {

using content::Mesh;
using content::Ring;
using content::Vec3;

struct LoftCase {
    const char* what;
    Vec3 base, axis;
    std::vector<Ring> rings;
    int sides;
    bool caps;
};

// A point rounded to a grid, so that corners shared by neighbouring faces compare equal.
std::tuple<long, long, long> Key(Vec3 p) {
    return {std::lround(p.x * 1000.0f), std::lround(p.y * 1000.0f), std::lround(p.z * 1000.0f)};
}

// Closed lofts must be watertight with every face wound outwards: the engine
// tells the outside of a surface by its winding, and a gap or a face turned
// inwards shows as a hole in a character.
TEST(LoftedShapes, AreClosedAndWoundOutwards) {
    const std::vector<LoftCase> cases = {
        {"capped upright tube", {0, 0, 0}, {0, -1, 0}, {{0, 6, 6}, {20, 5, 5}, {40, 4, 4}}, 8, true},
        {"elliptical torso", {1, 2, 3}, {0, -1, 0}, {{0, 12, 8}, {20, 14, 9}, {30, 6, 5}}, 12, true},
        {"pointed at both ends", {0, 0, 0}, {0, 0, -1}, {{0, 0, 0}, {5, 3, 2}, {12, 0, 0}}, 6, false},
        {"tilted horn", {5, -3, 2}, {0.7f, -0.6f, 0.3f}, {{0, 5, 5}, {11, 3.5f, 3.5f}, {20, 0, 0}}, 7, true},
        {"along x", {0, 0, 0}, {1, 0, 0}, {{0, 3, 2}, {10, 3, 2}}, 5, true},
    };
    for (const LoftCase& c : cases) {
        SCOPED_TRACE(c.what);
        Mesh mesh;
        mesh.Loft(0, c.base, c.axis, c.rings, c.sides, c.caps);
        ASSERT_EQ(mesh.Primitives().size(), 1u);
        const content::Primitive& p = mesh.Primitives()[0];
        ASSERT_FALSE(p.indices.empty());
        Vec3 centre{};
        for (const content::Vertex& v : p.vertices) centre = centre + v.position;
        centre = centre * (1.0f / static_cast<float>(p.vertices.size()));
        std::map<std::pair<std::tuple<long, long, long>, std::tuple<long, long, long>>, int> edges;
        for (size_t i = 0; i < p.indices.size(); i += 3) {
            const Vec3 a = p.vertices[p.indices[i]].position, b = p.vertices[p.indices[i + 1]].position,
                       cc = p.vertices[p.indices[i + 2]].position;
            const Vec3 facing = content::Cross(b - a, cc - a);
            const Vec3 middle = (a + b + cc) * (1.0f / 3.0f);
            // These shapes are convex, so outwards is away from their middle.
            EXPECT_GT(content::Dot(facing, middle - centre), 0.0f) << "triangle " << i / 3;
            ++edges[{Key(a), Key(b)}];
            ++edges[{Key(b), Key(cc)}];
            ++edges[{Key(cc), Key(a)}];
        }
        // Each edge is crossed once each way: no gaps, no doubled faces.
        for (const auto& [edge, count] : edges) {
            EXPECT_EQ(count, 1);
            const auto back = edges.find({edge.second, edge.first});
            EXPECT_TRUE(back != edges.end() && back->second == 1);
        }
    }
}

TEST(LoftedShapes, DegenerateInputDrawsNothing) {
    Mesh mesh;
    mesh.Loft(0, {}, {0, -1, 0}, {{0, 4, 4}}, 8);             // one ring is no tube
    mesh.Loft(0, {}, {0, -1, 0}, {{0, 4, 4}, {9, 4, 4}}, 2);  // two sides enclose nothing
    EXPECT_TRUE(mesh.Empty());
}

// The face picture sits on the front of the head with its eyes and mouth on
// the head, whichever of the four pictures is swapped in for blinking and
// talking.
TEST_F(GeneratedContent, FacesLookForwardWithEyesAndMouthOnTheHead) {
    const struct {
        const char* model;
        const char* face;
    } cases[] = {{"kelvo.3dx", "clad_01"}, {"grampa.3dx", "grampa_01"}, {"dalmo.3dx", "dal_01"}};
    int slot = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        ASSERT_EQ(QX_LoadObject(slot, c.model), 1);
        const qx::ObjectSlot* object = qx::FindObject(slot);
        const int head = QX_GetNodeNum(slot, "Z_HEAD");
        ASSERT_GE(head, 0);
        // The picture's eyes and mouth, in its texture coordinates.
        const float spots[][2] = {{0.37f, 0.47f}, {0.63f, 0.47f}, {0.5f, 0.76f}};
        bool covered[3] = {false, false, false};
        int faceTriangles = 0;
        for (const qx::MeshPart& part : object->parts) {
            const qx::Material* material = qx::FindMaterial(part.material);
            if (!material || material->name != c.face) continue;
            ASSERT_EQ(part.node, head) << "the face belongs to the head, which the program turns";
            for (uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; i += 3) {
                const qx::MeshVertex& a = object->vertices[object->indices[i]];
                const qx::MeshVertex& b = object->vertices[object->indices[i + 1]];
                const qx::MeshVertex& d = object->vertices[object->indices[i + 2]];
                ++faceTriangles;
                EXPECT_LT(a.nz, 0.0f) << "face triangles look along -z, the model's front";
                for (const qx::MeshVertex* v : {&a, &b, &d}) {
                    EXPECT_GE(v->u, 0.0f);
                    EXPECT_LE(v->u, 1.0f);
                    EXPECT_GE(v->v, 0.0f);
                    EXPECT_LE(v->v, 1.0f);
                }
                for (int s = 0; s < 3; ++s) {
                    // Barycentric test in texture space.
                    const float px = spots[s][0], py = spots[s][1];
                    const float d0 = (b.u - a.u) * (py - a.v) - (b.v - a.v) * (px - a.u);
                    const float d1 = (d.u - b.u) * (py - b.v) - (d.v - b.v) * (px - b.u);
                    const float d2 = (a.u - d.u) * (py - d.v) - (a.v - d.v) * (px - d.u);
                    if ((d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0)) covered[s] = true;
                }
            }
        }
        EXPECT_GT(faceTriangles, 4) << "the face follows the round head, not one flat quad";
        EXPECT_TRUE(covered[0] && covered[1]) << "both eyes land on the head";
        EXPECT_TRUE(covered[2]) << "the mouth lands on the head";
        ++slot;
    }
}

}  // namespace
}  // namespace kelvo::test
