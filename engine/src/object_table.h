// The engine's object slots: what QX_LoadObject puts in a slot and the other
// object calls read. The program numbers slots sparsely (0 the room, 1..9
// effects, 500 + n characters, 1000 + n models), so slots live in a map.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <array>
#include <optional>

#include "collision_mesh.h"
#include "glb_reader.h"
#include "placement_matrix.h"

namespace kelvo::qx {

// Slots 0 .. kObjectSlotLimit - 1 are valid.
inline constexpr int kObjectSlotLimit = 4096;

// One corner of a drawn triangle, in the object's own space and engine axes.
struct MeshVertex {
    float x, y, z;
    float nx, ny, nz;
    float u, v;
};

// The joints that move a skinned vertex: indexes into its skin's joint list
// and weights summing to 1.
struct VertexSkin {
    std::array<uint16_t, 4> joints{0, 0, 0, 0};
    std::array<float, 4> weights{1.0f, 0.0f, 0.0f, 0.0f};
};

// A run of triangles with one material, belonging to one node. A skinned
// part's vertices are stored in the skin's bind space and drawn through its
// skin's joint matrices instead of the node's pose.
struct MeshPart {
    int node = 0;
    int material = 0;  // engine material number (0: none, drawn plain white)
    uint32_t firstIndex = 0, indexCount = 0;
    int skin = -1;  // index into ObjectSlot::skins, -1 rigid
    // Bounds of the part's stored vertices, for culling parts one by one. A
    // skinned or morphing part moves its vertices away from them: unbounded.
    bool bounded = false;
    Vec3 boxMin, boxMax;
};

// Skins carry at most this many joints (the shader's joint array); a skin
// with more is drawn rigidly in its rest pose.
inline constexpr size_t kMaxJoints = 64;

// Numbers per joint matrix: the top three rows of an affine 4 x 4, row by row.
inline constexpr size_t kJointFloats = 12;

struct SkinRig {
    std::vector<int> joints;             // node numbers
    std::vector<GlbMatrix> inverseBind;  // glTF axes, as the file gives them
    size_t firstJoint = 0;               // where its matrices start in ObjectSlot::jointRows
};

// The morph targets of one primitive: offsets in the space its vertices are
// stored in (engine axes), blended on the CPU into the vertex buffer.
struct MorphSet {
    int node = 0;
    uint32_t firstVertex = 0, vertexCount = 0;
    std::vector<std::vector<float>> positionOffsets;  // per target: x, y, z per vertex, or empty
    std::vector<std::vector<float>> normalOffsets;    // per target: x, y, z per vertex, or empty
    std::vector<float> restWeights;                   // without animation
    std::vector<float> weights;                       // what the vertices hold now
    bool verticesStale = false;                       // weights changed since the last blend
};

struct MeshNode {
    std::string name;
    bool shown = true;  // QX_EnableSub
};

// GL names of an object's buffers; zero until first drawn with a context.
struct GpuMesh {
    unsigned vertexArray = 0, vertexBuffer = 0, indexBuffer = 0, skinBuffer = 0;
};

// A node's transforms as the file gives them (glTF axes), for posing.
struct NodeRig {
    int parent = -1;
    bool givenAsMatrix = false;
    std::array<float, 3> translation{0, 0, 0};
    std::array<float, 4> rotation{0, 0, 0, 1};
    std::array<float, 3> scale{1, 1, 1};
    GlbMatrix local{};
    GlbMatrix bindWorldInverse{};  // model space -> node space in the pose the vertices were stored in
};

using Pose = std::array<float, 16>;  // engine axes, column-major: stored vertex -> posed vertex

struct ObjectSlot {
    CollisionMesh collision;  // surfaces for the geometry queries, in the object's own space
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<MeshPart> parts;
    std::vector<MeshNode> nodes;  // node numbers are indexes, in file order
    Vec3 boxMin, boxMax;          // bounds of every vertex
    GpuMesh gpu;

    std::vector<NodeRig> rig;                    // per node
    std::vector<GlbChannel> channels;            // the animation, channels on this object's nodes
    float animationSeconds = 0.0f;               // clip time of the last QX_Animate
    std::vector<std::optional<Rotation>> turns;  // QX_SetNode: extra rotation per node
    std::vector<Pose> pose;                      // per node; empty while the object is not posed

    std::vector<SkinRig> skins;
    std::vector<VertexSkin> skinning;  // per vertex when any part is skinned, else empty
    // Per joint of every skin: stored (bind space) vertex -> object space, in
    // the current pose (the rest pose until posed); kJointFloats each.
    std::vector<float> jointRows;

    std::vector<MorphSet> morphs;
    std::vector<MeshVertex> restVertices;  // the vertices without morph offsets, when there are morphs
    bool verticesChanged = false;          // the vertex buffer must be sent again
};

// The object in slot, or nullptr when the slot is empty or out of range.
const ObjectSlot* FindObject(int slot);
ObjectSlot* FindObjectToChange(int slot);

// The slot, emptied and ready to fill; nullptr when out of range.
ObjectSlot* ResetObject(int slot);

// Puts a fully loaded object into slot (replacing what was there); false when out of range.
bool StoreObject(int slot, ObjectSlot object);

void FreeObject(int slot);

// Empties every slot (QX_Exit).
void ForgetObjects();

// Deletes every object's GL buffers (the context goes); they are made again when drawn.
void ReleaseObjectBuffers();

// Deletes one object's GL buffers (defined with the mesh drawing).
void ReleaseGpuMesh(GpuMesh& gpu);

}  // namespace kelvo::qx
