// QX_LoadObject and the calls that read what it loaded: object box and nodes.
// A mesh file is read whole through the file callback, checked, converted to
// engine axes with every node's transform applied (objects are drawn as one
// rigid mesh whose nodes can be hidden), and only then replaces the slot.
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

ObjectSlot Build(const GlbModel& model) {
    ObjectSlot object;
    const std::vector<int> materials = RegisterMaterials(model);
    std::vector<CollisionTriangle> triangles;
    object.boxMin = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                     std::numeric_limits<float>::max()};
    object.boxMax = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest(),
                     std::numeric_limits<float>::lowest()};
    for (size_t n = 0; n < model.nodes.size(); ++n) {
        const GlbNode& node = model.nodes[n];
        object.nodes.push_back({node.name, true});
        for (int p : node.primitives) {
            const GlbPrimitive& primitive = model.primitives[static_cast<size_t>(p)];
            const uint32_t base = static_cast<uint32_t>(object.vertices.size());
            const size_t count = primitive.positions.size() / 3;
            for (size_t v = 0; v < count; ++v) {
                const float* p3 = &primitive.positions[v * 3];
                const Vec3 at = Transform(node.world, p3[0], p3[1], p3[2], 1.0f);
                const Vec3 position = FromGltf(at.x, at.y, at.z);
                Vec3 normal{0.0f, -1.0f, 0.0f};
                if (!primitive.normals.empty()) {
                    const float* n3 = &primitive.normals[v * 3];
                    const Vec3 turned = Unit(Transform(node.world, n3[0], n3[1], n3[2], 0.0f));
                    normal = FromGltf(turned.x, turned.y, turned.z);
                }
                const float u = primitive.uvs.empty() ? 0.0f : primitive.uvs[v * 2];
                const float tv = primitive.uvs.empty() ? 0.0f : primitive.uvs[v * 2 + 1];
                object.vertices.push_back({position.x, position.y, position.z, normal.x, normal.y, normal.z, u, tv});
                object.boxMin = {std::min(object.boxMin.x, position.x), std::min(object.boxMin.y, position.y),
                                 std::min(object.boxMin.z, position.z)};
                object.boxMax = {std::max(object.boxMax.x, position.x), std::max(object.boxMax.y, position.y),
                                 std::max(object.boxMax.z, position.z)};
            }
            const int material = primitive.material >= 0 ? materials[static_cast<size_t>(primitive.material)] : 0;
            MeshPart part{static_cast<int>(n), material, static_cast<uint32_t>(object.indices.size()),
                          static_cast<uint32_t>(primitive.indices.size())};
            for (uint32_t index : primitive.indices) object.indices.push_back(base + index);
            for (size_t t = 0; t + 2 < primitive.indices.size(); t += 3) {
                auto corner = [&](size_t k) {
                    const MeshVertex& mv = object.vertices[base + primitive.indices[t + k]];
                    return Vec3{mv.x, mv.y, mv.z};
                };
                triangles.push_back({corner(0), corner(1), corner(2), material});
            }
            if (part.indexCount > 0) object.parts.push_back(part);
        }
    }
    if (object.vertices.empty()) object.boxMin = object.boxMax = Vec3{};
    for (const GlbNode& node : model.nodes) {
        object.rig.push_back({node.parent, node.givenAsMatrix, node.translation, node.rotation, node.scale, node.local,
                              InverseAffine(node.world)});
    }
    object.turns.resize(model.nodes.size());
    // A mesh file may carry its own animation; QX_LoadAnimation replaces it.
    object.channels = model.channels;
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
