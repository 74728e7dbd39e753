#include "characters.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "critters.h"
#include "materials.h"
#include "rig.h"

namespace kelvo::content {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Wave(float t, float cycles = 1.0f) {
    return std::sin(2.0f * kPi * t * cycles);
}

struct BipedLook {
    float height = 110.0f;
    std::string legs, torso, arms, skin, hair, face;
    std::vector<std::string> otherFaces;
    bool beard = false, goggles = false;
    std::string shirt;   // upper torso and sleeves when it differs from `torso` (Kelvo's shirt under the overalls bib)
    float build = 1.0f;  // girth: Grampa is a little rounder, Dalmo a little broader in the shoulders
    std::string shoes = "dark_01";
};

constexpr Vec3 kDown{0.0f, 1.0f, 0.0f};

// An ellipsoid head whose front facets carry the face picture, mapped flat
// across the front so that eyes and mouth sit where the picture has them; the
// rest is plain skin of the same colour. The head is shaded smoothly: flat
// facets under the light from above would draw a dark band across the chin
// that reads as stubble.
void Head(Mesh& mesh, int skin, int face, Vec3 centre, Vec3 radii, int sides, int rings) {
    const float pi = kPi;
    auto vertex = [&](int ring, int side) {
        const float polar = pi * static_cast<float>(ring) / static_cast<float>(rings);
        const float around = 2.0f * pi * static_cast<float>(side) / static_cast<float>(sides);
        const Vec3 unit{std::sin(polar) * std::cos(around), -std::cos(polar), std::sin(polar) * std::sin(around)};
        Vertex v;
        v.position = centre + Vec3{unit.x * radii.x, unit.y * radii.y, unit.z * radii.z};
        v.normal = Normalized({unit.x / radii.x, unit.y / radii.y, unit.z / radii.z});
        v.u = (v.position.x - centre.x + radii.x) / (2.0f * radii.x);
        v.v = (v.position.y - centre.y + radii.y) / (2.0f * radii.y);
        return v;
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < sides; ++s) {
            const Vertex a = vertex(r, s), b = vertex(r, s + 1), c = vertex(r + 1, s + 1), d = vertex(r + 1, s);
            const Vec3 mid = (a.position + b.position + c.position + d.position) * 0.25f;
            const Vec3 outward = Normalized(mid - centre);
            const bool front = outward.z < -0.45f && std::fabs(mid.y - centre.y) < radii.y * 0.8f;
            const int material = front ? face : skin;
            if (r != 0) mesh.SmoothTriangle(material, a, b, c);
            if (r != rings - 1) mesh.SmoothTriangle(material, a, c, d);
        }
    }
}

