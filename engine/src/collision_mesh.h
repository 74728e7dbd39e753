// The surfaces of a mesh for the geometry queries: a triangle soup with a grid
// over the floor plane (x, z), built once at load time, so that a vertical
// query looks at the few triangles of one cell instead of the whole room.
//
// Axes as everywhere in the engine: y points down. A triangle's normal follows
// its winding: (b - a) x (c - a), made unit length; a floor seen from above
// has its corners counter-clockwise and so a normal with negative y.
#pragma once
#include <optional>
#include <span>
#include <vector>

namespace kelvo::qx {

struct Vec3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

struct CollisionTriangle {
    Vec3 a, b, c;
    int material = 0;
};

struct SurfacePoint {
    Vec3 point;      // where the query met the surface
    Vec3 normal;     // unit, out of the surface's front
    float d = 0.0f;  // the surface's plane: normal . p + d = 0
    int material = 0;
};

class CollisionMesh {
public:
    CollisionMesh() = default;
    explicit CollisionMesh(std::vector<CollisionTriangle> triangles);

    // The nearest surface facing up at or below (x, y, z): the smallest height
    // h >= y of a surface above which (x, z) lies. nullopt over a hole.
    std::optional<SurfacePoint> FloorBelow(float x, float y, float z) const;

    // The highest surface facing up over (x, z), whatever its height.
    std::optional<SurfacePoint> TopSurface(float x, float z) const;

    // The first surface (either side) that the segment from -> to meets.
    std::optional<SurfacePoint> FirstHit(Vec3 from, Vec3 to) const;

    size_t TriangleCount() const { return triangles_.size(); }
    bool Empty() const { return triangles_.empty(); }

private:
    struct Prepared {
        Vec3 a, b, c;
        Vec3 normal;
        float d;
        int material;
        float minX, maxX, minZ, maxZ;
    };

    // The height over (x, z) of a triangle facing up, or nullopt.
    static std::optional<float> HeightOver(const Prepared& t, float x, float z);
    static SurfacePoint PointOn(const Prepared& t, Vec3 point);
    // Cells of the grid covering [minX, maxX] x [minZ, maxZ], clamped to the grid.
    void CellRange(float minX, float maxX, float minZ, float maxZ, int& x0, int& x1, int& z0, int& z1) const;
    std::span<const int> Cell(int column, int row) const;
    std::span<const int> CellAt(float x, float z) const;

    std::vector<Prepared> triangles_;
    float originX_ = 0.0f, originZ_ = 0.0f, cellSize_ = 1.0f;
    int columns_ = 0, rows_ = 0;
    // Triangle indexes of cell i (row-major) are cellItems_[cellStart_[i] .. cellStart_[i + 1]).
    std::vector<int> cellStart_;
    std::vector<int> cellItems_;
};

}  // namespace kelvo::qx
