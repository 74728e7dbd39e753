/*
 * Builds meshes out of simple solids and surfaces, collecting the triangles of each material in
 * one primitive. Box, Cylinder, Disc, Ball, Loft and Floor work out corner points and pass them to
 * Quad or Triangle, which add flat-shaded faces with projected texture coordinates.
 * TexturedTriangle and SmoothTriangle append directly, with coordinates or normals from the
 * caller. Callers need not care about winding: a direction that points out of the face decides the
 * corner order. Vertices are not shared between triangles.
 */
#include "mesh.h"

#include <cmath>
#include <numbers>

namespace kelvo::content {

// A zero vector, such as the normal of a triangle without area, becomes straight up (y points
// down) instead of dividing by zero.
Vec3 Normalized(Vec3 v) {
    const float length = std::sqrt(Dot(v, v));
    return length > 0.0f ? v * (1.0f / length) : Vec3{0.0f, -1.0f, 0.0f};
}

namespace {

// Planar texture coordinates: project along the normal's largest axis.
void PlanarUv(Vertex& vertex, Vec3 normal, float texelSize) {
    // Ties go to y first, then x. One texture repeat spans texelSize units: x = 150 with texelSize
    // 100 gives u = 1.5. Positions are used as they are, so neighbouring faces in one plane
    // continue the same pattern.
    const float ax = std::fabs(normal.x), ay = std::fabs(normal.y), az = std::fabs(normal.z);
    const Vec3 p = vertex.position;
    if (ay >= ax && ay >= az) {
        vertex.u = p.x / texelSize;
        vertex.v = p.z / texelSize;
    } else if (ax >= az) {
        vertex.u = p.z / texelSize;
        vertex.v = p.y / texelSize;
    } else {
        vertex.u = p.x / texelSize;
        vertex.v = p.y / texelSize;
    }
}

}  // namespace

// Finds the material's primitive or appends an empty one, so primitives stand in order of first
// use.
Primitive& Mesh::For(int material) {
    for (Primitive& p : primitives_)
        if (p.material == material) return p;
    primitives_.push_back(Primitive{material, {}, {}});
    return primitives_.back();
}

void Mesh::Triangle(int material, Vec3 a, Vec3 b, Vec3 c, Vec3 outward, float texelSize) {
    Vec3 normal = Cross(b - a, c - a);
    // Only the sign matters, so outward need not have unit length or be exactly perpendicular.
    // Swapping two corners reverses the winding, and the normal is flipped to match.
    if (Dot(normal, outward) < 0.0f) {
        std::swap(b, c);
        normal = normal * -1.0f;
    }
    normal = Normalized(normal);
    Primitive& p = For(material);
    // Indices count within this primitive and must be based on its size before the new corners go
    // in: with 6 vertices present, the triangle gets 6, 7 and 8.
    const auto base = static_cast<uint32_t>(p.vertices.size());
    for (Vec3 corner : {a, b, c}) {
        Vertex v{corner, normal, 0.0f, 0.0f};
        PlanarUv(v, normal, texelSize);
        p.vertices.push_back(v);
    }
    p.indices.insert(p.indices.end(), {base, base + 1, base + 2});
}

// Splits along the diagonal from a to c, so the corners must run round the edge in order, in
// either direction.
void Mesh::Quad(int material, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 outward, float texelSize) {
    Triangle(material, a, b, c, outward, texelSize);
    Triangle(material, a, c, d, outward, texelSize);
}

// The y values may come in either order, but lo must hold the smaller x and z, or the side faces
// would point inwards. Without top only the upper face is left out.
void Mesh::Box(int material, Vec3 lo, Vec3 hi, bool top, float texelSize) {
    // In engine axes the upper face is the one with the smaller y.
    const float x1 = lo.x, x2 = hi.x, y1 = std::fmin(lo.y, hi.y), y2 = std::fmax(lo.y, hi.y), z1 = lo.z, z2 = hi.z;
    if (top) Quad(material, {x1, y1, z1}, {x2, y1, z1}, {x2, y1, z2}, {x1, y1, z2}, kUp, texelSize);
    Quad(material, {x1, y2, z1}, {x2, y2, z1}, {x2, y2, z2}, {x1, y2, z2}, {0, 1, 0}, texelSize);
    Quad(material, {x1, y1, z1}, {x2, y1, z1}, {x2, y2, z1}, {x1, y2, z1}, {0, 0, -1}, texelSize);
    Quad(material, {x1, y1, z2}, {x2, y1, z2}, {x2, y2, z2}, {x1, y2, z2}, {0, 0, 1}, texelSize);
    Quad(material, {x1, y1, z1}, {x1, y1, z2}, {x1, y2, z2}, {x1, y2, z1}, {-1, 0, 0}, texelSize);
    Quad(material, {x2, y1, z1}, {x2, y1, z2}, {x2, y2, z2}, {x2, y2, z1}, {1, 0, 0}, texelSize);
}

void Mesh::Cylinder(int material, Vec3 base, float radiusBottom, float radiusTop, float height, int sides, bool caps) {
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(sides);
    // base is the centre of the lower end, so the top lies at a smaller y: base 0 and height 80
    // put it at -80.
    const Vec3 top = base + Vec3{0.0f, -height, 0.0f};
    for (int i = 0; i < sides; ++i) {
        const float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
        const Vec3 d0{std::cos(a0), 0.0f, std::sin(a0)}, d1{std::cos(a1), 0.0f, std::sin(a1)};
        const Vec3 outward = Normalized(d0 + d1);
        const Vec3 b0 = base + d0 * radiusBottom, b1 = base + d1 * radiusBottom;
        const Vec3 t0 = top + d0 * radiusTop, t1 = top + d1 * radiusTop;
        // A zero top radius makes a cone, whose sides are single triangles meeting at the top and
        // which has no upper cap.
        if (radiusTop > 0.0f)
            Quad(material, b0, b1, t1, t0, outward, 50.0f);
        else
            Triangle(material, b0, b1, top, outward, 50.0f);
        if (caps) {
            Triangle(material, base, b0, b1, {0, 1, 0}, 50.0f);
            if (radiusTop > 0.0f) Triangle(material, top, t0, t1, kUp, 50.0f);
        }
    }
}

// The texel size equals the diameter, so one texture repeat spans the disc.
void Mesh::Disc(int material, Vec3 centre, float radius, int sides, bool down) {
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(sides);
    for (int i = 0; i < sides; ++i) {
        const float a0 = step * static_cast<float>(i), a1 = step * static_cast<float>(i + 1);
        Triangle(material, centre, centre + Vec3{std::cos(a0) * radius, 0.0f, std::sin(a0) * radius},
                 centre + Vec3{std::cos(a1) * radius, 0.0f, std::sin(a1) * radius}, down ? Vec3{0, 1, 0} : kUp,
                 radius * 2.0f);
    }
}

// Ring 0 is the upper pole and the last ring the lower one. There two corners of each patch
// coincide, so a single triangle replaces the quad. With 8 sides and 4 rings that makes 16
// triangles at the poles and 32 between them.
void Mesh::Ball(int material, Vec3 centre, Vec3 radii, int sides, int rings) {
    const float pi = std::numbers::pi_v<float>;
    auto point = [&](int ring, int side) {
        const float polar = pi * static_cast<float>(ring) / static_cast<float>(rings);
        const float around = 2.0f * pi * static_cast<float>(side) / static_cast<float>(sides);
        return centre + Vec3{std::sin(polar) * std::cos(around) * radii.x, -std::cos(polar) * radii.y,
                             std::sin(polar) * std::sin(around) * radii.z};
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < sides; ++s) {
            const Vec3 a = point(r, s), b = point(r, s + 1), c = point(r + 1, s + 1), d = point(r + 1, s);
            const Vec3 outward = Normalized((a + b + c + d) * 0.25f - centre);
            if (r == 0)
                Triangle(material, a, c, d, outward, 30.0f);
            else if (r == rings - 1)
                Triangle(material, a, b, c, outward, 30.0f);
            else
                Quad(material, a, b, c, d, outward, 30.0f);
        }
    }
}

