/*
 * Answers floor and line queries on a fixed set of triangles. The constructor drops degenerate
 * triangles, precomputes each remaining one's normal, plane and x/z bounds, and lists it in every
 * grid cell those bounds overlap. FloorBelow and TopSurface look in the one cell that CellAt finds
 * and let HeightOver judge each triangle; FirstHit gathers the cells under the segment's bounding
 * rectangle and intersects their triangles directly. Queries only read what the constructor built.
 * Because y points down, a smaller height means a higher surface throughout.
 */
#include "collision_mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kelvo::qx {
namespace {

// Largest grid side: a 100 000-triangle room gets about 316 x 316 cells.
constexpr int kMaxCellsPerSide = 512;
// A surface whose normal rises less than this is a wall, not something to stand on.
constexpr float kFacingUp = 1e-4f;
// Points this close outside a triangle (relative to its size) still count, so
// the shared edge of two triangles leaves no crack.
constexpr double kEdgeTolerance = 1e-6;

Vec3 Sub(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// Twice the signed area of (a, b, p) on the floor plane.
double Edge(double ax, double az, double bx, double bz, double px, double pz) {
    return (bx - ax) * (pz - az) - (bz - az) * (px - ax);
}

}  // namespace

CollisionMesh::CollisionMesh(std::vector<CollisionTriangle> triangles) {
    triangles_.reserve(triangles.size());
    float minX = std::numeric_limits<float>::max(), minZ = minX;
    float maxX = std::numeric_limits<float>::lowest(), maxZ = maxX;
    for (const CollisionTriangle& t : triangles) {
        Vec3 normal = Cross(Sub(t.b, t.a), Sub(t.c, t.a));
        const float length = std::sqrt(Dot(normal, normal));
        // Written as a negated test so that a NaN length is dropped along with zero. Such a
        // triangle would otherwise spoil the grid bounds and divide by zero below.
        if (!(length > 0.0f) || !std::isfinite(length)) continue;  // degenerate: no surface
        normal = {normal.x / length, normal.y / length, normal.z / length};
        Prepared p{t.a,
                   t.b,
                   t.c,
                   normal,
                   -Dot(normal, t.a),
                   t.material,
                   std::min({t.a.x, t.b.x, t.c.x}),
                   std::max({t.a.x, t.b.x, t.c.x}),
                   std::min({t.a.z, t.b.z, t.c.z}),
                   std::max({t.a.z, t.b.z, t.c.z})};
        minX = std::min(minX, p.minX);
        maxX = std::max(maxX, p.maxX);
        minZ = std::min(minZ, p.minZ);
        maxZ = std::max(maxZ, p.maxZ);
        triangles_.push_back(p);
    }
    if (triangles_.empty()) return;

    // About one triangle per cell on average.
    const float width = std::max(maxX - minX, 1e-3f), depth = std::max(maxZ - minZ, 1e-3f);
    // For example, 100 triangles over a 10 x 10 floor give cells of side 1 and a 10 x 10 grid. The
    // minimum extent of 1e-3 keeps a mesh that is flat in x or z from producing a zero cell size.
    cellSize_ = std::sqrt(width * depth / static_cast<float>(triangles_.size()));
    // Long thin meshes would exceed the side limit: 1000 x 0.001 with 100 triangles asks for cells
    // of 0.1, which is raised to 1000 / 512, about 1.95, giving 512 columns and one row.
    cellSize_ = std::max({cellSize_, width / kMaxCellsPerSide, depth / kMaxCellsPerSide});
    columns_ = std::clamp(static_cast<int>(std::ceil(width / cellSize_)), 1, kMaxCellsPerSide);
    rows_ = std::clamp(static_cast<int>(std::ceil(depth / cellSize_)), 1, kMaxCellsPerSide);
    originX_ = minX;
    originZ_ = minZ;

    // Two passes: count per cell, then fill, so the cells share one array.
    const size_t cellCount = static_cast<size_t>(columns_) * static_cast<size_t>(rows_);
    // The count of cell i is first gathered in entry i + 1, so the running sum turns counts into
    // start offsets in place. Counts 2, 0, 3 are stored as 0, 2, 0, 3 and become 0, 2, 2, 5: cell
    // 1 is empty and cell 2 owns items 2 to 4. The extra last entry is the total.
    cellStart_.assign(cellCount + 1, 0);
    auto forEachCell = [this](const Prepared& t, auto&& visit) {
        int x0, x1, z0, z1;
        CellRange(t.minX, t.maxX, t.minZ, t.maxZ, x0, x1, z0, z1);
        for (int row = z0; row <= z1; ++row)
            for (int column = x0; column <= x1; ++column) visit(static_cast<size_t>(row) * columns_ + column);
    };
    for (const Prepared& t : triangles_) forEachCell(t, [this](size_t cell) { ++cellStart_[cell + 1]; });
    for (size_t i = 0; i < cellCount; ++i) cellStart_[i + 1] += cellStart_[i];
    cellItems_.resize(static_cast<size_t>(cellStart_.back()));
    // A separate copy of the starts serves as write positions, so cellStart_ itself stays valid
    // for the queries.
    std::vector<int> fill(cellStart_.begin(), cellStart_.end() - 1);
    for (size_t i = 0; i < triangles_.size(); ++i) {
        forEachCell(triangles_[i],
                    [&](size_t cell) { cellItems_[static_cast<size_t>(fill[cell]++)] = static_cast<int>(i); });
    }
}

// Clamping happens before the conversion to int, so coordinates far outside the grid end up in a
// border cell instead of overflowing. CellAt differs: it reports no cell for a point outside.
void CollisionMesh::CellRange(float minX, float maxX, float minZ, float maxZ, int& x0, int& x1, int& z0,
                              int& z1) const {
    auto cell = [this](float value, float origin, int count) {
        const float index = std::floor((value - origin) / cellSize_);
        return static_cast<int>(std::clamp(index, 0.0f, static_cast<float>(count - 1)));
    };
    x0 = cell(minX, originX_, columns_);
    x1 = cell(maxX, originX_, columns_);
    z0 = cell(minZ, originZ_, rows_);
    z1 = cell(maxZ, originZ_, rows_);
}

// Does no range check: column and row must already lie inside a non-empty grid, as CellRange and
// CellAt ensure.
std::span<const int> CollisionMesh::Cell(int column, int row) const {
    const size_t cell = static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
    return std::span<const int>(cellItems_)
        .subspan(static_cast<size_t>(cellStart_[cell]), static_cast<size_t>(cellStart_[cell + 1] - cellStart_[cell]));
}

std::span<const int> CollisionMesh::CellAt(float x, float z) const {
    if (triangles_.empty()) return {};
    const float column = std::floor((x - originX_) / cellSize_);
    const float row = std::floor((z - originZ_) / cellSize_);
    // The last cell's far edge belongs to it, so the mesh's own border is inside.
    const auto clampEdge = [](float index, int count, float value, float origin, float size) -> int {
        // With origin 0, cell size 1 and 10 columns, x = 10 gives index 10 and is moved back to
        // column 9, while x = 10.5 also gives index 10 but stays there and is rejected below.
        if (index == static_cast<float>(count) && value <= origin + size * static_cast<float>(count)) return count - 1;
        return static_cast<int>(index);
    };
    const int c = clampEdge(column, columns_, x, originX_, cellSize_);
    const int r = clampEdge(row, rows_, z, originZ_, cellSize_);
    if (!(column >= 0.0f) || !(row >= 0.0f) || c >= columns_ || r >= rows_) return {};
    return Cell(c, r);
}

std::optional<float> CollisionMesh::HeightOver(const Prepared& t, float x, float z) {
    // Upward surfaces have negative y normals, so this rejects walls and ceilings. It also keeps
    // the division by normal.y at the end away from zero.
    if (!(t.normal.y < -kFacingUp)) return std::nullopt;
    if (x < t.minX - 1e-4f || x > t.maxX + 1e-4f || z < t.minZ - 1e-4f || z > t.maxZ + 1e-4f) return std::nullopt;
    const double area = Edge(t.a.x, t.a.z, t.b.x, t.b.z, t.c.x, t.c.z);
    // The edge values are doubled areas, so the tolerance scales with the triangle's own: a
    // doubled area of 200 allows values down to -0.0002.
    const double slack = -kEdgeTolerance * std::fabs(area);
    const double sign = area < 0 ? -1.0 : 1.0;
    if (Edge(t.b.x, t.b.z, t.c.x, t.c.z, x, z) * sign < slack) return std::nullopt;
    if (Edge(t.c.x, t.c.z, t.a.x, t.a.z, x, z) * sign < slack) return std::nullopt;
    if (Edge(t.a.x, t.a.z, t.b.x, t.b.z, x, z) * sign < slack) return std::nullopt;
    // Solves the plane equation for y. A level floor at y = 5 has normal (0, -1, 0) and d = 5,
    // which gives -5 / -1 = 5.
    return -(t.normal.x * x + t.normal.z * z + t.d) / t.normal.y;
}

SurfacePoint CollisionMesh::PointOn(const Prepared& t, Vec3 point) {
    return SurfacePoint{point, t.normal, t.d, t.material};
}

// With floors at heights 0 and 5, a query from y = 2 finds 5 and one from y = -1 finds 0. At equal
// heights the triangle with the lower index wins.
std::optional<SurfacePoint> CollisionMesh::FloorBelow(float x, float y, float z) const {
    const Prepared* best = nullptr;
    float bestHeight = 0.0f;
    for (int index : CellAt(x, z)) {
        const Prepared& t = triangles_[static_cast<size_t>(index)];
        const std::optional<float> height = HeightOver(t, x, z);
        // A point resting on the surface (rounding included) stands on it.
        if (height && *height >= y - 1e-4f && (!best || *height < bestHeight)) {
            best = &t;
            bestHeight = *height;
        }
    }
    if (!best) return std::nullopt;
    return PointOn(*best, {x, bestHeight, z});
}

// Has no starting height, so with floors at 0 and 5 it returns 0 even for someone standing on the
// lower one.
std::optional<SurfacePoint> CollisionMesh::TopSurface(float x, float z) const {
    const Prepared* best = nullptr;
    float bestHeight = 0.0f;
    for (int index : CellAt(x, z)) {
        const Prepared& t = triangles_[static_cast<size_t>(index)];
        const std::optional<float> height = HeightOver(t, x, z);
        if (height && (!best || *height < bestHeight)) {
            best = &t;
            bestHeight = *height;
        }
    }
    if (!best) return std::nullopt;
    return PointOn(*best, {x, bestHeight, z});
}

std::optional<SurfacePoint> CollisionMesh::FirstHit(Vec3 from, Vec3 to) const {
    if (triangles_.empty()) return std::nullopt;
    int x0, x1, z0, z1;
    // The cells cover the whole rectangle around the segment, not just those it crosses, so a long
    // diagonal line tests many more triangles than a short or axis-aligned one.
    CellRange(std::min(from.x, to.x), std::max(from.x, to.x), std::min(from.z, to.z), std::max(from.z, to.z), x0, x1,
              z0, z1);
    std::vector<int> candidates;
    for (int row = z0; row <= z1; ++row)
        for (int column = x0; column <= x1; ++column) {
            const std::span<const int> cell = Cell(column, row);
            candidates.insert(candidates.end(), cell.begin(), cell.end());
        }
    // A triangle spanning several cells is gathered once per cell; sorting and removing repeats
    // means each is tested once.
    std::sort(candidates.begin(), candidates.end());
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());

