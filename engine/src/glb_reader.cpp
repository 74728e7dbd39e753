/*
 * Turns the bytes of a binary glTF file into a GlbModel, or into nothing plus a reason in the
 * caller's error string. ReadGlb checks the header, finds the JSON and binary chunks, parses the
 * JSON and gives both to a Reader. The Reader goes through images, materials, skins, nodes and
 * animations in that order, since later parts are checked against earlier ones; meshes are read
 * through the nodes that use them. Numbers reach the model through accessors, which are windows on
 * buffer views, which are windows on the binary chunk. The first failure ends the whole read, so
 * no half-filled model is returned.
 */
#include "glb_reader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "json_value.h"

namespace kelvo::qx {
namespace {

constexpr uint32_t kMagic = 0x46546C67;      // "glTF"
constexpr uint32_t kJsonChunk = 0x4E4F534A;  // "JSON"
constexpr uint32_t kBinChunk = 0x004E4942;   // "BIN\0"
constexpr int kTriangles = 4;

// The caller must make sure that four bytes exist at this offset. The copy through memcpy avoids
// reading a word from an address that may not be aligned.
uint32_t Word(std::string_view bytes, size_t at) {
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;  // .glb is little-endian, like every machine the engine runs on
}

GlbMatrix Identity() {
    return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

}  // namespace

// Matrices are stored column by column, so element (row, column) is at column * 4 + row. The
// result applies b first and then a, which is why a parent's matrix goes on the left. Because out
// is a separate local, a caller may assign the result to one of its own arguments.
GlbMatrix MultiplyMatrices(const GlbMatrix& a, const GlbMatrix& b) {
    GlbMatrix out{};
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += a[k * 4 + row] * b[column * 4 + k];
            out[column * 4 + row] = sum;
        }
    return out;
}

// Builds translation * rotation * scale from a quaternion in x, y, z, w order. The quaternion is
// taken to have length 1 and is not normalised here. A quarter turn about y, (0, 0.7071, 0,
// 0.7071), gives a first column of (0, 0, -1), so the x axis turns to -z.
GlbMatrix ComposeTransform(const std::array<float, 3>& t, const std::array<float, 4>& q,
                           const std::array<float, 3>& s) {
    const float x = q[0], y = q[1], z = q[2], w = q[3];
    const GlbMatrix rotation = {1 - 2 * (y * y + z * z),
                                2 * (x * y + z * w),
                                2 * (x * z - y * w),
                                0,
                                2 * (x * y - z * w),
                                1 - 2 * (x * x + z * z),
                                2 * (y * z + x * w),
                                0,
                                2 * (x * z + y * w),
                                2 * (y * z - x * w),
                                1 - 2 * (x * x + y * y),
                                0,
                                0,
                                0,
                                0,
                                1};
    GlbMatrix out = Identity();
    // Each rotation column is multiplied by the scale of its own axis, so scaling happens along
    // the node's axes before it is turned. The translation then fills elements 12 to 14, the top
    // of the fourth column.
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row) out[column * 4 + row] = rotation[column * 4 + row] * s[column];
    out[12] = t[0];
    out[13] = t[1];
    out[14] = t[2];
    return out;
}

namespace {

// Reads up to n numbers of the member key into out; false when it is there but malformed.
template <size_t N>
bool Numbers(const JsonValue& object, std::string_view key, std::array<float, N>& out) {
    // An absent member counts as success and leaves out untouched, so whatever default the caller
    // put there stands. A member that is present must be a list of exactly N numbers; a shorter or
    // longer one is refused. On a failure part of the way through, the earlier elements have
    // already been overwritten.
    const JsonValue* member = object.Find(key);
    if (!member) return true;
    if (!member->IsArray() || member->items.size() != N) return false;
    for (size_t i = 0; i < N; ++i) {
        if (!member->items[i].IsNumber()) return false;
        out[i] = static_cast<float>(member->items[i].number);
    }
    return true;
}

// A node's own transform: its matrix, or translation * rotation * scale.
bool LocalTransform(const JsonValue& node, GlbNode& out) {
    // A matrix takes precedence: when there is one, translation, rotation and scale are not looked
    // at and keep their defaults. The flag records which of the two forms the node used.
    if (node.Find("matrix")) {
        out.givenAsMatrix = true;
        return Numbers(node, "matrix", out.local);
    }
    if (!Numbers(node, "translation", out.translation) || !Numbers(node, "rotation", out.rotation) ||
        !Numbers(node, "scale", out.scale))
        return false;
    out.local = ComposeTransform(out.translation, out.rotation, out.scale);
    return true;
}

// Walks the parsed JSON once and fills a model. It holds references to the document and the error
// string and a view of the binary chunk, so all three must outlive it; ReadGlb keeps them alive
// for the length of the call. The reading methods return false on failure, having set the reason
// through Fail.
class Reader {
public:
    Reader(const JsonValue& json, std::string_view bin, std::string& error) : json_(json), bin_(bin), error_(error) {}