void Mesh::Loft(int material, Vec3 base, Vec3 axis, const std::vector<Ring>& rings, int sides, bool caps,
                float texelSize) {
    if (rings.size() < 2 || sides < 3) return;
    const Vec3 a = Normalized(axis);
    // The helper vector must not be parallel to the axis, or the cross product would vanish; Z
    // replaces X when the axis runs close to X. For a vertical axis rx then lies along x and rz
    // along z.
    Vec3 u = std::fabs(a.x) > 0.9f ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
    const Vec3 w = Normalized(Cross(a, u));
    u = Normalized(Cross(w, a));
    const float step = 2.0f * std::numbers::pi_v<float> / static_cast<float>(sides);
    auto centre = [&](size_t r) { return base + a * rings[r].at; };
    auto point = [&](size_t r, int s) {
        const float angle = step * static_cast<float>(s);
        return centre(r) + u * (std::cos(angle) * rings[r].rx) + w * (std::sin(angle) * rings[r].rz);
    };
    // A ring with both radii zero is a point: the band beside it becomes triangles, and it needs
    // no cap.
    auto closed = [&](size_t r) { return rings[r].rx <= 0.0f && rings[r].rz <= 0.0f; };
    for (size_t r = 0; r + 1 < rings.size(); ++r) {
        const Vec3 middle = (centre(r) + centre(r + 1)) * 0.5f;
        for (int s = 0; s < sides; ++s) {
            const Vec3 p00 = point(r, s), p01 = point(r, s + 1), p11 = point(r + 1, s + 1), p10 = point(r + 1, s);
            const Vec3 outward = Normalized((p00 + p01 + p11 + p10) * 0.25f - middle);
            if (closed(r) && closed(r + 1)) continue;
            if (closed(r))
                Triangle(material, centre(r), p11, p10, outward, texelSize);
            else if (closed(r + 1))
                Triangle(material, p00, p01, centre(r + 1), outward, texelSize);
            else
                Quad(material, p00, p01, p11, p10, outward, texelSize);
        }
    }
    if (!caps) return;
    // The first ring's cap faces against the axis and the last one's along it, so the rings must
    // be listed with rising at.
    for (size_t r : {size_t{0}, rings.size() - 1}) {
        if (closed(r)) continue;
        const Vec3 outward = r == 0 ? a * -1.0f : a;
        for (int s = 0; s < sides; ++s) Triangle(material, centre(r), point(r, s), point(r, s + 1), outward, texelSize);
    }
}

