// QX_LoadObject and the calls that read what it loaded: object box and nodes.
// A mesh file is read whole through the file callback, checked, converted to
// engine axes with every node's transform applied (skinned primitives stay in
// their skin's bind space), and only then replaces the slot.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "axis_mapping.h"
#include "engine_log.h"
#include "file_access.h"
#include "glb_reader.h"
#include "material.h"
#include "material_pictures.h"
#include "material_registry.h"
#include "node_pose.h"
#include "object_table.h"
#include "qx/qx.h"

namespace kelvo::qx {
namespace {

Vec3 Transform(const GlbMatrix& m, float x, float y, float z, float w) {
    return {m[0] * x + m[4] * y + m[8] * z + m[12] * w, m[1] * x + m[5] * y + m[9] * z + m[13] * w,
            m[2] * x + m[6] * y + m[10] * z + m[14] * w};
}

Vec3 Unit(Vec3 v) {
    const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return length > 0.0f ? Vec3{v.x / length, v.y / length, v.z / length} : Vec3{0.0f, -1.0f, 0.0f};
}

// A rigid part's box in the space its vertices are stored in; the node's pose
// places it when drawn. Morph targets move vertices past it, so a part of a
// morphing node stays unbounded like a skinned one.
void BoundPart(const ObjectSlot& object, MeshPart& part) {
    part.bounded = false;
    if (part.skin >= 0 || part.indexCount == 0) return;
    for (const MorphSet& morph : object.morphs)
        if (morph.node == part.node) return;
    Vec3 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
              std::numeric_limits<float>::lowest()};
    for (uint32_t i = part.firstIndex; i < part.firstIndex + part.indexCount; ++i) {
        if (i >= object.indices.size() || object.indices[i] >= object.vertices.size()) return;
        const MeshVertex& v = object.vertices[object.indices[i]];
        low = {std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)};
        high = {std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)};
    }
    part.boxMin = low;
    part.boxMax = high;
    part.bounded = true;
}

// The file's materials become engine materials by name. The file's colour and
// picture fill in only what the material does not have yet: a material file
// or an earlier mesh may already have set them.
std::vector<int> RegisterMaterials(const GlbModel& model) {
    std::vector<int> numbers;
    for (size_t i = 0; i < model.materials.size(); ++i) {
        const GlbMaterial& source = model.materials[i];
        const std::string name = source.name.empty() ? "material_" + std::to_string(i) : source.name;
        const int number = MaterialNumber(name);
        numbers.push_back(number);
        Material* material = FindMaterial(number);
        if (!material) continue;
        const bool white =
            material->red == 1.0f && material->green == 1.0f && material->blue == 1.0f && material->alpha == 1.0f;
        if (white) {
            material->red = source.baseColour[0];
            material->green = source.baseColour[1];
            material->blue = source.baseColour[2];
            material->alpha = source.baseColour[3];
        }
        if (source.image >= 0 && !MaterialHasPicture(number)) {
            Picture picture;
            if (DecodePicture(model.images[static_cast<size_t>(source.image)], picture))
                SetMaterialPicture(number, std::move(picture));
            else
                ReportOnce("mesh picture not readable in material " + name);
        }
    }
    return numbers;
}

// A skin with more joints than the shader holds is drawn rigidly instead.
bool Drawable(const GlbSkin& skin) {
    return skin.joints.size() <= kMaxJoints;
}

void AddSkins(const GlbModel& model, ObjectSlot& object) {
    size_t first = 0;
    for (const GlbSkin& skin : model.skins) {
        object.skins.push_back({skin.joints, skin.inverseBind, first});
        first += skin.joints.size();
        if (!Drawable(skin)) ReportOnce("a skin has more than 64 joints; drawn without skinning");
    }
    std::vector<GlbMatrix> rest;
    for (const GlbNode& node : model.nodes) rest.push_back(node.world);
    SetJointRows(object, rest);
}

// Morph offsets are directions: they turn with the node's transform (rigid
// parts) or stay in bind space (skinned parts), then change axes.
std::vector<float> StoredOffsets(const std::vector<float>& offsets, const GlbMatrix* turn) {
    std::vector<float> out(offsets.size());
    for (size_t v = 0; v + 2 < offsets.size(); v += 3) {
        Vec3 d{offsets[v], offsets[v + 1], offsets[v + 2]};
        if (turn) d = Transform(*turn, d.x, d.y, d.z, 0.0f);
        const Vec3 e = FromGltf(d.x, d.y, d.z);
        out[v] = e.x, out[v + 1] = e.y, out[v + 2] = e.z;
    }
    return out;
}