void BuildBiped(Rig& rig, const BipedLook& look) {
    const float s = look.height / 110.0f, g = look.build;
    const std::string shirt = look.shirt.empty() ? look.torso : look.shirt;
    rig.Node("body", "", {});
    rig.Node("leg_l", "body", {-6.5f * s, -50 * s, 0});
    rig.Node("leg_r", "body", {6.5f * s, -50 * s, 0});
    rig.Node("torso", "body", {0, -50 * s, 0});
    rig.Node("arm_l", "torso", {-17.5f * s * g, -37 * s, 0});
    rig.Node("arm_r", "torso", {17.5f * s * g, -37 * s, 0});
    rig.Node("Z_HEAD", "torso", {0, -41 * s, 0});
    // Legs taper from the thigh to the ankle and end in rounded shoes.
    for (const char* leg : {"leg_l", "leg_r"}) {
        Mesh& mesh = rig.MeshOf(leg);
        mesh.Loft(rig.Mat(look.legs), {0, -3 * s, 0}, kDown,
                  {{0, 6.2f * s * g, 6.6f * s * g}, {22 * s, 5.0f * s, 5.3f * s}, {45 * s, 4.0f * s, 4.2f * s}}, 8);
        mesh.Ball(rig.Mat(look.shoes), {0, 46.5f * s, -2.5f * s}, {4.8f * s, 3.5f * s, 7.5f * s}, 8, 4);
    }
    // The torso: hips, waist, chest, rounded shoulders and the neck's base.
    Mesh& torso = rig.MeshOf("torso");
    const std::vector<Ring> lower = {{-3 * s, 12.5f * s * g, 8.2f * s * g},
                                     {6 * s, 12.5f * s * g, 8.5f * s * g},
                                     {18 * s, 12.0f * s * g, 8.2f * s * g},
                                     {26 * s, 13.2f * s * g, 8.6f * s * g}};
    const std::vector<Ring> upper = {{26 * s, 13.2f * s * g, 8.6f * s * g},
                                     {33 * s, 14.5f * s * g, 8.8f * s * g},
                                     {38 * s, 13.0f * s * g, 7.8f * s * g},
                                     {41 * s, 7.0f * s, 5.5f * s},
                                     {42 * s, 3.5f * s, 3.5f * s}};
    torso.Loft(rig.Mat(look.torso), {}, kUp, lower, 12, true);
    torso.Loft(rig.Mat(shirt), {}, kUp, upper, 12, true);
    if (shirt != look.torso) {
        // The overalls' bib and straps over the shirt.
        torso.Box(rig.Mat(look.torso), {-8 * s, -34 * s, -9.2f * s}, {8 * s, -24 * s, -7.5f * s});
        for (float x : {-6.5f * s, 6.5f * s}) {
            torso.Box(rig.Mat(look.torso), {x - 1.6f * s, -39.5f * s, -8.6f * s}, {x + 1.6f * s, -33 * s, -6 * s});
            torso.Box(rig.Mat(look.torso), {x - 1.6f * s, -39.5f * s, 6 * s}, {x + 1.6f * s, -26 * s, 8.9f * s});
        }
        torso.Ball(rig.Mat("metal_01"), {-6.5f * s, -33 * s, -9.3f * s}, {1.2f * s, 1.2f * s, 0.6f * s}, 6, 3);
        torso.Ball(rig.Mat("metal_01"), {6.5f * s, -33 * s, -9.3f * s}, {1.2f * s, 1.2f * s, 0.6f * s}, 6, 3);
    }
    // Arms: a round shoulder, a sleeve tapering to the wrist, a hand.
    for (const char* arm : {"arm_l", "arm_r"}) {
        Mesh& mesh = rig.MeshOf(arm);
        mesh.Ball(rig.Mat(look.arms), {0, 2 * s, 0}, {4.7f * s * g, 4.4f * s, 4.7f * s * g}, 10, 5);
        mesh.Loft(rig.Mat(look.arms), {0, 0, 0}, kDown,
                  {{0, 4.6f * s * g, 4.6f * s * g}, {16 * s, 4.0f * s, 4.0f * s}, {33 * s, 3.3f * s, 3.3f * s}}, 8);
        mesh.Ball(rig.Mat(look.skin), {0, 37 * s, -0.5f * s}, {3.2f * s, 4.6f * s, 3.6f * s}, 8, 4);
    }
    // Head: neck, the face-carrying skull, nose, ears, hair.
    Mesh& head = rig.MeshOf("Z_HEAD");
    const int skin = rig.Mat(look.skin);
    head.Loft(skin, {0, 1 * s, 0}, kUp, {{0, 3.6f * s, 3.6f * s}, {7 * s, 3.4f * s, 3.4f * s}}, 8, false);
    const Vec3 skull{0, -15 * s, 0}, radii{9 * s, 10.5f * s, 9.5f * s};
    Head(head, skin, rig.Mat(look.face), skull, radii, 14, 9);
    head.Ball(skin, {0, -12.5f * s, -9.5f * s}, {1.3f * s, 1.8f * s, 1.4f * s}, 6, 3);
    for (float x : {-9.2f * s, 9.2f * s}) head.Ball(skin, {x, -14 * s, 0.5f * s}, {1.3f * s, 2.8f * s, 2.2f * s}, 6, 3);
    // Hair: a slightly larger shell set up and back, so the face shows below it.
    head.Ball(rig.Mat(look.hair), {0, -17.8f * s, 1.6f * s}, {9.9f * s, 10.2f * s, 10.0f * s}, 14, 8);
    if (look.beard) {
        head.Ball(rig.Mat("beard_01"), {0, -8 * s, -5.5f * s}, {8.2f * s, 6.5f * s, 5.2f * s}, 10, 5);
        head.Ball(rig.Mat("beard_01"), {0, -11.5f * s, -8.6f * s}, {4.5f * s, 1.5f * s, 1.5f * s}, 8, 3);
    }
    if (look.goggles) {
        // Flying goggles pushed up on the forehead.
        head.Loft(rig.Mat("dark_01"), {0, -20 * s, 1 * s}, kUp,
                  {{0, 10.3f * s, 10.4f * s}, {2.4f * s, 10.3f * s, 10.4f * s}}, 14, false);
        for (float x : {-4.2f * s, 4.2f * s})
            head.Loft(rig.Mat("goggles_01"), {x, -21.2f * s, -8.6f * s}, {0, 0, -1},
                      {{0, 3.4f * s, 3.4f * s}, {2.2f * s, 3.0f * s, 3.0f * s}}, 10, true);
        // A white scarf round the neck.
        head.Loft(rig.Mat("white_01"), {0, 1.5f * s, 0}, kUp, {{0, 5.6f * s, 5.6f * s}, {3.5f * s, 5.0f * s, 5.0f * s}},
                  10, true);
    }
    rig.Swatches("torso", look.otherFaces);
}