    std::optional<GlbModel> Read() {
        GlbModel model;
        // The order matters. Materials check their image numbers against model.images, primitives
        // check theirs against model.materials and model.skins, and animation channels need the
        // nodes with their morph weights already in place.
        if (!ReadImages(model) || !ReadMaterials(model) || !ReadSkins(model) || !ReadNodes(model) ||
            !ReadAnimations(model))
            return std::nullopt;
        return model;
    }

private:
    // Returns false so that a caller can set the reason and leave in one statement. A later call
    // replaces the earlier reason, so callers that add a fallback text look at error_ first.
    bool Fail(const std::string& why) {
        error_ = why;
        return false;
    }

    // Looks up one element of a top-level list. A missing list, an index out of range (including
    // the -1 that callers use for an absent number) and an element that is not an object all give
    // null, so one test at the call covers them.
    const JsonValue* Entry(std::string_view list, int index) const {
        const JsonValue* items = json_.Find(list);
        if (!items || !items->IsArray() || index < 0 || static_cast<size_t>(index) >= items->items.size())
            return nullptr;
        const JsonValue& entry = items->items[static_cast<size_t>(index)];
        return entry.IsObject() ? &entry : nullptr;
    }

    // A missing list counts as empty, which makes every top-level section optional: the loops over
    // it just do not run.
    size_t Count(std::string_view list) const {
        const JsonValue* items = json_.Find(list);
        return items && items->IsArray() ? items->items.size() : 0;
    }

    // The bytes of a buffer view inside the binary chunk, with its stride (0: packed).
    bool View(int index, std::string_view& bytes, size_t& stride) {
        const JsonValue* view = Entry("bufferViews", index);
        if (!view) return Fail("missing buffer view");
        if (view->IntOr("buffer", 0) != 0) return Fail("only the binary chunk may hold data");
        // A missing length becomes -1 and is refused by the range test. The test is written as a
        // negated condition so that a NaN, for which every comparison is false, is refused too.
        // Working in doubles keeps the sum of offset and length from wrapping round.
        const double offset = view->NumberOr("byteOffset", 0), length = view->NumberOr("byteLength", -1);
        if (!(offset >= 0 && length >= 0 && offset + length <= static_cast<double>(bin_.size())))
            return Fail("buffer view outside the binary chunk");
        bytes = bin_.substr(static_cast<size_t>(offset), static_cast<size_t>(length));
        const double byteStride = view->NumberOr("byteStride", 0);
        // 252 is the largest stride that glTF allows. Zero, also the value when the member is
        // absent, is passed on for the caller to replace with its own element size.
        if (!(byteStride >= 0 && byteStride <= 252)) return Fail("bad byte stride");
        stride = static_cast<size_t>(byteStride);
        return true;
    }