void AddMorphs(const GlbNode& node, int nodeNumber, const GlbPrimitive& primitive, uint32_t firstVertex,
               const GlbMatrix* turn, ObjectSlot& object) {
    if (primitive.targets.empty() || primitive.targets.size() != node.morphWeights.size()) return;
    MorphSet set;
    set.node = nodeNumber;
    set.firstVertex = firstVertex;
    set.vertexCount = static_cast<uint32_t>(primitive.positions.size() / 3);
    for (const GlbMorphTarget& target : primitive.targets) {
        set.positionOffsets.push_back(StoredOffsets(target.positions, turn));
        set.normalOffsets.push_back(StoredOffsets(target.normals, turn));
    }
    set.restWeights = node.morphWeights;
    set.weights = node.morphWeights;
    set.verticesStale = true;
    object.morphs.push_back(std::move(set));
}

ObjectSlot Build(const GlbModel& model) {
    ObjectSlot object;
    const std::vector<int> materials = RegisterMaterials(model);
    AddSkins(model, object);
    std::vector<MeshPart> partOfVertex;  // for the rest-pose positions of skinned vertices
    for (size_t n = 0; n < model.nodes.size(); ++n) {
        const GlbNode& node = model.nodes[n];
        object.nodes.push_back({node.name, true});
        for (int p : node.primitives) {
            const GlbPrimitive& primitive = model.primitives[static_cast<size_t>(p)];
            const uint32_t base = static_cast<uint32_t>(object.vertices.size());
            const size_t count = primitive.positions.size() / 3;
            // A skinned primitive stays in bind space: its joints place it, not its node.
            const bool skinned =
                node.skin >= 0 && !primitive.joints.empty() && Drawable(model.skins[static_cast<size_t>(node.skin)]);
            const GlbMatrix* turn = skinned ? nullptr : &node.world;
            for (size_t v = 0; v < count; ++v) {
                const float* p3 = &primitive.positions[v * 3];
                const float* n3 = &primitive.normals[v * 3];
                const Vec3 at = turn ? Transform(*turn, p3[0], p3[1], p3[2], 1.0f) : Vec3{p3[0], p3[1], p3[2]};
                const Vec3 position = FromGltf(at.x, at.y, at.z);
                const Vec3 turned =
                    Unit(turn ? Transform(*turn, n3[0], n3[1], n3[2], 0.0f) : Vec3{n3[0], n3[1], n3[2]});
                const Vec3 normal = FromGltf(turned.x, turned.y, turned.z);
                const float u = primitive.uvs.empty() ? 0.0f : primitive.uvs[v * 2];
                const float tv = primitive.uvs.empty() ? 0.0f : primitive.uvs[v * 2 + 1];
                object.vertices.push_back({position.x, position.y, position.z, normal.x, normal.y, normal.z, u, tv});
            }
            if (skinned) {
                object.skinning.resize(base);  // rigid vertices before the first skinned one
                for (size_t v = 0; v < count; ++v) {
                    VertexSkin skin;
                    for (size_t k = 0; k < 4; ++k) {
                        skin.joints[k] = primitive.joints[v * 4 + k];
                        skin.weights[k] = primitive.weights[v * 4 + k];
                    }
                    object.skinning.push_back(skin);
                }
            }
            AddMorphs(node, static_cast<int>(n), primitive, base, turn, object);
            const int material = primitive.material >= 0 ? materials[static_cast<size_t>(primitive.material)] : 0;
            MeshPart part;
            part.node = static_cast<int>(n);
            part.material = material;
            part.firstIndex = static_cast<uint32_t>(object.indices.size());
            part.indexCount = static_cast<uint32_t>(primitive.indices.size());
            part.skin = skinned ? node.skin : -1;
            for (uint32_t index : primitive.indices) object.indices.push_back(base + index);
            partOfVertex.resize(object.vertices.size(), part);
            if (part.indexCount > 0) object.parts.push_back(part);
        }
    }
    if (!object.skinning.empty()) object.skinning.resize(object.vertices.size());
    if (!object.morphs.empty()) {
        object.restVertices = object.vertices;
        ApplyMorphWeights(object);  // rest weights other than 0 shape the stored mesh
    }
    for (const GlbNode& node : model.nodes) {
        object.rig.push_back({node.parent, node.givenAsMatrix, node.translation, node.rotation, node.scale, node.local,
                              InverseAffine(node.world)});
    }
    object.turns.resize(model.nodes.size());
    // A mesh file may carry its own animation; QX_LoadAnimation replaces it.
    object.channels = model.channels;

    // The queries and the box see the rest pose: skinned vertices where their
    // joints put them at rest, the rest as stored.
    std::vector<Vec3> rest(object.vertices.size());
    for (uint32_t v = 0; v < rest.size(); ++v) {
        const MeshVertex& mv = object.vertices[v];
        rest[v] = partOfVertex[v].skin >= 0 ? PosedVertex(object, partOfVertex[v], v) : Vec3{mv.x, mv.y, mv.z};
    }
    object.boxMin = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                     std::numeric_limits<float>::max()};
    object.boxMax = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
                     std::numeric_limits<float>::lowest()};
    for (const Vec3& p : rest) {
        object.boxMin = {std::min(object.boxMin.x, p.x), std::min(object.boxMin.y, p.y),
                         std::min(object.boxMin.z, p.z)};
        object.boxMax = {std::max(object.boxMax.x, p.x), std::max(object.boxMax.y, p.y),
                         std::max(object.boxMax.z, p.z)};
    }
    if (rest.empty()) object.boxMin = object.boxMax = Vec3{};
    for (MeshPart& part : object.parts) BoundPart(object, part);
    std::vector<CollisionTriangle> triangles;
    for (const MeshPart& part : object.parts)
        for (uint32_t t = part.firstIndex; t + 2 < part.firstIndex + part.indexCount; t += 3)
            triangles.push_back(
                {rest[object.indices[t]], rest[object.indices[t + 1]], rest[object.indices[t + 2]], part.material});
    object.collision = CollisionMesh(std::move(triangles));
    return object;
}

}  // namespace
}  // namespace kelvo::qx

