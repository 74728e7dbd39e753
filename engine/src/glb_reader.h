// Reads a glTF 2.0 binary file (.glb) into plain arrays, still in glTF's own
// axes (y up). What the engine uses: named nodes with their transforms, the
// triangle primitives of their meshes (positions, normals, first texture
// coordinates, indices), named materials with base colour and base-colour
// texture, and embedded images. Anything else (cameras, extensions, skins,
// sparse accessors, external buffers) is ignored.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo::qx {

using GlbMatrix = std::array<float, 16>;  // column-major, as glTF stores it

struct GlbPrimitive {
    std::vector<float> positions;   // x, y, z per vertex
    std::vector<float> normals;     // x, y, z per vertex, or empty
    std::vector<float> uvs;         // u, v per vertex, or empty
    std::vector<uint32_t> indices;  // three per triangle, each < vertex count
    int material = -1;              // index into GlbModel::materials, -1 none
};

struct GlbNode {
    std::string name;
    int parent = -1;
    // The node's own transform: a matrix as given, or translation, rotation
    // (quaternion x, y, z, w) and scale, which animation channels replace.
    bool givenAsMatrix = false;
    std::array<float, 3> translation{0, 0, 0};
    std::array<float, 4> rotation{0, 0, 0, 1};
    std::array<float, 3> scale{1, 1, 1};
    GlbMatrix local{};
    GlbMatrix world{};            // node space -> model space
    std::vector<int> primitives;  // indexes into GlbModel::primitives
};

struct GlbMaterial {
    std::string name;
    std::array<float, 4> baseColour{1.0f, 1.0f, 1.0f, 1.0f};
    int image = -1;  // index into GlbModel::images, -1 none
};

// One animated property of one node: key times in seconds and the values
// (3 per key for translation and scale, 4 for rotation).
struct GlbChannel {
    enum class Path { Translation, Rotation, Scale };
    int node = 0;
    Path path = Path::Translation;
    bool step = false;  // hold each key until the next instead of interpolating
    std::vector<float> times;
    std::vector<float> values;
};

struct GlbModel {
    std::vector<GlbNode> nodes;  // in file order: node numbers are file indexes
    std::vector<GlbPrimitive> primitives;
    std::vector<GlbMaterial> materials;
    std::vector<std::string> images;   // encoded picture bytes (PNG, JPEG)
    std::vector<GlbChannel> channels;  // of every animation in the file
};

// Composes translation * rotation * scale into a matrix.
GlbMatrix ComposeTransform(const std::array<float, 3>& t, const std::array<float, 4>& q, const std::array<float, 3>& s);
GlbMatrix MultiplyMatrices(const GlbMatrix& a, const GlbMatrix& b);

// The model in bytes, or nullopt with a reason in error when the bytes are not
// a .glb file the engine can use.
std::optional<GlbModel> ReadGlb(std::string_view bytes, std::string& error);

// True when bytes start like a .glb file.
bool LooksLikeGlb(std::string_view bytes);

}  // namespace kelvo::qx