// Shared movements of two-legged characters.
Pose BipedPose(const std::string& clip, float t, const std::string& node) {
    Pose p;
    const bool leg = node == "leg_l" || node == "leg_r", arm = node == "arm_l" || node == "arm_r";
    const float side = (node == "leg_l" || node == "arm_r") ? 1.0f : -1.0f;
    const Quat lying = Mul(RotY(kPi), RotX(-kPi / 2));
    if (clip == "idle") {
        if (node == "torso") p.offset = {0, -0.8f * Wave(t), 0};
        if (node == "Z_HEAD") p.turn = RotY(0.15f * Wave(t));
    } else if (clip == "walk") {
        if (leg) p.turn = RotX(0.5f * side * Wave(t));
        if (arm) p.turn = RotX(-0.4f * side * Wave(t));
        if (node == "body") p.offset = {0, -1.5f * std::fabs(Wave(t, 2.0f)), 0};
    } else if (clip == "talk") {
        if (node == "arm_r") p.turn = RotX(-0.6f + 0.3f * Wave(t, 2.0f));
        if (node == "arm_l") p.turn = RotX(-0.2f - 0.15f * Wave(t));
        if (node == "Z_HEAD") p.turn = RotX(0.08f * Wave(t, 3.0f));
    } else if (clip == "sleeping") {
        if (node == "body") {
            p.offset = {0, -48, -35};
            p.turn = lying;
        }
        if (node == "torso") p.offset = {0, -0.6f * Wave(t), 0};
    } else if (clip == "sit" || clip == "rock") {
        // Seated on something about 40 high just behind the spot.
        if (node == "body") {
            p.offset = {0, 8, 28};
            if (clip == "rock") p.turn = RotX(0.12f * Wave(t));
        }
        if (leg) p.turn = RotX(-kPi / 2);
        if (arm) p.turn = RotX(-0.5f);
    } else if (clip == "read") {
        if (arm) p.turn = RotX(-1.1f);
        if (node == "Z_HEAD") p.turn = RotX(0.3f + 0.05f * Wave(t));
    } else if (clip == "type") {
        if (arm) p.turn = RotX(-1.25f + 0.08f * side * Wave(t, 4.0f));
        if (node == "Z_HEAD") p.turn = RotX(0.15f);
    } else if (clip == "eat") {
        if (node == "arm_r") p.turn = RotX(-1.9f - 0.4f * Wave(t, 2.0f));
        if (node == "arm_l") p.turn = RotX(-0.9f);
    } else if (clip == "water") {
        if (node == "arm_r") p.turn = RotX(-0.9f + 0.1f * Wave(t, 2.0f));
        if (node == "torso") p.turn = RotX(0.15f);
    } else if (clip == "fish") {
        if (arm) p.turn = RotX(-1.0f - 0.15f * std::max(0.0f, Wave(t)));
        if (node == "torso") p.offset = {0, -0.5f * Wave(t), 0};
    } else if (clip == "wave") {
        if (node == "arm_r") p.turn = RotZ(-2.6f + 0.35f * Wave(t, 3.0f));
        if (node == "Z_HEAD") p.turn = RotZ(0.05f * Wave(t, 1.5f));
    }
    return p;
}