    // Reads an accessor as floats, components per element; whole-number types
    // are normalised when the accessor says so (texture coordinates may be).
    bool Accessor(int index, int components, std::vector<float>& out) {
        const JsonValue* accessor = Entry("accessors", index);
        if (!accessor) return Fail("missing accessor");
        const std::string type = accessor->TextOr("type");
        const int typeComponents = type == "SCALAR" ? 1
                                   : type == "VEC2" ? 2
                                   : type == "VEC3" ? 3
                                   : type == "VEC4" ? 4
                                   : type == "MAT4" ? 16
                                                    : 0;
        // An unknown type name has 0 components and so matches no request. Callers state the shape
        // they need, and a file that stores another one is refused rather than converted.
        if (typeComponents != components) return Fail("accessor of the wrong type");
        const int componentType = accessor->IntOr("componentType", 0);
        const size_t componentSize = componentType == 5126 || componentType == 5125   ? 4
                                     : componentType == 5123 || componentType == 5122 ? 2
                                     : componentType == 5121 || componentType == 5120 ? 1
                                                                                      : 0;
        if (componentSize == 0) return Fail("unknown component type");
        const double count = accessor->NumberOr("count", -1), offset = accessor->NumberOr("byteOffset", 0);
        // A count of zero or a missing count is refused, so a successful read yields at least one
        // element. ReadChannel relies on this when it divides by the number of keys.
        if (!(count >= 1 && offset >= 0)) return Fail("bad accessor count or offset");
        std::string_view bytes;
        size_t stride = 0;
        if (!View(accessor->IntOr("bufferView", -1), bytes, stride)) return false;
        // The range test below counts a full stride for all elements but the last, which needs
        // only its own bytes. Three VEC3 floats at a stride of 32 take 2 * 32 + 12 = 76 bytes, not
        // 96, so interleaved data may end right after its last element.
        const size_t elementSize = componentSize * static_cast<size_t>(components);
        if (stride == 0) stride = elementSize;
        if (stride < elementSize) return Fail("byte stride below the element size");
        // Checked in doubles first, so a huge count cannot overflow the size arithmetic.
        if (offset + (count - 1) * static_cast<double>(stride) + static_cast<double>(elementSize) >
            static_cast<double>(bytes.size()))
            return Fail("accessor outside its buffer view");
        // The flag affects only the 8-bit and 16-bit types; floats and 32-bit whole numbers are
        // taken as they stand.
        const bool normalised = accessor->Find("normalized") && accessor->Find("normalized")->boolean;
        const size_t n = static_cast<size_t>(count);
        out.resize(n * static_cast<size_t>(components));
        for (size_t i = 0; i < n; ++i) {
            const char* element = bytes.data() + static_cast<size_t>(offset) + i * stride;
            for (int c = 0; c < components; ++c) {
                // Offsets and strides come from the file and need not suit the type's alignment,
                // so each case copies the bytes out instead of casting the pointer.
                const char* at = element + static_cast<size_t>(c) * componentSize;
                float value = 0.0f;
                switch (componentType) {
                    case 5126:
                        std::memcpy(&value, at, 4);
                        break;
                    case 5125: {
                        uint32_t v;
                        std::memcpy(&v, at, 4);
                        value = static_cast<float>(v);
                        break;
                    }
                    case 5123: {
                        uint16_t v;
                        std::memcpy(&v, at, 2);
                        value = normalised ? v / 65535.0f : v;
                        break;
                    }
                    case 5122: {
                        int16_t v;
                        std::memcpy(&v, at, 2);
                        // The signed range has one more negative value than positive: -32768 /
                        // 32767 is slightly below -1, so it is clamped to -1. The signed byte case
                        // does the same for -128.
                        value = normalised ? std::max(v / 32767.0f, -1.0f) : v;
                        break;
                    }
                    case 5121: {
                        uint8_t v;
                        std::memcpy(&v, at, 1);
                        value = normalised ? v / 255.0f : v;
                        break;
                    }
                    default: {
                        int8_t v;
                        std::memcpy(&v, at, 1);
                        value = normalised ? std::max(v / 127.0f, -1.0f) : v;
                        break;
                    }
                }
                // Refusing NaN and infinity here means that positions, weights and key times can
                // be compared and summed later without testing them again.
                if (!std::isfinite(value)) return Fail("number in an accessor is not finite");
                out[i * static_cast<size_t>(components) + static_cast<size_t>(c)] = value;
            }
        }
        return true;
    }

    // Reads a primitive's vertex numbers. The type is checked before anything is read, because
    // Accessor on its own would also accept signed numbers and floats. Whether each index names an
    // existing vertex is left to ReadPrimitive, which knows the vertex count.
    bool Indices(int index, std::vector<uint32_t>& out) {
        const JsonValue* accessor = Entry("accessors", index);
        if (!accessor) return Fail("missing index accessor");
        const int componentType = accessor->IntOr("componentType", 0);
        if (componentType != 5121 && componentType != 5123 && componentType != 5125)
            return Fail("indices must be unsigned whole numbers");
        std::vector<float> values;
        // Indices above 2^24 would lose precision as floats; read 32-bit indices exactly.
        if (componentType == 5125) {
            const double count = accessor->NumberOr("count", -1), offset = accessor->NumberOr("byteOffset", 0);
            std::string_view bytes;
            size_t stride = 0;
            // This branch goes round Accessor, so it repeats the checks on count, type, stride and
            // range that Accessor would have made.
            if (!(count >= 1 && offset >= 0) || accessor->TextOr("type") != "SCALAR") return Fail("bad index accessor");
            if (!View(accessor->IntOr("bufferView", -1), bytes, stride)) return false;
            if (stride == 0) stride = 4;
            if (stride < 4 ||
                offset + (count - 1) * static_cast<double>(stride) + 4 > static_cast<double>(bytes.size()))
                return Fail("index accessor outside its buffer view");
            out.resize(static_cast<size_t>(count));
            for (size_t i = 0; i < out.size(); ++i)
                std::memcpy(&out[i], bytes.data() + static_cast<size_t>(offset) + i * stride, 4);
            return true;
        }
        // 8-bit and 16-bit indices go through floats without loss, since 65535 is far below 2^24.
        if (!Accessor(index, 1, values)) return false;
        out.assign(values.begin(), values.end());
        return true;
    }

