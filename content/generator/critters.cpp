#include "critters.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "materials.h"
#include "rig.h"

namespace kelvo::content {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Vec3 kDown{0.0f, 1.0f, 0.0f};

float Wave(float t, float cycles = 1.0f) {
    return std::sin(2.0f * kPi * t * cycles);
}
// 0 at both ends of the clip and 1 in its middle, `cycles` times over.
float Swell(float t, float cycles = 1.0f) {
    return 0.5f * (1.0f - std::cos(2.0f * kPi * t * cycles));
}

// ------------------------------------------------------------------ the crab
// About 12 high. It faces +x, its claws and eye stalks that way, so that
// walking towards -z (the heading) is a sideways scuttle.

void BuildCrab(Rig& rig) {
    const int shell = rig.Mat("crab_01"), limbs = rig.Mat("crab_02"), dark = rig.Mat("dark_01");
    rig.Node("body", "", {});
    rig.Node("shell", "body", {0, -5.5f, 0});
    rig.MeshOf("shell").Ball(shell, {0, 0, 0}, {6.0f, 3.5f, 8.5f}, 10, 5);
    // Two sets of three legs that step in turn: each leg rises from the shell's
    // side to a knee and comes down to a point on the sand.
    rig.Node("legs_a", "shell", {});
    rig.Node("legs_b", "shell", {});
    int leg = 0;
    for (float side : {-1.0f, 1.0f}) {
        for (float x : {-3.0f, 0.0f, 3.0f}) {
            Mesh& mesh = rig.MeshOf(leg++ % 2 == 0 ? "legs_a" : "legs_b");
            const Vec3 hip{x, 0.5f, side * 6.5f};
            const Vec3 knee = hip + Vec3{0, -2.5f, side * 4.0f};
            const Vec3 tip{x * 1.2f, 5.5f, side * 12.5f};
            mesh.Loft(limbs, hip, knee - hip, {{0, 1.0f, 1.0f}, {std::sqrt(22.25f), 0.8f, 0.8f}}, 4, false);
            const Vec3 down = tip - knee;
            mesh.Loft(limbs, knee, down, {{0, 0.8f, 0.8f}, {std::sqrt(Dot(down, down)), 0, 0}}, 4, false);
        }
    }
    // Claws: a short arm reaching forwards and a pincer.
    for (float side : {-1.0f, 1.0f}) {
        const std::string claw = side < 0 ? "claw_l" : "claw_r";
        rig.Node(claw, "shell", {4.5f, -0.5f, side * 4.5f});
        Mesh& mesh = rig.MeshOf(claw);
        mesh.Loft(limbs, {0, 0, 0}, {1, -0.2f, side * 0.3f}, {{0, 1.3f, 1.3f}, {5, 1.0f, 1.0f}}, 5, false);
        mesh.Ball(shell, {6.5f, -1.0f, side * 1.8f}, {3.0f, 1.8f, 2.0f}, 6, 3);
        mesh.Loft(shell, {8.5f, -1.6f, side * 1.5f}, {1, 0, -side * 0.3f}, {{0, 0.7f, 0.6f}, {2.5f, 0, 0}}, 4, false);
    }
    // Eyes on stalks.
    rig.Node("Z_HEAD", "shell", {4.0f, -2.5f, 0});
    for (float side : {-1.0f, 1.0f}) {
        rig.MeshOf("Z_HEAD").Cylinder(limbs, {0, 0, side * 2.0f}, 0.5f, 0.4f, 3.0f, 4, false);
        rig.MeshOf("Z_HEAD").Ball(dark, {0, -3.5f, side * 2.0f}, {0.9f, 0.9f, 0.9f}, 4, 3);
    }
}

Pose CrabPose(const std::string& clip, float t, const std::string& node) {
    Pose p;
    const float side = node == "claw_l" ? 1.0f : -1.0f;
    const bool claw = node == "claw_l" || node == "claw_r";
    if (clip == "idle") {
        if (claw) p.turn = RotZ(-0.12f * Swell(t, 2.0f));
        if (node == "Z_HEAD") p.turn = RotY(0.25f * Wave(t));
    } else if (clip == "walk") {
        if (node == "legs_a") p.turn = RotX(0.3f * Wave(t));
        if (node == "legs_b") p.turn = RotX(-0.3f * Wave(t));
        if (node == "shell") {
            p.offset = {0, -0.5f * std::fabs(Wave(t)), 0};
            p.turn = RotX(0.05f * Wave(t));
        }
        if (claw) p.turn = RotZ(-0.15f);
    } else if (clip == "snap") {
        // Claws up, pinching three times.
        if (claw) p.turn = Mul(RotZ(-0.6f * Swell(t)), RotY(side * 0.35f * Swell(t, 3.0f)));
        if (node == "shell") p.offset = {0, -0.5f * Swell(t), 0};
    } else if (clip == "sleeping") {
        // Down on the sand, claws folded in front, eyes lowered.
        if (node == "shell") p.offset = {0, 2.5f, 0};
        if (claw) p.turn = RotY(side * 0.5f);
        if (node == "Z_HEAD") p.offset = {0, 2.0f, 0};
    }
    return p;
}

// ------------------------------------------------------------- the shore bird
// About 25 high: white with grey wings, an orange bill and legs.

void BuildBird(Rig& rig) {
    const int white = rig.Mat("bird_01"), grey = rig.Mat("bird_02"), beak = rig.Mat("beak_01");
    const int dark = rig.Mat("dark_01");
    rig.Node("body", "", {});
    for (float side : {-1.0f, 1.0f}) {
        const std::string leg = side < 0 ? "leg_l" : "leg_r";
        rig.Node(leg, "body", {side * 1.8f, -10.0f, 0});
        rig.MeshOf(leg).Loft(beak, {0, 0, 0}, kDown, {{0, 0.6f, 0.6f}, {9.6f, 0.5f, 0.5f}}, 4, false);
        rig.MeshOf(leg).Ball(beak, {0, 9.6f, -1.0f}, {1.2f, 0.4f, 2.0f}, 4, 2);
    }
    rig.Node("torso", "body", {0, -10.0f, 0});
    Mesh& torso = rig.MeshOf("torso");
    torso.Ball(white, {0, -4.0f, 1.0f}, {4.5f, 4.5f, 8.0f}, 8, 5);
    torso.Loft(grey, {0, -5.0f, 7.5f}, {0, -0.3f, 1}, {{0, 2.5f, 1.0f}, {5, 0, 0}}, 4, true);
    torso.Loft(white, {0, -6.0f, -4.0f}, {0, -1, -0.4f}, {{0, 2.2f, 2.2f}, {4, 1.8f, 1.8f}}, 6, false);
    for (float side : {-1.0f, 1.0f}) {
        const std::string wing = side < 0 ? "wing_l" : "wing_r";
        rig.Node(wing, "torso", {side * 4.0f, -5.5f, 0});
        rig.MeshOf(wing).Ball(grey, {0, 0, 2.0f}, {1.0f, 3.2f, 7.0f}, 6, 3);
    }
    rig.Node("Z_HEAD", "torso", {0, -9.0f, -5.5f});
    Mesh& head = rig.MeshOf("Z_HEAD");
    head.Ball(white, {0, -3.0f, -1.0f}, {3.2f, 3.2f, 3.6f}, 8, 4);
    head.Loft(beak, {0, -2.5f, -4.2f}, {0, 0.15f, -1}, {{0, 0.9f, 0.7f}, {5, 0, 0}}, 4, true);
    for (float side : {-1.0f, 1.0f}) head.Ball(dark, {side * 2.6f, -3.8f, -2.2f}, {0.6f, 0.6f, 0.6f}, 4, 2);
}

Pose BirdPose(const std::string& clip, float t, const std::string& node) {
    Pose p;
    const bool leg = node == "leg_l" || node == "leg_r", wing = node == "wing_l" || node == "wing_r";
    const float side = (node == "leg_l" || node == "wing_l") ? 1.0f : -1.0f;
    if (clip == "idle") {
        // Preening: the head turns back into the wing and returns.
        const float preen = Swell(t);
        if (node == "Z_HEAD") p.turn = Mul(RotY(2.3f * preen), RotX(0.5f * preen));
        if (wing) p.turn = RotZ(side * 0.15f * preen);
    } else if (clip == "walk") {
        // Two hops per cycle, the legs tucking in the air, the head bobbing.
        const float hop = std::fabs(Wave(t));
        if (node == "body") p.offset = {0, -3.0f * hop, 0};
        if (leg) p.turn = RotX(-0.5f * hop);
        if (node == "Z_HEAD") p.offset = {0, 0, -1.0f * Wave(t, 2.0f)};
        if (wing) p.turn = RotZ(side * 0.2f * hop);
    } else if (clip == "peck") {
        // Bending down to the sand twice.
        const float bend = Swell(t, 2.0f);
        if (node == "torso") p.turn = RotX(0.6f * bend);
        if (node == "Z_HEAD") p.turn = RotX(0.6f * bend);
    } else if (clip == "sleeping") {
        // Settled low, the head tucked back over the wing.
        if (node == "torso") p.offset = {0, 1.5f + 0.2f * Wave(t), 0};
        if (node == "Z_HEAD") {
            p.offset = {0, 3.0f, 3.5f};
            p.turn = RotY(2.6f);
        }
    }
    return p;
}

// ---------------------------------------------------------------- the turtle
// About 20 high: a mottled green dome on four stumpy legs.

void BuildTurtle(Rig& rig) {
    const int shell = rig.Mat("shell_01"), skin = rig.Mat("turtle_01"), dark = rig.Mat("dark_01");
    rig.Node("body", "", {});
    rig.Node("shell", "body", {0, -6.0f, 0});
    // A dome over the legs, closed underneath.
    rig.MeshOf("shell").Loft(shell, {0, 0, 0}, kUp,
                             {{0, 12.0f, 16.0f}, {5, 11.0f, 14.5f}, {9, 8.0f, 11.0f}, {12, 4.0f, 5.0f}, {13, 0, 0}}, 10,
                             true);
    const char* legs[] = {"leg_fl", "leg_fr", "leg_bl", "leg_br"};
    for (int i = 0; i < 4; ++i) {
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * 9.5f, z = (i < 2 ? -1.0f : 1.0f) * 9.0f;
        rig.Node(legs[i], "shell", {x, 0, z});
        Mesh& mesh = rig.MeshOf(legs[i]);
        mesh.Loft(skin, {0, 0, 0}, kDown, {{0, 2.6f, 2.6f}, {5.6f, 2.2f, 2.2f}}, 6, false);
        mesh.Ball(skin, {x * 0.05f, 5.6f, z * 0.05f}, {3.0f, 0.9f, 3.5f}, 6, 3);
    }
    rig.Node("tail", "shell", {0, 1.0f, 15.0f});
    rig.MeshOf("tail").Loft(skin, {0, 0, 0}, {0, 0.3f, 1}, {{0, 1.5f, 1.5f}, {4, 0, 0}}, 4, true);
    rig.Node("Z_HEAD", "shell", {0, 0.0f, -14.0f});
    Mesh& head = rig.MeshOf("Z_HEAD");
    head.Loft(skin, {0, 0, 2.0f}, {0, -0.2f, -1}, {{0, 2.5f, 2.5f}, {5, 2.2f, 2.2f}}, 6, false);
    head.Ball(skin, {0, -1.5f, -5.5f}, {3.0f, 2.8f, 4.0f}, 8, 4);
    for (float side : {-1.0f, 1.0f}) head.Ball(dark, {side * 2.5f, -2.5f, -7.0f}, {0.6f, 0.6f, 0.6f}, 4, 2);
}

Pose TurtlePose(const std::string& clip, float t, const std::string& node) {
    Pose p;
    const bool leg = node.rfind("leg_", 0) == 0;
    const float pair = (node == "leg_fl" || node == "leg_br") ? 1.0f : -1.0f;
    if (clip == "idle") {
        if (node == "Z_HEAD") p.turn = RotY(0.3f * Wave(t));
    } else if (clip == "walk") {
        // Diagonal legs step together; the shell rocks a little.
        if (leg) p.turn = RotX(0.35f * pair * Wave(t));
        if (node == "shell") {
            p.offset = {0, -0.4f * std::fabs(Wave(t, 2.0f)), 0};
            p.turn = RotZ(0.04f * Wave(t));
        }
        if (node == "Z_HEAD") p.turn = RotY(0.1f * Wave(t));
    } else if (clip == "sleeping") {
        // Head and legs drawn in under the shell, which settles on the sand.
        if (node == "shell") p.offset = {0, 3.5f, 0};
        if (node == "Z_HEAD") p.offset = {0, 1.0f, 6.0f};
        if (leg) p.offset = {node.back() == 'l' ? 3.0f : -3.0f, -2.0f, 0};
    }
    return p;
}

}  // namespace

const std::vector<std::string>& CritterModelNames() {
    static const std::vector<std::string> names = {"crab", "bird", "turtle"};
    return names;
}

bool BuildCritterModel(const std::string& base, GlbWriter& file, std::vector<ClipSpec>& clips) {
    Rig rig(file);
    clips.clear();
    if (base == "crab") {
        BuildCrab(rig);
        rig.Animate({{"idle", 60}, {"walk", 16}, {"snap", 30}, {"sleeping", 60}}, CrabPose, clips);
    } else if (base == "bird") {
        BuildBird(rig);
        rig.Animate({{"idle", 60}, {"walk", 20}, {"peck", 30}, {"sleeping", 60}}, BirdPose, clips);
    } else if (base == "turtle") {
        BuildTurtle(rig);
        rig.Animate({{"idle", 90}, {"walk", 48}, {"sleeping", 60}}, TurtlePose, clips);
    } else {
        return false;
    }
    return true;
}

}  // namespace kelvo::content