// Four-legged: the body along z, the head at the front (-z).
struct QuadrupedLook {
    float length, bodyHigh, bodyLow, legSpreadX, legSpreadZ;
    std::string fur;
    bool horns = false;
};

void BuildQuadruped(Rig& rig, const QuadrupedLook& q) {
    const float half = q.length / 2.0f, depth = q.bodyLow - q.bodyHigh;  // depth > 0
    const float width = q.legSpreadX + (q.horns ? 8.0f : 3.0f);
    const int fur = rig.Mat(q.fur), dark = rig.Mat("dark_01");
    rig.Node("body", "", {});
    rig.Node("torso", "body", {0, q.bodyLow, 0});
    const char* legs[] = {"leg_fl", "leg_fr", "leg_bl", "leg_br"};
    const float leg = -q.bodyLow, thick = q.horns ? 8.5f : 3.2f;
    for (int i = 0; i < 4; ++i) {
        const float x = (i % 2 == 0 ? -1.0f : 1.0f) * q.legSpreadX, z = (i < 2 ? -1.0f : 1.0f) * q.legSpreadZ;
        rig.Node(legs[i], "torso", {x, 0, z});
        Mesh& mesh = rig.MeshOf(legs[i]);
        mesh.Loft(fur, {0, -depth * 0.35f, 0}, kDown,
                  {{0, thick * 1.35f, thick * 1.5f},
                   {depth * 0.35f + leg * 0.5f, thick, thick * 1.05f},
                   {depth * 0.35f + leg - 2.0f, thick * 0.8f, thick * 0.85f}},
                  8, false);
        mesh.Loft(dark, {0, leg - 2.5f, 0}, kDown, {{0, thick * 0.85f, thick * 0.9f}, {2.5f, thick, thick * 1.05f}}, 8);
    }
    // A rounded barrel of a body; the grazer gets a shaggy hump over the shoulders.
    Mesh& torso = rig.MeshOf("torso");
    torso.Ball(fur, {0, -depth * 0.5f, 0}, {width, depth * 0.55f, half}, 14, 8);
    if (q.horns) {
        torso.Ball(fur, {0, -depth * 0.75f, -half * 0.35f}, {width * 1.05f, depth * 0.6f, half * 0.5f}, 12, 7);
        // Shaggy fringes along the belly.
        torso.Ball(rig.Mat("dark_01"), {0, -depth * 0.05f, 0}, {width * 0.8f, depth * 0.12f, half * 0.7f}, 10, 4);
    } else {
        // A pale chest and belly patch.
        torso.Ball(rig.Mat("white_01"), {0, -depth * 0.3f, -half * 0.55f}, {width * 0.6f, depth * 0.4f, half * 0.35f},
                   8, 5);
    }
    const float headSize = q.horns ? 16.0f : 8.0f;
    rig.Node("Z_HEAD", "torso", {0, -depth * 0.7f, -half * 0.85f});
    Mesh& head = rig.MeshOf("Z_HEAD");
    const float h = headSize;
    // Neck, skull and muzzle.
    head.Loft(fur, {0, 0, 2}, {0, -0.35f, -1}, {{0, h * 0.55f, h * 0.6f}, {h * 1.0f, h * 0.6f, h * 0.62f}}, 10, false);
    head.Ball(fur, {0, -h * 0.45f, -h * 1.1f}, {h * 0.75f, h * 0.75f, h * 0.85f}, 12, 7);
    const Vec3 muzzle{0, -h * 0.15f, -h * 1.85f};
    head.Ball(q.horns ? rig.Mat("horn_01") : fur, muzzle, {h * 0.5f, h * 0.42f, h * 0.55f}, 10, 5);
    head.Ball(dark, muzzle + Vec3{0, -h * 0.18f, -h * 0.5f}, {h * 0.2f, h * 0.14f, h * 0.1f}, 6, 3);
    // Eyes: a white with a dark pupil, on both sides of the skull.
    for (float side : {-1.0f, 1.0f}) {
        const Vec3 eye{side * h * 0.42f, -h * 0.7f, -h * 1.72f};
        head.Ball(rig.Mat("white_01"), eye, {h * 0.2f, h * 0.2f, h * 0.14f}, 8, 4);
        head.Ball(dark, eye + Vec3{side * h * 0.02f, 0, -h * 0.1f}, {h * 0.12f, h * 0.13f, h * 0.08f}, 6, 3);
    }
    if (q.horns) {
        // Two horns curving out, up and forward, in short tapering pieces.
        for (float side : {-1.0f, 1.0f}) {
            Vec3 at{side * h * 0.55f, -h * 1.05f, -h * 0.9f};
            const Vec3 bends[] = {{side, -0.3f, 0.1f},
                                  {side * 0.8f, -0.8f, -0.2f},
                                  {side * 0.2f, -1.0f, -0.6f},
                                  {-side * 0.2f, -0.6f, -1.0f}};
            float radius = 5.5f;
            for (const Vec3& bend : bends) {
                const float length = 11.0f;
                head.Loft(rig.Mat("horn_01"), at, bend, {{0, radius, radius}, {length, radius * 0.75f, radius * 0.75f}},
                          7, true);
                at = at + Normalized(bend) * length;
                radius *= 0.75f;
            }
        }
        // Floppy ears under the horns.
        for (float side : {-1.0f, 1.0f})
            head.Ball(fur, {side * h * 0.85f, -h * 0.7f, -h * 0.75f}, {h * 0.4f, h * 0.14f, h * 0.22f}, 8, 3);
    } else {
        // Pointed ears.
        for (float side : {-1.0f, 1.0f})
            head.Loft(fur, {side * h * 0.45f, -h * 1.0f, -h * 0.95f}, {side * 0.35f, -1, 0.1f},
                      {{0, h * 0.32f, h * 0.18f}, {h * 0.75f, 0, 0}}, 6, true);
    }
    // The tail: the pet's long and curling up, the grazer's short with a tuft.
    rig.Node("tail", "torso", {0, -depth * 0.7f, half * 0.95f});
    Mesh& tail = rig.MeshOf("tail");
    if (q.horns) {
        tail.Loft(fur, {}, {0, 0.8f, 0.6f}, {{0, 3, 3}, {26, 2, 2}}, 6, false);
        tail.Ball(rig.Mat("dark_01"), Normalized({0, 0.8f, 0.6f}) * 28.0f, {4, 7, 4}, 6, 4);
    } else {
        Vec3 at{};
        float radius = 2.6f;
        for (const Vec3& bend : {Vec3{0, -0.2f, 1}, Vec3{0, -0.6f, 1}, Vec3{0, -1, 0.6f}, Vec3{0, -1, 0.1f}}) {
            tail.Loft(fur, at, bend, {{0, radius, radius}, {9.0f, radius * 0.85f, radius * 0.85f}}, 6, true);
            at = at + Normalized(bend) * 9.0f;
            radius *= 0.85f;
        }
        tail.Ball(rig.Mat("white_01"), at, {radius * 1.3f, radius * 1.3f, radius * 1.3f}, 6, 3);
    }
}