using namespace kelvo::qx;

extern "C" {

QX_EXPORT int QX_LoadObject(int slot, const char* file) {
    if (slot < 0 || slot >= kObjectSlotLimit) return 0;
    const std::optional<std::string> bytes = ReadContent(file);
    if (!bytes) return 0;
    std::string error;
    const std::optional<GlbModel> model = ReadGlb(*bytes, error);
    if (!model) {
        ReportOnce(std::string("mesh not loaded (") + error + "): " + file);
        return 0;
    }
    return StoreObject(slot, Build(*model)) ? 1 : 0;
}

QX_EXPORT int QX_GetObjectBox(int slot, float* x1, float* y1, float* z1, float* x2, float* y2, float* z2) {
    const ObjectSlot* object = FindObject(slot);
    if (!object) return 0;
    if (x1) *x1 = object->boxMin.x;
    if (y1) *y1 = object->boxMin.y;
    if (z1) *z1 = object->boxMin.z;
    if (x2) *x2 = object->boxMax.x;
    if (y2) *y2 = object->boxMax.y;
    if (z2) *z2 = object->boxMax.z;
    return 1;
}

QX_EXPORT int QX_GetNodeNum(int slot, const char* name) {
    const ObjectSlot* object = FindObject(slot);
    if (!object || !name) return -1;
    for (size_t i = 0; i < object->nodes.size(); ++i)
        if (object->nodes[i].name == name) return static_cast<int>(i);
    return -1;
}

QX_EXPORT int QX_GetNodeCount(int slot) {
    const ObjectSlot* object = FindObject(slot);
    return object ? static_cast<int>(object->nodes.size()) : 0;
}

QX_EXPORT void QX_EnableSub(int slot, int node, int on) {
    ObjectSlot* object = FindObjectToChange(slot);
    if (!object || node < 0 || static_cast<size_t>(node) >= object->nodes.size()) return;
    object->nodes[static_cast<size_t>(node)].shown = on != 0;
}

}  // extern "C"
