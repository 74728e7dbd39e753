// Reads a glTF 2.0 binary file (.glb) into plain arrays, still in glTF's own
// axes (y up). What the engine uses: named nodes with their transforms, the
// triangle primitives of their meshes (positions, normals, first texture
// coordinates, indices, joints and weights, morph targets), skins, named
// materials with base colour and base-colour texture, and embedded images.
// Anything else (cameras, extensions, sparse accessors, external buffers) is
// ignored. A primitive without normals gets them computed here, so everything
// after the reader can count on them.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kelvo::qx {

using GlbMatrix = std::array<float, 16>;  // column-major, as glTF stores it

// Offsets a morph target adds to its primitive's vertices, scaled by its weight.
struct GlbMorphTarget {
    std::vector<float> positions;  // x, y, z per vertex, or empty
    std::vector<float> normals;    // x, y, z per vertex, or empty
};

struct GlbPrimitive {
    std::vector<float> positions;   // x, y, z per vertex
    std::vector<float> normals;     // x, y, z per vertex (read, or computed when the file has none)
    std::vector<float> uvs;         // u, v per vertex, or empty
    std::vector<uint32_t> indices;  // three per triangle, each < vertex count
    int material = -1;              // index into GlbModel::materials, -1 none
    // Skinning, only when the node has a skin: four joints (indexes into the
    // skin's joint list) and four weights summing to 1 per vertex; else empty.
    std::vector<uint16_t> joints;
    std::vector<float> weights;
    std::vector<GlbMorphTarget> targets;
};

struct GlbSkin {
    std::vector<int> joints;             // node indexes
    std::vector<GlbMatrix> inverseBind;  // one per joint: model space -> joint space in the bind pose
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
    int skin = -1;                // index into GlbModel::skins, -1 none
    // Weights of the mesh's morph targets (the node's, else the mesh's, padded
    // with zeros to the target count): empty when the mesh has no targets.
    std::vector<float> morphWeights;
};

struct GlbMaterial {
    std::string name;
    std::array<float, 4> baseColour{1.0f, 1.0f, 1.0f, 1.0f};
    int image = -1;  // index into GlbModel::images, -1 none
};

// One animated property of one node: key times in seconds and the values
// (3 per key for translation and scale, 4 for rotation, one per morph target
// for weights).
struct GlbChannel {
    enum class Path { Translation, Rotation, Scale, Weights };
    int node = 0;
    Path path = Path::Translation;
    bool step = false;       // hold each key until the next instead of interpolating
    size_t weightCount = 0;  // numbers per key of a weights channel
    std::vector<float> times;
    std::vector<float> values;

    size_t Width() const { return path == Path::Rotation ? 4 : path == Path::Weights ? weightCount : 3; }
};

struct GlbModel {
    std::vector<GlbNode> nodes;  // in file order: node numbers are file indexes
    std::vector<GlbPrimitive> primitives;
    std::vector<GlbMaterial> materials;
    std::vector<GlbSkin> skins;
    std::vector<std::string> images;   // encoded picture bytes (PNG, JPEG)
    std::vector<GlbChannel> channels;  // of every animation in the file
};

// Composes translation * rotation * scale into a matrix.
GlbMatrix ComposeTransform(const std::array<float, 3>& t, const std::array<float, 4>& q, const std::array<float, 3>& s);
GlbMatrix MultiplyMatrices(const GlbMatrix& a, const GlbMatrix& b);

// Smooth normals for an indexed triangle list, each face weighted by its area;
// a vertex that no other face shares keeps its own face's normal (flat). A
// vertex on no triangle, or only on degenerate ones, points up (0, 1, 0).
std::vector<float> ComputeNormals(const std::vector<float>& positions, const std::vector<uint32_t>& indices);

// The model in bytes, or nullopt with a reason in error when the bytes are not
// a .glb file the engine can use.
std::optional<GlbModel> ReadGlb(std::string_view bytes, std::string& error);

// True when bytes start like a .glb file.
bool LooksLikeGlb(std::string_view bytes);

}  // namespace kelvo::qx