Pose QuadrupedPose(const std::string& clip, float t, const std::string& node) {
    Pose p;
    const bool leg = node.rfind("leg_", 0) == 0;
    const float phase = (node == "leg_fl" || node == "leg_br") ? 1.0f : -1.0f;
    if (clip == "idle") {
        if (node == "tail") p.turn = RotY(0.4f * Wave(t));
        if (node == "torso") p.offset = {0, -0.5f * Wave(t), 0};
    } else if (clip == "walk" || clip == "run") {
        const float swing = clip == "run" ? 0.7f : 0.4f;
        if (leg) p.turn = RotX(swing * phase * Wave(t));
        if (node == "body") p.offset = {0, -(clip == "run" ? 3.0f : 1.0f) * std::fabs(Wave(t, 2.0f)), 0};
        if (node == "tail") p.turn = RotX(-0.4f);
    } else if (clip == "talk") {
        if (node == "Z_HEAD") p.turn = RotX(-0.15f + 0.15f * Wave(t, 3.0f));
        if (node == "tail") p.turn = RotY(0.6f * Wave(t, 2.0f));
    } else if (clip == "sleeping" || clip == "lie") {
        if (node == "body") p.offset = {0, 0, 0};
        if (node == "torso") p.offset = {0, 0, 0};
        if (leg) p.turn = RotZ((node == "leg_fl" || node == "leg_bl") ? -1.3f : 1.3f);
        if (node == "Z_HEAD") p.turn = RotX(0.35f);
    } else if (clip == "beg") {
        if (node == "torso") p.turn = RotX(-0.7f);
        if (node == "leg_fl" || node == "leg_fr") p.turn = RotX(-0.6f + 0.2f * Wave(t, 2.0f));
        if (node == "Z_HEAD") p.turn = RotX(0.5f);
    } else if (clip == "graze") {
        if (node == "Z_HEAD") p.turn = RotX(0.7f + 0.08f * Wave(t, 2.0f));
        if (node == "tail") p.turn = RotY(0.3f * Wave(t));
    }
    return p;
}