    bool ReadImages(GlbModel& model) {
        for (size_t i = 0; i < Count("images"); ++i) {
            const JsonValue* image = Entry("images", static_cast<int>(i));
            std::string bytes;
            std::string_view view;
            size_t stride = 0;
            // Images referenced by file or data URI are not read: a .glb carries its pictures inside.
            if (image && image->Find("bufferView")) {
                if (!View(image->IntOr("bufferView", -1), view, stride)) return false;
                bytes.assign(view);
            }
            // An entry is added even when no bytes were found, so that model.images keeps the
            // numbering of the file and material references still point at the right picture.
            model.images.push_back(std::move(bytes));
        }
        return true;
    }

    bool ReadMaterials(GlbModel& model) {
        for (size_t i = 0; i < Count("materials"); ++i) {
            const JsonValue* entry = Entry("materials", static_cast<int>(i));
            GlbMaterial material;
            // An entry that is not an object still yields a default material, which keeps the
            // numbers used by primitives in step with the file.
            if (entry) {
                material.name = entry->TextOr("name");
                if (const JsonValue* pbr = entry->Find("pbrMetallicRoughness")) {
                    if (!Numbers(*pbr, "baseColorFactor", material.baseColour)) return Fail("bad base colour");
                    if (const JsonValue* texture = pbr->Find("baseColorTexture")) {
                        // The picture is reached in two steps: the material names a texture, and
                        // the texture's source names the image. A break anywhere in that chain is
                        // not an error; the material just keeps its default image value.
                        const JsonValue* textureEntry = Entry("textures", texture->IntOr("index", -1));
                        const int image = textureEntry ? textureEntry->IntOr("source", -1) : -1;
                        if (image >= 0 && static_cast<size_t>(image) < model.images.size()) material.image = image;
                    }
                }
            }
            model.materials.push_back(std::move(material));
        }
        return true;
    }

    // Reads one primitive, appends it to the model and records its number in the node. It runs
    // once for every node that uses the mesh, so two nodes sharing a mesh get separate copies,
    // each with its joints checked against that node's own skin. A missing mode means triangles;
    // other modes are skipped without failing the file.
    bool ReadPrimitive(const JsonValue& entry, GlbModel& model, GlbNode& node) {
        if (entry.IntOr("mode", kTriangles) != kTriangles) return true;  // points and lines have no surface
        const JsonValue* attributes = entry.Find("attributes");
        if (!attributes || !attributes->Find("POSITION")) return Fail("primitive without positions");
        GlbPrimitive primitive;
        if (!Accessor(attributes->IntOr("POSITION", -1), 3, primitive.positions)) return false;
        const size_t vertices = primitive.positions.size() / 3;
        if (attributes->Find("NORMAL")) {
            if (!Accessor(attributes->IntOr("NORMAL", -1), 3, primitive.normals)) return false;
            if (primitive.normals.size() != primitive.positions.size()) return Fail("normal count differs");
        }
        if (attributes->Find("TEXCOORD_0")) {
            if (!Accessor(attributes->IntOr("TEXCOORD_0", -1), 2, primitive.uvs)) return false;
            if (primitive.uvs.size() != vertices * 2) return Fail("texture coordinate count differs");
        }
        if (entry.Find("indices")) {
            if (!Indices(entry.IntOr("indices", -1), primitive.indices)) return false;
            // ComputeNormals and later steps use these numbers to index the vertex arrays
            // directly, so every one must be below the vertex count before they run.
            for (uint32_t index : primitive.indices)
                if (index >= vertices) return Fail("index beyond the vertices");
        } else {
            // Without indices the vertices are used in order, three to a triangle. Writing out 0,
            // 1, 2 and so on gives both kinds of primitive the same indexed form.
            primitive.indices.resize(vertices);
            for (size_t i = 0; i < vertices; ++i) primitive.indices[i] = static_cast<uint32_t>(i);
        }
        // Whole-number division drops the remainder: 8 indices become 8 / 3 * 3 = 6, which is two
        // triangles.
        primitive.indices.resize(primitive.indices.size() / 3 * 3);  // a trailing partial triangle is no surface
        if (primitive.normals.empty()) primitive.normals = ComputeNormals(primitive.positions, primitive.indices);
        // ReadNodes has already checked the skin number against model.skins. A primitive that
        // lacks either joints or weights is kept as an unskinned one, even on a node with a skin.
        if (node.skin >= 0 && attributes->Find("JOINTS_0") && attributes->Find("WEIGHTS_0") &&
            !ReadSkinning(*attributes, model.skins[static_cast<size_t>(node.skin)], primitive))
            return false;
        if (!ReadTargets(entry, primitive)) return false;
        const int material = entry.IntOr("material", -1);
        // A material number out of range is turned into -1, meaning none, instead of failing the
        // file.
        primitive.material = material >= 0 && static_cast<size_t>(material) < model.materials.size() ? material : -1;
        // The number is taken before the push, when the current size is the index that the new
        // primitive is about to get.
        node.primitives.push_back(static_cast<int>(model.primitives.size()));
        model.primitives.push_back(std::move(primitive));
        return true;
    }

