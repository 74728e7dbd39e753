// Meshes built in the engine's axes (x right, y down, z towards the viewer of a
// heading-0 camera): triangles grouped by material, flat normals, planar UVs.
#pragma once
#include <cstdint>
#include <vector>

namespace kelvo::content {

struct Vec3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

inline Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(Vec3 a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
inline float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vec3 Normalized(Vec3 v);

inline constexpr Vec3 kUp{0.0f, -1.0f, 0.0f};  // y points down

struct Vertex {
    Vec3 position;
    Vec3 normal;
    float u = 0.0f, v = 0.0f;
};

// One cross-section of a lofted shape: its place along the axis and its two radii.
struct Ring {
    float at = 0.0f;
    float rx = 0.0f, rz = 0.0f;
};

// A texture coordinate pair.
struct Uv {
    float u = 0.0f, v = 0.0f;
};

// The triangles of one material inside a mesh.
struct Primitive {
    int material = 0;
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};

// One node's mesh. Every helper takes the material index of the file's
// material table and the outward normal the faces should have: the winding is
// chosen from it, because the engine tells floors from walls by the winding.
class Mesh {
public:
    bool Empty() const { return primitives_.empty(); }
    const std::vector<Primitive>& Primitives() const { return primitives_; }

    void Triangle(int material, Vec3 a, Vec3 b, Vec3 c, Vec3 outward, float texelSize = 100.0f);
    // Quad a-b-c-d (in order round its edge), split along a-c.
    void Quad(int material, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward, float texelSize = 100.0f);
    // Axis-aligned box between two corners; `top` false leaves the upper face out.
    void Box(int material, Vec3 lo, Vec3 hi, bool top = true, float texelSize = 100.0f);
    // Upright cylinder (or cone when radii differ) standing on `base`, growing upwards.
    void Cylinder(int material, Vec3 base, float radiusBottom, float radiusTop, float height, int sides,
                  bool caps = true);
    // Flat level disc facing up (or down when `down`).
    void Disc(int material, Vec3 centre, float radius, int sides, bool down = false);
    // A low-poly ball.
    void Ball(int material, Vec3 centre, Vec3 radii, int sides = 8, int rings = 5);
    // A tube through elliptical rings along `axis` from `base` (limbs, bodies,
    // trunks, horns); a ring of radius 0 closes the end in a point, others are
    // capped flat when `caps`. The rings' rx lies across the x axis (or z when
    // the axis runs along x).
    void Loft(int material, Vec3 base, Vec3 axis, const std::vector<Ring>& rings, int sides, bool caps = true,
              float texelSize = 40.0f);
    // A triangle with its own texture coordinates (pictures that must sit in one place, like a face).
    void TexturedTriangle(int material, Vec3 a, Vec3 b, Vec3 c, Uv ua, Uv ub, Uv uc, Vec3 outward);
    // A triangle of finished vertices (their own normals, for smooth shading,
    // and texture coordinates); the winding follows the normals.
    void SmoothTriangle(int material, Vertex a, Vertex b, Vertex c);
    // Level quad facing up from (x1, z1) to (x2, z2) at height y.
    void Floor(int material, float x1, float z1, float x2, float z2, float y, float texelSize = 100.0f);

private:
    Primitive& For(int material);
    std::vector<Primitive> primitives_;
};

}  // namespace kelvo::content