// Lowering a quadruped onto its belly moves the torso down by the leg length;
// the fold is done by the legs turning outwards.
PoseFunction LyingQuadruped(float drop) {
    return [drop](const std::string& clip, float t, const std::string& node) {
        Pose p = QuadrupedPose(clip, t, node);
        if ((clip == "sleeping" || clip == "lie") && node == "torso") p.offset = {0, drop - 0.4f * Wave(t), 0};
        return p;
    };
}

void BuildDrone(Rig& rig, bool brun) {
    rig.Node("body", "", {});
    rig.Node("treads", "body", {});
    const std::string tread = brun ? "brun_06" : "drone_03";
    for (float side : {-1.0f, 1.0f}) {
        const float x1 = side * (brun ? 14.0f : 12.0f), x2 = side * (brun ? 21.0f : 22.0f);
        rig.MeshOf("treads").Box(rig.Mat(tread), {std::fmin(x1, x2), brun ? -10.0f : -12.0f, -20},
                                 {std::fmax(x1, x2), 0, 20});
    }
    if (brun) {
        rig.Node("torso", "body", {0, -8, 0});
        rig.MeshOf("torso").Box(rig.Mat("brun_01"), {-17, -24, -22}, {17, 0, 22});
        rig.MeshOf("torso").Cylinder(rig.Mat("dark_01"), {0, 0, -26}, 6.0f, 6.0f, 8.0f, 6);
        rig.Node("Z_HEAD", "torso", {0, -24, -8});
        rig.MeshOf("Z_HEAD").Box(rig.Mat("dark_01"), {-6, -8, -6}, {6, 0, 6});
        rig.MeshOf("Z_HEAD").Quad(rig.Mat("screen_01"), {-5, -7, -6.3f}, {5, -7, -6.3f}, {5, -2, -6.3f},
                                  {-5, -2, -6.3f}, {0, 0, -1});
        rig.Node("arm_r", "torso", {14, -12, -20});
        rig.MeshOf("arm_r").Box(rig.Mat("metal_01"), {-2, -2, -16}, {2, 2, 0});
        rig.Node("arm_l", "torso", {-14, -12, -20});
        rig.MeshOf("arm_l").Box(rig.Mat("metal_01"), {-2, -2, -16}, {2, 2, 0});
        return;
    }
    rig.Node("torso", "body", {0, -14, 0});
    rig.MeshOf("torso").Cylinder(rig.Mat("drone_01"), {0, 0, 0}, 18.0f, 20.0f, 26.0f, 20);
    rig.MeshOf("torso").Cylinder(rig.Mat("drone_02"), {0, -10, 0}, 20.5f, 20.5f, 6.0f, 20, false);
    rig.Node("Z_HEAD", "torso", {0, -26, 0});
    rig.MeshOf("Z_HEAD").Ball(rig.Mat("drone_01"), {0, 0, 0}, {19, 20, 19}, 20, 10);
    // Two round eyes on the visor.
    for (float x : {-4.0f, 4.0f})
        rig.MeshOf("Z_HEAD").Ball(rig.Mat("dark_01"), {x, -10.5f, -18.2f}, {2.2f, 2.6f, 0.8f}, 8, 4);
    // An antenna with a blue tip.
    rig.MeshOf("Z_HEAD").Cylinder(rig.Mat("metal_01"), {0, -19, 0}, 0.8f, 0.8f, 12.0f, 6, false);
    rig.MeshOf("Z_HEAD").Ball(rig.Mat("drone_02"), {0, -32, 0}, {2.5f, 2.5f, 2.5f}, 8, 4);
    rig.MeshOf("Z_HEAD").Quad(rig.Mat("screen_01"), {-8, -14, -17.5f}, {8, -14, -17.5f}, {8, -7, -17.5f},
                              {-8, -7, -17.5f}, {0, 0, -1});
    rig.MeshOf("Z_HEAD").Disc(rig.Mat("drone_02"), {0, -19.6f, 0}, 6.0f, 8);
    for (float side : {-1.0f, 1.0f}) {
        const char* arm = side < 0 ? "arm_l" : "arm_r";
        rig.Node(arm, "torso", {side * 20, -18, 0});
        rig.MeshOf(arm).Box(rig.Mat("drone_02"), {std::fmin(0.0f, side * 4), -2, -3},
                            {std::fmax(0.0f, side * 4), 16, 3});
        rig.MeshOf(arm).Box(rig.Mat("metal_01"), {side * 2 - 2, 16, -4}, {side * 2 + 2, 20, 4});
    }
}

