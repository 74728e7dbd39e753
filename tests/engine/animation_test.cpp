// Node animation: clips sampled at frame / 30 seconds, channels matched to
// nodes by name, parents carrying children, and QX_SetNode's head turns.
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

using test::FloorNode;
using test::GlbBuilder;
using test::GlbChannelSpec;

struct Point {
    float x, y, z;
};

// Where node's pose takes a stored point (engine axes).
Point Posed(int slot, int node, Point p) {
    const ObjectSlot* object = FindObject(slot);
    EXPECT_NE(object, nullptr);
    if (!object || static_cast<size_t>(node) >= object->pose.size()) return {NAN, NAN, NAN};
    const auto& m = object->pose[static_cast<size_t>(node)];
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

void ExpectPoint(Point actual, Point expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

const float kQuarter = static_cast<float>(M_PI / 4);  // half of a quarter turn, for quaternions

class Animation : public test::HeadlessEngine {
protected:
    // "body" at the origin with child "head" 2 units up (glTF), and "tail".
    std::string Figure(const std::vector<GlbChannelSpec>& channels = {}) {
        std::vector<test::GlbNodeSpec> nodes = {FloorNode("body", 1, 0, -1), FloorNode("head", 0.5f, 0, -1, {0, 2, 0}),
                                                FloorNode("tail", 0.2f, 0, -1, {0, 0, 3})};
        nodes[1].parent = 0;
        return GlbBuilder().Build(nodes, {}, channels);
    }
    test::ScratchDir dir_;
};

TEST_F(Animation, FramesSampleTheClipAtThirtyPerSecond) {
    // The body moves 10 units along glTF x in one second; the tail turns a
    // quarter about glTF y, holding each key (step).
    dir_.Write("walker.3dx",
               Figure({{0, "translation", {0, 1}, {0, 0, 0, 10, 0, 0}},
                       {2, "rotation", {0, 1}, {0, 0, 0, 1, 0, std::sin(kQuarter), 0, std::cos(kQuarter)}, "STEP"}}));
    ASSERT_EQ(QX_LoadObject(500, "walker.3dx"), 1);
    struct Case {
        int frame;
        float bodyX;
        Point tailTip;  // the stored point (1, 0, -3) (glTF (1, 0, 3)), the tail's own +x
    };
    const Case cases[] = {
        {0, 0, {1, 0, -3}},   {15, 5, {1, 0, -3}},
        {30, 10, {0, 0, -2}}, {90, 10, {0, 0, -2}},  // beyond the clip: its last key holds
        {-5, 0, {1, 0, -3}},                         // before it: the first key
    };
    for (const Case& c : cases) {
        QX_Animate(500, c.frame);
        const std::string at = "frame " + std::to_string(c.frame);
        ExpectPoint(Posed(500, 0, {0, 0, 0}), {c.bodyX, 0, 0}, at + ", body");
        ExpectPoint(Posed(500, 1, {0, -2, 0}), {c.bodyX, -2, 0}, at + ", the head follows its parent");
        ExpectPoint(Posed(500, 2, {1, 0, -3}), c.tailTip, at + ", tail");
    }
}

TEST_F(Animation, AnAnimationFileMatchesNodesByName) {
    dir_.Write("figure.3dx", Figure());
    // Another file whose node 0 is called "tail": its channel must move the figure's tail (node 2).
    dir_.Write("wag.3dx", GlbBuilder().Build({FloorNode("tail", 1, 0, -1), FloorNode("stranger", 1, 0, -1)}, {},
                                             {{0, "translation", {0, 1}, {0, 0, 3, 0, 6, 3}},
                                              {1, "translation", {0, 1}, {0, 0, 0, 50, 0, 0}}}));
    ASSERT_EQ(QX_LoadObject(501, "figure.3dx"), 1);
    ASSERT_EQ(QX_LoadAnimation(501, "wag.3dx", "", 0, 0), 1);
    QX_Animate(501, 30);
    ExpectPoint(Posed(501, 2, {0, 0, -3}), {0, -6, -3}, "tail raised 6 units (glTF +y is engine -y)");
    ExpectPoint(Posed(501, 0, {0, 0, 0}), {0, 0, 0}, "the body has no channel");

    EXPECT_EQ(QX_LoadAnimation(501, "missing.3dx", nullptr, 0, 0), 0);
    EXPECT_EQ(QX_LoadAnimation(502, "wag.3dx", nullptr, 0, 0), 0) << "no object in the slot";
    dir_.Write("junk.3dx", "not a mesh");
    EXPECT_EQ(QX_LoadAnimation(501, "junk.3dx", nullptr, 0, 0), 0);
    QX_Animate(501, 30);
    ExpectPoint(Posed(501, 2, {0, 0, -3}), {0, -6, -3}, "a failed load keeps the animation");
}

TEST_F(Animation, SetNodeTurnsANodeAboutItsOwnOriginUntilReleased) {
    dir_.Write("figure.3dx", Figure());
    ASSERT_EQ(QX_LoadObject(503, "figure.3dx"), 1);
    const int head = QX_GetNodeNum(503, "head");
    ASSERT_EQ(head, 1);
    QX_Animate(503, 0);
    QX_MatriceClear();
    QX_MatriceRotate(static_cast<float>(M_PI / 2), 0, 1, 0);
    QX_SetNode(503, head, 2);
    // The head's origin is at engine (0, -2, 0); a point 1 along x from it turns
    // a quarter about y: engine rotation about +y takes +x to -z.
    ExpectPoint(Posed(503, head, {0, -2, 0}), {0, -2, 0}, "the pivot stays");
    ExpectPoint(Posed(503, head, {1, -2, 0}), {0, -2, -1}, "turned");
    ExpectPoint(Posed(503, 0, {1, 0, 0}), {1, 0, 0}, "the body is not turned");
    QX_Animate(503, 10);
    ExpectPoint(Posed(503, head, {1, -2, 0}), {0, -2, -1}, "the turn stays through animation");
    QX_SetNode(503, head, 0);
    ExpectPoint(Posed(503, head, {1, -2, 0}), {1, -2, 0}, "released");
    QX_SetNode(503, 99, 2);  // out of range: ignored
}

TEST(AnimationSampling, RotationsTakeTheShortWayAndStayUnit) {
    GlbChannel channel;
    channel.path = GlbChannel::Path::Rotation;
    channel.times = {0, 1};
    // The same orientation written with opposite signs: halfway must not pass through zero.
    channel.values = {0, 0, 0, 1, 0, 0, 0, -1};
    float q[4] = {};
    SampleChannel(channel, 0.5f, q);
    EXPECT_NEAR(std::fabs(q[3]), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace kelvo::qx