void Mesh::TexturedTriangle(int material, Vec3 a, Vec3 b, Vec3 c, Uv ua, Uv ub, Uv uc, Vec3 outward) {
    Vec3 normal = Cross(b - a, c - a);
    if (Dot(normal, outward) < 0.0f) {
        std::swap(b, c);
        // The coordinates move with their corners, or the picture would be mirrored on the face.
        std::swap(ub, uc);
        normal = normal * -1.0f;
    }
    normal = Normalized(normal);
    Primitive& p = For(material);
    const auto base = static_cast<uint32_t>(p.vertices.size());
    p.vertices.push_back({a, normal, ua.u, ua.v});
    p.vertices.push_back({b, normal, ub.u, ub.v});
    p.vertices.push_back({c, normal, uc.u, uc.v});
    p.indices.insert(p.indices.end(), {base, base + 1, base + 2});
}

void Mesh::SmoothTriangle(int material, Vertex a, Vertex b, Vertex c) {
    // The sum of the three normals stands in for the outward direction. Whole vertices are
    // swapped, so each keeps its own normal and coordinates.
    if (Dot(Cross(b.position - a.position, c.position - a.position), a.normal + b.normal + c.normal) < 0.0f)
        std::swap(b, c);
    Primitive& p = For(material);
    const auto base = static_cast<uint32_t>(p.vertices.size());
    p.vertices.insert(p.vertices.end(), {a, b, c});
    p.indices.insert(p.indices.end(), {base, base + 1, base + 2});
}

void Mesh::Floor(int material, float x1, float z1, float x2, float z2, float y, float texelSize) {
    Quad(material, {x1, y, z1}, {x2, y, z1}, {x2, y, z2}, {x1, y, z2}, kUp, texelSize);
}

}  // namespace kelvo::content
