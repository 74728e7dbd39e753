// Meshes without normals get them at load: smooth where triangles share a
// vertex (each face weighted by its area), flat where they do not.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "glb_reader.h"
#include "glb_writer.h"
#include "object_table.h"
#include "support/scratch_dir.h"

namespace kelvo::qx {
namespace {

struct Normal {
    float x, y, z;
};

// A floor triangle and a wall three times its area meeting along the edge
// from (0, 0, 0) to (0, 0, -1) (glTF axes): the floor faces +y, the wall +x.
const std::vector<float> kFloor = {0, 0, 0, 1, 0, 0, 0, 0, -1};
const std::vector<float> kWallTop = {0, 3, 0};

struct Case {
    const char* description;
    std::vector<float> positions;
    std::vector<uint32_t> indices;
    std::vector<Normal> expected;  // engine axes: glTF (x, y, z) is (x, -y, -z)
};

std::vector<Case> Cases() {
    const float s = 1.0f / std::sqrt(10.0f);
    std::vector<float> shared = kFloor;
    shared.insert(shared.end(), kWallTop.begin(), kWallTop.end());
    std::vector<float> separate = kFloor;
    separate.insert(separate.end(), {0, 0, 0, 0, 0, -1, 0, 3, 0});
    return {
        {"shared edge: smooth, the larger wall weighing three times the floor",
         shared,
         {0, 1, 2, 0, 2, 3},
         {{3 * s, -s, 0}, {0, -1, 0}, {3 * s, -s, 0}, {1, 0, 0}}},
        {"no shared vertex: flat",
         separate,
         {0, 1, 2, 3, 4, 5},
         {{0, -1, 0}, {0, -1, 0}, {0, -1, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}}},
        // A vertex on no triangle and a degenerate triangle give the level default.
        {"unused vertex and degenerate triangle",
         {0, 0, 0, 1, 0, 0, 2, 0, 0, 5, 5, 5},
         {0, 1, 2},
         {{0, -1, 0}, {0, -1, 0}, {0, -1, 0}, {0, -1, 0}}},
    };
}

class VertexNormals : public test::HeadlessEngine {
protected:
    test::ScratchDir dir_;
};

TEST_F(VertexNormals, AreComputedWhenTheFileHasNone) {
    for (const Case& c : Cases()) {
        test::GlbNodeSpec node;
        node.name = "roof";
        node.positions = c.positions;
        node.indices = c.indices;
        dir_.Write("roof.3dx", test::GlbBuilder().Build({node}, {}));
        ASSERT_EQ(QX_LoadObject(700, "roof.3dx"), 1) << c.description;
        const ObjectSlot* object = FindObject(700);
        ASSERT_NE(object, nullptr);
        ASSERT_EQ(object->vertices.size(), c.expected.size()) << c.description;
        for (size_t v = 0; v < c.expected.size(); ++v) {
            const MeshVertex& got = object->vertices[v];
            const std::string what = std::string(c.description) + ", vertex " + std::to_string(v);
            EXPECT_NEAR(got.nx, c.expected[v].x, 1e-5f) << what;
            EXPECT_NEAR(got.ny, c.expected[v].y, 1e-5f) << what;
            EXPECT_NEAR(got.nz, c.expected[v].z, 1e-5f) << what;
        }
    }
}

}  // namespace
}  // namespace kelvo::qx