    // Joints must name joints of the node's skin; weights are made to sum to 1
    // (a vertex with no weight at all follows the skin's first joint).
    bool ReadSkinning(const JsonValue& attributes, const GlbSkin& skin, GlbPrimitive& primitive) {
        std::vector<float> joints;
        const JsonValue* accessor = Entry("accessors", attributes.IntOr("JOINTS_0", -1));
        const int componentType = accessor ? accessor->IntOr("componentType", 0) : 0;
        if (componentType != 5121 && componentType != 5123) return Fail("joints must be unsigned bytes or shorts");
        if (!Accessor(attributes.IntOr("JOINTS_0", -1), 4, joints) ||
            !Accessor(attributes.IntOr("WEIGHTS_0", -1), 4, primitive.weights))
            return false;
        // There are four joints and four weights for each vertex: 300 position floats are 100
        // vertices, so 400 entries are expected in both lists.
        if (joints.size() != primitive.positions.size() / 3 * 4 || primitive.weights.size() != joints.size())
            return Fail("joint or weight count differs");
        primitive.joints.resize(joints.size());
        for (size_t i = 0; i < joints.size(); ++i) {
            // Joint values are positions in the skin's own joint list, not node numbers, so the
            // limit is the length of that list.
            if (!(joints[i] >= 0.0f && joints[i] < static_cast<float>(skin.joints.size())))
                return Fail("joint beyond the skin's joints");
            primitive.joints[i] = static_cast<uint16_t>(joints[i]);
        }
        for (size_t v = 0; v < joints.size(); v += 4) {
            float* w = &primitive.weights[v];
            float sum = 0.0f;
            // Negative weights are raised to 0 and stored before they are added. Weights of (2, 1,
            // 1, -1) become (2, 1, 1, 0) with a sum of 4, and then (0.5, 0.25, 0.25, 0).
            for (int k = 0; k < 4; ++k) sum += w[k] = std::max(w[k], 0.0f);
            if (sum > 0.0f)
                for (int k = 0; k < 4; ++k) w[k] /= sum;
            else
                w[0] = 1.0f, primitive.joints[v] = 0;
        }
        return true;
    }

    // Reads the position and normal lists of each morph target. Either may be absent and then
    // stays empty, but the target is still added, because weights refer to targets by their place
    // in the list. A list that is present must match the primitive's vertices one for one.
    bool ReadTargets(const JsonValue& entry, GlbPrimitive& primitive) {
        const JsonValue* targets = entry.Find("targets");
        if (!targets) return true;
        if (!targets->IsArray()) return Fail("morph targets are not a list");
        for (const JsonValue& target : targets->items) {
            if (!target.IsObject()) return Fail("a morph target is not an object");
            GlbMorphTarget out;
            if (target.Find("POSITION") && !Accessor(target.IntOr("POSITION", -1), 3, out.positions)) return false;
            if (target.Find("NORMAL") && !Accessor(target.IntOr("NORMAL", -1), 3, out.normals)) return false;
            const size_t size = primitive.positions.size();
            if ((!out.positions.empty() && out.positions.size() != size) ||
                (!out.normals.empty() && out.normals.size() != size))
                return Fail("morph target count differs");
            primitive.targets.push_back(std::move(out));
        }
        return true;
    }

    bool ReadSkins(GlbModel& model) {
        // The nodes themselves are read after the skins, so joints are checked against the number
        // of nodes in the JSON and not against model.nodes.
        const size_t nodes = Count("nodes");
        for (size_t i = 0; i < Count("skins"); ++i) {
            const JsonValue* entry = Entry("skins", static_cast<int>(i));
            const JsonValue* joints = entry ? entry->Find("joints") : nullptr;
            if (!joints || !joints->IsArray() || joints->items.empty()) return Fail("skin without joints");
            GlbSkin skin;
            for (const JsonValue& joint : joints->items) {
                const double j = joint.IsNumber() ? joint.number : -1;
                if (!(j >= 0 && j < static_cast<double>(nodes))) return Fail("skin joint out of range");
                skin.joints.push_back(static_cast<int>(j));
            }
            // Identity stands in when the file gives no inverse bind matrices. When it does, there
            // must be one per joint, in joint order: joint 2 takes floats 32 to 47.
            skin.inverseBind.assign(skin.joints.size(), Identity());
            if (entry->Find("inverseBindMatrices")) {
                std::vector<float> matrices;
                if (!Accessor(entry->IntOr("inverseBindMatrices", -1), 16, matrices)) return false;
                if (matrices.size() != skin.joints.size() * 16) return Fail("inverse bind matrices differ in count");
                for (size_t j = 0; j < skin.joints.size(); ++j)
                    std::copy(matrices.begin() + static_cast<std::ptrdiff_t>(j * 16),
                              matrices.begin() + static_cast<std::ptrdiff_t>(j * 16 + 16), skin.inverseBind[j].begin());
            }
            model.skins.push_back(std::move(skin));
        }
        return true;
    }