Pose DronePose(const std::string& clip, float t, const std::string& node) {
    Pose p;
    const bool arm = node == "arm_l" || node == "arm_r";
    const float side = node == "arm_l" ? 1.0f : -1.0f;
    if (clip == "idle") {
        if (node == "torso") p.offset = {0, -1.0f * Wave(t), 0};
        if (node == "Z_HEAD") p.turn = RotY(0.3f * Wave(t));
    } else if (clip == "walk") {
        if (node == "torso") p.turn = RotX(0.08f);
        if (node == "body") p.offset = {0, -0.6f * std::fabs(Wave(t, 4.0f)), 0};
    } else if (clip == "talk") {
        if (node == "Z_HEAD") p.turn = RotY(0.12f * Wave(t, 2.0f));
        if (arm) p.turn = RotX(-0.4f - 0.3f * side * Wave(t, 2.0f));
    } else if (clip == "charge") {
        if (node == "torso") p.offset = {0, 4, 0};
        if (node == "Z_HEAD") p.turn = RotY(2.0f * kPi * t);
    } else if (clip == "work") {
        if (arm) p.turn = RotX(-0.9f - 0.5f * side * Wave(t, 2.0f));
        if (node == "Z_HEAD") p.turn = RotY(0.5f * Wave(t));
    }
    return p;
}

void BuildCraft(Rig& rig) {
    rig.Node("body", "", {});
    rig.Node("hull", "body", {0, -40, 0});
    Mesh& hull = rig.MeshOf("hull");
    hull.Ball(rig.Mat("craft_01"), {0, 0, 0}, {70, 28, 120}, 10, 6);
    hull.Ball(rig.Mat("window_01"), {0, -20, -40}, {35, 20, 45}, 8, 4);
    for (float side : {-1.0f, 1.0f}) {
        hull.Quad(rig.Mat("craft_02"), {side * 60, 0, 20}, {side * 130, 10, 70}, {side * 130, 10, 100},
                  {side * 60, 0, 90}, {0, -1, 0});
        hull.Box(rig.Mat("dark_01"), {side * 45 - 8, 20, -60}, {side * 45 + 8, 40, 60});
    }
    hull.Quad(rig.Mat("craft_02"), {0, -20, 60}, {0, -20, 115}, {0, -70, 125}, {0, -60, 95}, {1, 0, 0});
}

Pose CraftPose(const std::string& clip, float t, const std::string& node) {
    Pose p;
    if (node != "hull") return p;
    if (clip == "idle") p.offset = {0, -2.0f * Wave(t), 0};
    if (clip == "fly") {
        p.offset = {0, -300.0f * t * t, -600.0f * t * t};
        p.turn = RotX(-0.25f * t);
    }
    return p;
}

}  // namespace