    // Moeller-Trumbore, both sides of each triangle: a wall blocks from behind too.
    const Vec3 direction = Sub(to, from);
    const Prepared* best = nullptr;
    float bestT = std::numeric_limits<float>::max();
    for (int index : candidates) {
        const Prepared& t = triangles_[static_cast<size_t>(index)];
        const Vec3 edge1 = Sub(t.b, t.a), edge2 = Sub(t.c, t.a);
        const Vec3 p = Cross(direction, edge2);
        const float determinant = Dot(edge1, p);
        // A segment of zero length also ends here, so it never hits anything.
        if (std::fabs(determinant) < 1e-12f) continue;  // parallel to the plane
        const float inverse = 1.0f / determinant;
        const Vec3 s = Sub(from, t.a);
        const float u = Dot(s, p) * inverse;
        // u and v are weights towards corners b and c; the small slack keeps a line through a
        // shared edge from slipping between two triangles.
        if (u < -1e-6f || u > 1.0f + 1e-6f) continue;
        const Vec3 q = Cross(s, edge1);
        const float v = Dot(direction, q) * inverse;
        if (v < -1e-6f || u + v > 1.0f + 1e-6f) continue;
        const float along = Dot(edge2, q) * inverse;
        // Hits behind the start or past the end are dropped. A line from y = 0 to y = 10 meets a
        // level floor at 5 with along = 0.5.
        if (along < 0.0f || along > 1.0f || along >= bestT) continue;
        best = &t;
        bestT = along;
    }
    if (!best) return std::nullopt;
    // The normal is the triangle's own and is not turned towards from, so a hit from behind
    // returns one pointing away from the start.
    return PointOn(*best, {from.x + direction.x * bestT, from.y + direction.y * bestT, from.z + direction.z * bestT});
}

}  // namespace kelvo::qx