    bool ReadNodes(GlbModel& model) {
        const size_t count = Count("nodes");
        // All nodes are created before the first is read, since a child list may name a node that
        // comes later. The vector does not grow after this, so references to its elements stay
        // valid throughout.
        model.nodes.resize(count);
        for (size_t i = 0; i < count; ++i) {
            const JsonValue* entry = Entry("nodes", static_cast<int>(i));
            if (!entry) return Fail("a node is not an object");
            model.nodes[i].name = entry->TextOr("name");
            if (!LocalTransform(*entry, model.nodes[i])) return Fail("bad node transform");
            if (const JsonValue* children = entry->Find("children"); children && children->IsArray()) {
                for (const JsonValue& child : children->items) {
                    const double c = child.IsNumber() ? child.number : -1;
                    if (!(c >= 0 && c < static_cast<double>(count))) return Fail("child node out of range");
                    GlbNode& childNode = model.nodes[static_cast<size_t>(c)];
                    // A parent that is already set means that another list, or the same list a
                    // second time, has claimed this child. Refusing that and self-parenting leaves
                    // longer cycles as the only bad shape, which the next loop catches.
                    if (childNode.parent >= 0 || static_cast<size_t>(c) == i) return Fail("a node has two parents");
                    childNode.parent = static_cast<int>(i);
                }
            }
        }
        for (size_t i = 0; i < count; ++i) {
            // Walk up to the root; more steps than nodes means a cycle.
            GlbMatrix world = model.nodes[i].local;
            size_t steps = 0;
            // Each step puts the parent's local matrix on the left, so the node's own transform
            // applies first and the root's last. With two nodes that are each other's parent, the
            // third step exceeds the count of 2 and ends the walk.
            for (int up = model.nodes[i].parent; up >= 0; up = model.nodes[static_cast<size_t>(up)].parent) {
                if (++steps > count) return Fail("node cycle");
                world = MultiplyMatrices(model.nodes[static_cast<size_t>(up)].local, world);
            }
            model.nodes[i].world = world;
            const JsonValue* entry = Entry("nodes", static_cast<int>(i));
            // The first loop has refused any node that is not an object, so entry is not null
            // here. Nodes without a mesh, such as joints and plain groups, are finished once they
            // have their world matrix.
            if (!entry->Find("mesh")) continue;
            const JsonValue* mesh = Entry("meshes", entry->IntOr("mesh", -1));
            const JsonValue* primitives = mesh ? mesh->Find("primitives") : nullptr;
            if (!primitives || !primitives->IsArray()) return Fail("node names a missing mesh");
            GlbNode& node = model.nodes[i];
            if (entry->Find("skin")) {
                // The skin must be set before the primitives are read, because ReadPrimitive uses
                // it to decide on skinning and to pick the joint list.
                node.skin = entry->IntOr("skin", -1);
                if (node.skin < 0 || static_cast<size_t>(node.skin) >= model.skins.size())
                    return Fail("node names a missing skin");
            }
            for (const JsonValue& primitive : primitives->items)
                if (!primitive.IsObject() || !ReadPrimitive(primitive, model, node))
                    return Fail(error_.empty() ? "bad primitive" : error_);
            // This comes after the primitives because the number of morph targets is counted from
            // them.
            if (!MorphWeights(*entry, *mesh, model, node)) return false;
        }
        return true;
    }

    // Every primitive of a mesh has the same number of targets; the node's
    // weights, else the mesh's, give their rest values.
    bool MorphWeights(const JsonValue& entry, const JsonValue& mesh, GlbModel& model, GlbNode& node) {
        size_t targets = 0;
        for (size_t k = 0; k < node.primitives.size(); ++k) {
            const size_t count = model.primitives[static_cast<size_t>(node.primitives[k])].targets.size();
            if (k > 0 && count != targets) return Fail("primitives of a mesh differ in morph targets");
            targets = count;
        }
        if (targets == 0) return true;
        // Targets start at weight 0, which leaves the base shape unchanged when the file gives no
        // weights. Weights that are given must be exactly as many as the targets. With no targets
        // the list stays empty, and ReadChannel takes that as a count it does not know.
        node.morphWeights.assign(targets, 0.0f);
        const JsonValue* weights = entry.Find("weights") ? entry.Find("weights") : mesh.Find("weights");
        if (!weights) return true;
        if (!weights->IsArray() || weights->items.size() != targets) return Fail("morph weights differ in count");
        for (size_t k = 0; k < targets; ++k) {
            if (!weights->items[k].IsNumber() || !std::isfinite(weights->items[k].number))
                return Fail("bad morph weight");
            node.morphWeights[k] = static_cast<float>(weights->items[k].number);
        }
        return true;
    }