const std::vector<std::string>& AnimatedModelNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all = {"kelvo", "pibbs", "rollo", "grampa", "dalmo", "plodderhorn", "brun", "craft"};
        for (const std::string& critter : CritterModelNames()) all.push_back(critter);
        return all;
    }();
    return names;
}

bool BuildCharacterModel(const std::string& base, GlbWriter& file, std::vector<ClipSpec>& clips) {
    Rig rig(file);
    clips.clear();
    const std::vector<ClipLength> basic = {{"idle", 60}, {"walk", 24}, {"talk", 40}};
    auto with = [&basic](std::vector<ClipLength> extra) {
        std::vector<ClipLength> all = basic;
        all.insert(all.end(), extra.begin(), extra.end());
        return all;
    };
    if (base == "kelvo") {
        BuildBiped(rig, {110,
                         "overalls_01",
                         "overalls_01",
                         "white_01",
                         "skin_01",
                         "hair_01",
                         "clad_01",
                         {"clad_02", "clad_03", "clad_04"},
                         false,
                         false,
                         "white_01"});
        rig.Animate(
            with({{"sleeping", 60}, {"sit", 40}, {"read", 60}, {"type", 30}, {"water", 40}, {"fish", 60}, {"eat", 40}}),
            BipedPose, clips);
    } else if (base == "grampa") {
        BuildBiped(rig, {104,
                         "dark_01",
                         "cardigan_01",
                         "cardigan_01",
                         "skin_02",
                         "beard_01",
                         "grampa_01",
                         {"grampa_02", "grampa_03", "grampa_04"},
                         true,
                         false,
                         "",
                         1.12f,
                         "wood_dark"});
        rig.Animate(with({{"sit", 40}, {"rock", 60}, {"sleeping", 60}}), BipedPose, clips);
    } else if (base == "dalmo") {
        BuildBiped(rig, {112,
                         "dark_01",
                         "jacket_01",
                         "jacket_01",
                         "skin_03",
                         "dark_01",
                         "dal_01",
                         {"dal_02", "dal_03", "dal_04"},
                         false,
                         true,
                         "",
                         1.06f});
        rig.Animate(with({{"sit", 40}, {"wave", 30}}), BipedPose, clips);
    } else if (base == "pibbs") {
        BuildQuadruped(rig, {44, -30, -12, 7, 14, "fur_01", false});
        rig.Animate(with({{"sleeping", 60}, {"run", 16}, {"beg", 30}}), LyingQuadruped(9), clips);
    } else if (base == "plodderhorn") {
        BuildQuadruped(rig, {150, -80, -38, 22, 55, "shag_01", true});
        rig.Animate(with({{"graze", 60}, {"lie", 60}}), LyingQuadruped(30), clips);
    } else if (base == "rollo") {
        BuildDrone(rig, false);
        rig.Animate(with({{"charge", 60}, {"work", 40}}), DronePose, clips);
    } else if (base == "brun") {
        BuildDrone(rig, true);
        rig.Animate(with({{"work", 40}}), DronePose, clips);
    } else if (base == "craft") {
        BuildCraft(rig);
        rig.Animate({{"idle", 60}, {"fly", 60}}, CraftPose, clips);
    } else {
        return BuildCritterModel(base, file, clips);
    }
    return true;
}

std::string AnimationDefinition(const std::string& base, const std::vector<ClipSpec>& clips) {
    // The mesh file holds the animation too; the vertex-animation line names it
    // as well, which is what makes the program look up the "Z_HEAD" node.
    std::string text = "# " + base + ": generated by kelvo-content\nfps 30\n";
    text += "mesh " + base + ".3dx\nskeleton " + base + ".3dx\nvat " + base + ".3dx\n";
    for (const ClipSpec& c : clips) {
        text += "\nanim " + c.name + "\ncycle " + (c.once ? "stop" : "loop") + "\n";
        text += std::to_string(c.first) + "-" + std::to_string(c.last) + "\n";
    }
    return text;
}

}  // namespace kelvo::content
