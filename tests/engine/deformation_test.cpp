// Meshes that bend: skins posed by their joints' animation (checked on the
// CPU against positions worked out by hand), QX_SetNode on a joint, the rest
// pose the queries see, and morph targets blended by weights channels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "glb_writer.h"
#include "node_pose.h"
#include "object_table.h"
#include "support/scratch_dir.h"

namespace kelvo::qx {
namespace {

using test::GlbBuilder;
using test::GlbChannelSpec;
using test::GlbNodeSpec;
using test::GlbSkinSpec;

void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

const float kEighth = static_cast<float>(M_PI / 4);  // half of a quarter turn, for quaternions

// An arm in glTF axes: joint "root" at the origin, joint "bone" 2 up, and a
// skinned triangle: vertex 0 (0, 0, 0) on the root, vertex 1 (1, 2, 0) on the
// bone, vertex 2 (-1, 2, 0) half on each.
struct Arm {
    std::vector<GlbNodeSpec> nodes;
    std::vector<GlbSkinSpec> skins;
};

Arm MakeArm() {
    Arm arm;
    GlbNodeSpec root, bone, mesh;
    root.name = "root";
    bone.name = "bone";
    bone.parent = 0;
    bone.translation = {0, 2, 0};
    mesh.name = "skin_mesh";
    mesh.positions = {0, 0, 0, 1, 2, 0, -1, 2, 0};
    mesh.indices = {0, 1, 2};
    mesh.skin = 0;
    mesh.joints = {0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0};
    mesh.weights = {1, 0, 0, 0, 1, 0, 0, 0, 0.5f, 0.5f, 0, 0};
    arm.nodes = {root, bone, mesh};
    // Bind pose = rest pose: each joint's inverse bind matrix undoes its rest placement.
    arm.skins = {
        {{0, 1}, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -2, 0, 1}}};
    return arm;
}

// The bone turns a quarter about glTF z over one second.
const GlbChannelSpec kBend{1, "rotation", {0, 1}, {0, 0, 0, 1, 0, 0, std::sin(kEighth), std::cos(kEighth)}};

class Deformation : public test::HeadlessEngine {
protected:
    const ObjectSlot& Loaded(int slot, const std::string& file) {
        EXPECT_EQ(QX_LoadObject(slot, file.c_str()), 1) << file;
        const ObjectSlot* object = FindObject(slot);
        EXPECT_NE(object, nullptr);
        return *object;
    }
    test::ScratchDir dir_;
};

TEST_F(Deformation, SkinnedVerticesFollowTheirJointsBlendedByWeight) {
    const Arm arm = MakeArm();
    dir_.Write("arm.3dx", GlbBuilder().Build(arm.nodes, {}, {kBend}, arm.skins));
    const ObjectSlot& object = Loaded(600, "arm.3dx");
    ASSERT_EQ(object.parts.size(), 1u);
    const MeshPart& part = object.parts[0];
    ASSERT_EQ(part.skin, 0);
    const float c = std::cos(kEighth), s = std::sin(kEighth);  // the bone at 45 degrees
    struct Case {
        int frame;
        Vec3 onRoot, onBone, halfway;  // engine axes: glTF (x, y, z) is (x, -y, -z)
    };
    const Case cases[] = {
        {0, {0, 0, 0}, {1, -2, 0}, {-1, -2, 0}},
        // glTF bone point (1, 0) turned 45 degrees: (c, s) + (0, 2); (-1, 0): (-c, -s) + (0, 2).
        {15, {0, 0, 0}, {c, -(2 + s), 0}, {(-1 - c) / 2, -(2 + 2 - s) / 2, 0}},
        {30, {0, 0, 0}, {0, -3, 0}, {-0.5f, -1.5f, 0}},
    };
    for (const Case& k : cases) {
        QX_Animate(600, k.frame);
        const std::string at = "frame " + std::to_string(k.frame);
        ExpectNear(PosedVertex(object, part, 0), k.onRoot, at + ", vertex on the root");
        ExpectNear(PosedVertex(object, part, 1), k.onBone, at + ", vertex on the bone");
        ExpectNear(PosedVertex(object, part, 2), k.halfway, at + ", vertex half on each");
    }
}

TEST_F(Deformation, SetNodeTurnsAJointAndTheSkinWithIt) {
    const Arm arm = MakeArm();
    dir_.Write("arm.3dx", GlbBuilder().Build(arm.nodes, {}, {}, arm.skins));
    const ObjectSlot& object = Loaded(601, "arm.3dx");
    const MeshPart& part = object.parts[0];
    const int bone = QX_GetNodeNum(601, "bone");
    ASSERT_EQ(bone, 1);
    QX_Animate(601, 0);
    QX_MatriceClear();
    QX_MatriceRotate(static_cast<float>(M_PI / 2), 0, 1, 0);
    QX_SetNode(601, bone, 2);
    // A vertex wholly on the bone moves as a rigid part on that node would:
    // about the bone's origin (engine (0, -2, 0)), engine +x turning to -z.
    ExpectNear(PosedVertex(object, part, 1), {0, -2, -1}, "turned with the joint");
    ExpectNear(PosedVertex(object, part, 0), {0, 0, 0}, "the root's vertex stays");
    ExpectNear(PosedVertex(object, part, 2), {-0.5f, -2, 0.5f}, "half way between turned and not");
    QX_SetNode(601, bone, 0);
    ExpectNear(PosedVertex(object, part, 1), {1, -2, 0}, "released");
}

TEST_F(Deformation, AtRestTheJointsPlaceTheSkinAndTheQueriesSeeIt) {
    Arm arm = MakeArm();
    arm.nodes[0].translation = {5, 0, 0};                     // the whole skeleton stands 5 along x ...
    arm.nodes[2].translation = {100, 0, 0};                   // ... and the skinned node's own place does not count
    arm.nodes[2].positions = {0, 0, 0, 1, 0, -1, -1, 0, -1};  // a level triangle, facing up
    dir_.Write("arm.3dx", GlbBuilder().Build(arm.nodes, {}, {}, arm.skins));
    Loaded(602, "arm.3dx");
    float x1 = 0, y1 = 0, z1 = 0, x2 = 0, y2 = 0, z2 = 0;
    ASSERT_EQ(QX_GetObjectBox(602, &x1, &y1, &z1, &x2, &y2, &z2), 1);
    EXPECT_FLOAT_EQ(x1, 4.0f);
    EXPECT_FLOAT_EQ(x2, 6.0f);
    EXPECT_FLOAT_EQ(z2, 1.0f);
    // The bone's vertices sit 2 below the bone in bind space, so the floor stays at 0.
    EXPECT_NEAR(QX_GetFloor(602, 5.0f, -1.0f, 0.5f), 0.0f, 1e-4f);
    EXPECT_EQ(QX_GetFloor(602, 0.0f, -1.0f, 0.5f), 10000.0f) << "nothing where the vertices are stored";
}

TEST_F(Deformation, SkinsWithMoreJointsThanTheShaderHoldsAreDrawnRigid) {
    Arm arm = MakeArm();
    arm.skins[0].inverseBind.clear();
    for (int j = 0; j < 70; ++j) arm.skins[0].joints.push_back(j % 2);
    arm.nodes[2].translation = {3, 0, 0};
    dir_.Write("arm.3dx", GlbBuilder().Build(arm.nodes, {}, {}, arm.skins));
    const ObjectSlot& object = Loaded(603, "arm.3dx");
    EXPECT_EQ(object.parts[0].skin, -1);
    ExpectNear(PosedVertex(object, object.parts[0], 1), {4, -2, 0}, "placed by its own node");
}

// A level triangle (glTF) with two targets: the first lifts vertex 0 by 1,
// the second pushes vertex 1 by 2 along glTF z; the mesh rests at weights
// (0.25, 0), and its weights channel runs from (0, 0) to (1, 1) in a second.
std::string Face(bool withChannel) {
    GlbNodeSpec face;
    face.name = "face";
    face.positions = {0, 0, 0, 1, 0, 0, 0, 0, -1};
    face.indices = {0, 1, 2};
    face.targets = {{0, 1, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 2, 0, 0, 0}};
    face.morphWeights = {0.25f, 0};
    std::vector<GlbChannelSpec> channels;
    if (withChannel) channels.push_back({0, "weights", {0, 1}, {0, 0, 1, 1}});
    return GlbBuilder().Build({face}, {}, channels);
}

TEST_F(Deformation, MorphTargetsBlendIntoTheVerticesByTheAnimatedWeights) {
    dir_.Write("face.3dx", Face(true));
    const ObjectSlot& object = Loaded(610, "face.3dx");
    ASSERT_EQ(object.morphs.size(), 1u);
    ExpectNear({object.vertices[0].x, object.vertices[0].y, object.vertices[0].z}, {0, -0.25f, 0},
               "before any animation: the mesh's own weights");
    struct Case {
        int frame;
        Vec3 lifted, pushed;  // vertices 0 and 1 in engine axes
    };
    const Case cases[] = {{15, {0, -0.5f, 0}, {1, 0, -1}}, {30, {0, -1, 0}, {1, 0, -2}}, {0, {0, 0, 0}, {1, 0, 0}}};
    for (const Case& c : cases) {
        QX_Animate(610, c.frame);
        const std::string at = "frame " + std::to_string(c.frame);
        ExpectNear({object.vertices[0].x, object.vertices[0].y, object.vertices[0].z}, c.lifted, at);
        ExpectNear({object.vertices[1].x, object.vertices[1].y, object.vertices[1].z}, c.pushed, at);
        EXPECT_TRUE(object.verticesChanged) << at << ": the vertex buffer is sent again";
    }
}

TEST_F(Deformation, MorphWeightsComeFromAnAnimationFileByNodeName) {
    dir_.Write("face.3dx", Face(false));
    // An animation file with only the node, no mesh: its numbers per key give the target count.
    GlbNodeSpec bare;
    bare.name = "face";
    dir_.Write("smile.3dx", GlbBuilder().Build({bare}, {}, {{0, "weights", {0, 1}, {0, 0, 0, 1}}}));
    dir_.Write("wrong.3dx", GlbBuilder().Build({bare}, {}, {{0, "weights", {0, 1}, {1, 1, 1, 1, 1, 1}}}));
    const ObjectSlot& object = Loaded(611, "face.3dx");
    ASSERT_EQ(QX_LoadAnimation(611, "smile.3dx", nullptr, 0, 0), 1);
    QX_Animate(611, 30);
    ExpectNear({object.vertices[1].x, object.vertices[1].y, object.vertices[1].z}, {1, 0, -2}, "second target on");
    EXPECT_NEAR(object.vertices[0].y, 0.0f, 1e-5f) << "the channel's weight replaces the rest weight";
    // Three weights per key for a mesh of two targets: the channel is not used.
    ASSERT_EQ(QX_LoadAnimation(611, "wrong.3dx", nullptr, 0, 0), 1);
    QX_Animate(611, 30);
    EXPECT_NEAR(object.vertices[0].y, -0.25f, 1e-5f) << "back at the mesh's own weights";
}

}  // namespace
}  // namespace kelvo::qx