    // Reads one animated property of one node: key times from the sampler's input, values from its
    // output. A channel with an unknown path is dropped before its node or sampler is checked, so
    // an extension's channel does not fail the file.
    bool ReadChannel(const JsonValue& animation, const JsonValue& channel, GlbModel& model) {
        const JsonValue* target = channel.Find("target");
        if (!target) return Fail("animation channel without target");
        const std::string path = target->TextOr("path");
        GlbChannel out;
        int components = 3;
        if (path == "translation")
            out.path = GlbChannel::Path::Translation;
        else if (path == "scale")
            out.path = GlbChannel::Path::Scale;
        else if (path == "rotation")
            out.path = GlbChannel::Path::Rotation, components = 4;
        else if (path == "weights")
            out.path = GlbChannel::Path::Weights;
        else
            return true;  // extensions are not animated here
        out.node = target->IntOr("node", -1);
        if (out.node < 0 || static_cast<size_t>(out.node) >= model.nodes.size())
            return Fail("animated node out of range");
        if (out.path == GlbChannel::Path::Weights) components = 1;  // one number per target and key
        const JsonValue* samplers = animation.Find("samplers");
        const int index = channel.IntOr("sampler", -1);
        if (!samplers || !samplers->IsArray() || index < 0 || static_cast<size_t>(index) >= samplers->items.size())
            return Fail("animation sampler out of range");
        const JsonValue& sampler = samplers->items[static_cast<size_t>(index)];
        const std::string interpolation = sampler.TextOr("interpolation");
        out.step = interpolation == "STEP";
        std::vector<float> values;
        if (!Accessor(sampler.IntOr("input", -1), 1, out.times) ||
            !Accessor(sampler.IntOr("output", -1), components, values))
            return false;
        // A cubic spline key holds in-tangent, value, out-tangent: keep the values.
        const size_t stride = interpolation == "CUBICSPLINE" ? 3 : 1;
        if (out.path == GlbChannel::Path::Weights) {
            // The targets are counted by the node's mesh; an animation file
            // without the mesh tells the count by its numbers per key.
            const size_t targets = model.nodes[static_cast<size_t>(out.node)].morphWeights.size();
            // Two cubic spline keys with 12 numbers give 12 / (2 * 3) = 2 weights. The division
            // may leave a remainder, which the size comparison below catches: 3 plain keys with 10
            // numbers give 3 weights, and 3 * 3 is not 10.
            out.weightCount = targets ? targets : values.size() / (out.times.size() * stride);
            if (out.weightCount == 0) return Fail("morph weight channel without weights");
        }
        const size_t keys = out.times.size(), width = out.Width();
        if (values.size() != keys * width * stride) return Fail("animation keys and values differ in count");
        for (size_t k = 0; k < keys; ++k) {
            // Finds where the key's value starts, skipping the in-tangent of a cubic spline. With
            // a width of 4, key 2 starts at (2 * 3 + 1) * 4 = 28, so numbers 28 to 31 are kept.
            const size_t from = (k * stride + (stride == 3 ? 1 : 0)) * width;
            out.values.insert(out.values.end(), values.begin() + static_cast<std::ptrdiff_t>(from),
                              values.begin() + static_cast<std::ptrdiff_t>(from + width));
        }
        for (size_t k = 1; k < keys; ++k)
            if (out.times[k] < out.times[k - 1]) return Fail("animation key times go backwards");
        model.channels.push_back(std::move(out));
        return true;
    }

    // The channels of all animations are joined in file order into the single list model.channels.
    // An animation without a channel list is passed over, while one bad channel fails the whole
    // file.
    bool ReadAnimations(GlbModel& model) {
        for (size_t a = 0; a < Count("animations"); ++a) {
            const JsonValue* animation = Entry("animations", static_cast<int>(a));
            const JsonValue* channels = animation ? animation->Find("channels") : nullptr;
            if (!channels || !channels->IsArray()) continue;
            for (const JsonValue& channel : channels->items)
                if (!channel.IsObject() || !ReadChannel(*animation, channel, model))
                    return Fail(error_.empty() ? "bad animation channel" : error_);
        }
        return true;
    }

    const JsonValue& json_;
    std::string_view bin_;
    std::string& error_;
};

}  // namespace

// Gives each vertex the area-weighted average direction of the triangles that use it. Every index
// must be below the vertex count, as nothing is checked here. The corner order sets the side:
// (0,0,0), (1,0,0), (0,1,0) gives a normal of +z, and swapping the last two gives -z.
std::vector<float> ComputeNormals(const std::vector<float>& positions, const std::vector<uint32_t>& indices) {
    // The unnormalised cross product is twice the face's area, so summing it
    // weights each face by its area.
    std::vector<double> sums(positions.size(), 0.0);
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const float* a = &positions[static_cast<size_t>(indices[t]) * 3];
        const float* b = &positions[static_cast<size_t>(indices[t + 1]) * 3];
        const float* c = &positions[static_cast<size_t>(indices[t + 2]) * 3];
        // The floats are widened before the subtraction, so short edges far from the origin do not
        // lose further digits.
        const double ab[3] = {double(b[0]) - a[0], double(b[1]) - a[1], double(b[2]) - a[2]};
        const double ac[3] = {double(c[0]) - a[0], double(c[1]) - a[1], double(c[2]) - a[2]};
        const double n[3] = {ab[1] * ac[2] - ab[2] * ac[1], ab[2] * ac[0] - ab[0] * ac[2],
                             ab[0] * ac[1] - ab[1] * ac[0]};
        for (size_t k = 0; k < 3; ++k)
            for (size_t axis = 0; axis < 3; ++axis) sums[static_cast<size_t>(indices[t + k]) * 3 + axis] += n[axis];
    }
    std::vector<float> normals(positions.size());
    for (size_t v = 0; v + 2 < sums.size(); v += 3) {
        const double length = std::sqrt(sums[v] * sums[v] + sums[v + 1] * sums[v + 1] + sums[v + 2] * sums[v + 2]);
        // A vertex that no triangle uses, or whose triangles have no area or cancel out, has no
        // direction to normalise. It gets (0, 1, 0), so no division by zero reaches the result.
        const bool usable = length > 1e-20 && std::isfinite(length);
        for (size_t axis = 0; axis < 3; ++axis)
            normals[v + axis] = usable ? static_cast<float>(sums[v + axis] / length) : (axis == 1 ? 1.0f : 0.0f);
    }
    return normals;
}

bool LooksLikeGlb(std::string_view bytes) {
    // The size test comes first, so that the magic word is read only when it exists. Twelve bytes
    // is the full header, which also lets ReadGlb read the words at 4 and 8 without another test.
    return bytes.size() >= 12 && Word(bytes, 0) == kMagic;
}

std::optional<GlbModel> ReadGlb(std::string_view bytes, std::string& error) {
    error.clear();
    if (!LooksLikeGlb(bytes)) {
        error = "not a glTF binary file";
        return std::nullopt;
    }
    if (Word(bytes, 4) != 2) {
        error = "not glTF version 2";
        return std::nullopt;
    }
    // The header's length may be shorter than the file (padding after it); never longer.
    const size_t length = Word(bytes, 8);
    if (length > bytes.size() || length < 12) {
        error = "file shorter than its header says";
        return std::nullopt;
    }
    std::string_view json, bin;
    // Each chunk is a length, a type and then its data. Fewer than 8 bytes left at the end cannot
    // hold a chunk header and are ignored.
    for (size_t at = 12; at + 8 <= length;) {
        const size_t chunkLength = Word(bytes, at), type = Word(bytes, at + 4);
        // Subtracting from the known length cannot go below zero, because the loop condition
        // guarantees at + 8 <= length. In a 100-byte file the first chunk, at 12, may hold up to
        // 80 bytes.
        if (chunkLength > length - at - 8) {
            error = "chunk runs past the end";
            return std::nullopt;
        }
        const std::string_view data = bytes.substr(at + 8, chunkLength);
        // The first chunk of each kind that holds data is used; later ones and unknown types are
        // stepped over. Only the JSON is required: without a binary chunk bin stays empty, and a
        // buffer view that asks for any bytes fails in View.
        if (type == kJsonChunk && json.empty())
            json = data;
        else if (type == kBinChunk && bin.empty())
            bin = data;
        at += 8 + chunkLength;
    }
    if (json.empty()) {
        error = "no JSON chunk";
        return std::nullopt;
    }
    std::optional<JsonValue> document = ParseJson(json);
    if (!document || !document->IsObject()) {
        error = "JSON chunk is not valid JSON";
        return std::nullopt;
    }
    return Reader(*document, bin, error).Read();
}

}  // namespace kelvo::qx
