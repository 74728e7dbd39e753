/*
 * Collects materials, nodes, meshes, animation keys and clip ranges, then turns them into one
 * binary glTF file in memory or on disk. The Add methods hand out positions in the writer's
 * vectors, and nothing is removed, so those numbers can go straight into the JSON as references.
 * Build goes through the materials and then the nodes, writing JSON fragments as strings while a
 * local BinaryBuilder gathers the bytes they point to. At the end the fragments are joined into
 * one text, and text and bytes are framed as chunks. Build changes no member, so it can be called
 * again after more has been added.
 */
#include "glb_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace kelvo::content {

namespace {

// engine (x, y, z) = glTF (x, -y, -z); the mapping is its own inverse.
Vec3 ToGltf(Vec3 v) {
    // A half turn is a proper rotation, not a mirroring, so triangles keep their winding and Build
    // can copy their indices unchanged.
    return {v.x, -v.y, -v.z};
}
// Seen from turned axes, a rotation keeps its angle, so w stays, and its axis turns like any
// vector, so y and z change sign.
Quat ToGltf(Quat q) {
    return {q.x, -q.y, -q.z, q.w};
}

std::string Number(float value) {
    // JSON has no way to write NaN or infinity, so both become 0 to keep the file parseable.
    if (!std::isfinite(value)) value = 0.0f;
    char text[32];
    // Nine significant digits are enough to read back the same float. The longest results, such as
    // -1.17549435e-38, take 15 characters and fit the buffer easily.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        // Without the backslash a quote in a name would end the JSON string early: a"b is written
        // as "a\"b".
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// The binary chunk with its buffer views and accessors.
class BinaryBuilder {
public:
    // Appends raw bytes as a buffer view (4-byte aligned) and returns its index.
    int View(const void* data, size_t size, int target) {
        while (bytes.size() % 4 != 0) bytes.push_back(0);
        // Taken after the padding, so the view starts on a multiple of four and the padding
        // belongs to no view. After a 70-byte picture the next view starts at 72.
        const size_t offset = bytes.size();
        const auto* p = static_cast<const uint8_t*>(data);
        // The bytes are copied as they lie in memory. glTF buffers are little-endian, so the float
        // and index data rely on a little-endian machine.
        bytes.insert(bytes.end(), p, p + size);
        std::string json =
            "{\"buffer\":0,\"byteOffset\":" + std::to_string(offset) + ",\"byteLength\":" + std::to_string(size);
        // Target 0 leaves the entry out. Pictures and animation data use this, because they are
        // neither vertex nor index buffers.
        if (target) json += ",\"target\":" + std::to_string(target);
        views.push_back(json + "}");
        return static_cast<int>(views.size()) - 1;
    }
    // The values are a flat list with `components` floats per element, so 12 floats with 3
    // components make 4 elements. Components must be 1 to 4, since it is both a divisor and an
    // index into kTypes. Bounds must be asked for where glTF requires min and max: positions and
    // animation times.
    int FloatAccessor(const std::vector<float>& values, int components, bool bounds, int target) {
        const int view = View(values.data(), values.size() * sizeof(float), target);
        const size_t count = values.size() / static_cast<size_t>(components);
        static const char* kTypes[] = {"", "SCALAR", "VEC2", "VEC3", "VEC4"};
        std::string json = "{\"bufferView\":" + std::to_string(view) +
                           ",\"componentType\":5126,\"count\":" + std::to_string(count) + ",\"type\":\"" +
                           kTypes[components] + "\"";
        if (bounds && count > 0) {
            // Starting from the first element rather than from zero gives correct bounds when the
            // values are all negative or all positive. This needs at least one element, hence the
            // test on count.
            std::vector<float> lo(values.begin(), values.begin() + components), hi = lo;
            for (size_t i = 0; i < count; ++i)
                for (int c = 0; c < components; ++c) {
                    const float v = values[i * static_cast<size_t>(components) + static_cast<size_t>(c)];
                    lo[static_cast<size_t>(c)] = std::min(lo[static_cast<size_t>(c)], v);
                    hi[static_cast<size_t>(c)] = std::max(hi[static_cast<size_t>(c)], v);
                }
            auto list = [](const std::vector<float>& v) {
                std::string s = "[";
                for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + Number(v[i]);
                return s + "]";
            };
            json += ",\"min\":" + list(lo) + ",\"max\":" + list(hi);
        }
        accessors.push_back(json + "}");
        return static_cast<int>(accessors.size()) - 1;
    }
    // 5125 is glTF's code for unsigned 32-bit integers and 34963 marks an index buffer, so the
    // element type of the vector and the code must change together.
    int IndexAccessor(const std::vector<uint32_t>& indices) {
        const int view = View(indices.data(), indices.size() * sizeof(uint32_t), 34963);
        accessors.push_back("{\"bufferView\":" + std::to_string(view) + ",\"componentType\":5125,\"count\":" +
                            std::to_string(indices.size()) + ",\"type\":\"SCALAR\"}");
        return static_cast<int>(accessors.size()) - 1;
    }

    std::vector<uint8_t> bytes;
    std::vector<std::string> views;
    std::vector<std::string> accessors;
};

std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? "," : "") + parts[i];
    return out;
}

// Shifting fixes the byte order whatever the machine's own is: 0x46546C67 goes out as 67 6C 54 46,
// which reads "glTF".
void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

}  // namespace

// The axis may have any length, as it is normalized first. A quaternion holds half the angle: a
// quarter turn about y gives about (0, 0.7071, 0, 0.7071).
Quat AxisAngle(Vec3 axis, float angle) {
    const Vec3 n = Normalized(axis);
    const float s = std::sin(angle * 0.5f);
    return {n.x * s, n.y * s, n.z * s, std::cos(angle * 0.5f)};
}

int GlbWriter::AddMaterial(const std::string& name, Rgba colour, const Image* picture) {
    // The picture is encoded at once, so the caller need not keep it until Build. With no picture
    // the bytes stay empty, which Build takes to mean a material without texture.
    materials_.push_back({name, colour, picture ? EncodePng(*picture) : std::vector<uint8_t>{}});
    return static_cast<int>(materials_.size()) - 1;
}

// The parent must be negative or the index of a node. Build finds roots and children by this
// number alone, so a node with any other parent would appear in neither list.
int GlbWriter::AddNode(const std::string& name, int parent, Vec3 translation, Quat rotation) {
    nodes_.push_back(Node{name, parent, translation, rotation, Mesh{}, {}});
    return static_cast<int>(nodes_.size()) - 1;
}

// The reference points into nodes_, and a later AddNode may move that vector's contents. Fetch it
// again after adding nodes instead of keeping it.
Mesh& GlbWriter::MeshOf(int node) {
    return nodes_[static_cast<size_t>(node)].mesh;
}

void GlbWriter::AddKeys(int node, const std::vector<NodeKey>& keys) {
    auto& all = nodes_[static_cast<size_t>(node)].keys;
    all.insert(all.end(), keys.begin(), keys.end());
    // Sampler times have to rise, so the whole timeline is sorted again after each call and clips
    // can be added in any order. The stable sort keeps keys with equal times in the order they
    // were added.
    std::stable_sort(all.begin(), all.end(), [](const NodeKey& a, const NodeKey& b) { return a.seconds < b.seconds; });
}

void GlbWriter::AddClip(const std::string& name, int firstFrame, int lastFrame) {
    clips_.push_back({name, firstFrame, lastFrame});
}

std::vector<uint8_t> GlbWriter::Build() const {
    BinaryBuilder bin;
    std::vector<std::string> images, textures, materials, meshes, nodes, channels, samplers;

    for (const Material& m : materials_) {
        std::string pbr = "\"baseColorFactor\":[" + Number(m.colour.r) + "," + Number(m.colour.g) + "," +
                          Number(m.colour.b) + "," + Number(m.colour.a) + "]";
        if (!m.png.empty()) {
            const int view = bin.View(m.png.data(), m.png.size(), 0);
            images.push_back("{\"bufferView\":" + std::to_string(view) + ",\"mimeType\":\"image/png\"}");
            // Images and textures grow together, so texture k uses image k. Materials without a
            // picture add neither, so the numbers can differ from the material's: if only the
            // second material has a picture, material 1 uses texture 0.
            textures.push_back("{\"source\":" + std::to_string(images.size() - 1) + "}");
            pbr += ",\"baseColorTexture\":{\"index\":" + std::to_string(textures.size() - 1) + "}";
        }
        materials.push_back("{\"name\":" + Quoted(m.name) + ",\"pbrMetallicRoughness\":{" + pbr + "}}");
    }

    for (size_t n = 0; n < nodes_.size(); ++n) {
        const Node& node = nodes_[n];
        std::string json = "{\"name\":" + Quoted(node.name);
        std::vector<std::string> children;
        // A node stores its parent, but glTF stores lists of children, so each node searches the
        // whole list for those that name it. The children entry is left out when empty, as glTF
        // allows no empty array there.
        for (size_t c = 0; c < nodes_.size(); ++c)
            if (nodes_[c].parent == static_cast<int>(n)) children.push_back(std::to_string(c));
        if (!children.empty()) json += ",\"children\":[" + Join(children) + "]";
        const Vec3 t = ToGltf(node.translation);
        const Quat r = ToGltf(node.rotation);
        json += ",\"translation\":[" + Number(t.x) + "," + Number(t.y) + "," + Number(t.z) + "]";
        json += ",\"rotation\":[" + Number(r.x) + "," + Number(r.y) + "," + Number(r.z) + "," + Number(r.w) + "]";
        if (!node.mesh.Empty()) {
            std::vector<std::string> primitives;
            for (const Primitive& p : node.mesh.Primitives()) {
                std::vector<float> positions, normals, uvs;
                for (const Vertex& v : p.vertices) {
                    const Vec3 gp = ToGltf(v.position), gn = ToGltf(v.normal);
                    positions.insert(positions.end(), {gp.x, gp.y, gp.z});
                    normals.insert(normals.end(), {gn.x, gn.y, gn.z});
                    uvs.insert(uvs.end(), {v.u, v.v});
                }
                const int pos = bin.FloatAccessor(positions, 3, true, 34962);
                const int nor = bin.FloatAccessor(normals, 3, false, 34962);
                const int tex = bin.FloatAccessor(uvs, 2, false, 34962);
                const int idx = bin.IndexAccessor(p.indices);
                // Mode 4 means separate triangles. The material number is the one given out by
                // AddMaterial, valid here because materials are written in the same order.
                primitives.push_back("{\"attributes\":{\"POSITION\":" + std::to_string(pos) +
                                     ",\"NORMAL\":" + std::to_string(nor) + ",\"TEXCOORD_0\":" + std::to_string(tex) +
                                     "},\"indices\":" + std::to_string(idx) +
                                     ",\"material\":" + std::to_string(p.material) + ",\"mode\":4}");
            }
            meshes.push_back("{\"name\":" + Quoted(node.name) + ",\"primitives\":[" + Join(primitives) + "]}");
            // Meshes are numbered apart from nodes, since nodes with an empty mesh add none.
            json += ",\"mesh\":" + std::to_string(meshes.size() - 1);
        }
        nodes.push_back(json + "}");

        if (!node.keys.empty()) {
            std::vector<float> times, translations, rotations;
            for (const NodeKey& k : node.keys) {
                times.push_back(k.seconds);
                const Vec3 kt = ToGltf(k.translation);
                const Quat kr = ToGltf(k.rotation);
                translations.insert(translations.end(), {kt.x, kt.y, kt.z});
                rotations.insert(rotations.end(), {kr.x, kr.y, kr.z, kr.w});
            }
            // One time accessor serves both outputs, so each key must supply exactly one
            // translation and one rotation.
            const int input = bin.FloatAccessor(times, 1, true, 0);
            const int outT = bin.FloatAccessor(translations, 3, false, 0);
            const int outR = bin.FloatAccessor(rotations, 4, false, 0);
            for (auto [output, path] : {std::pair{outT, "translation"}, std::pair{outR, "rotation"}}) {
                // The sampler is added before its channel, which then refers to it as the last one
                // in the list.
                samplers.push_back("{\"input\":" + std::to_string(input) + ",\"output\":" + std::to_string(output) +
                                   ",\"interpolation\":\"LINEAR\"}");
                channels.push_back("{\"sampler\":" + std::to_string(samplers.size() - 1) +
                                   ",\"target\":{\"node\":" + std::to_string(n) + ",\"path\":\"" + path + "\"}}");
            }
        }
    }

    std::vector<std::string> roots;
    for (size_t n = 0; n < nodes_.size(); ++n)
        if (nodes_[n].parent < 0) roots.push_back(std::to_string(n));

    std::string json = "{\"asset\":{\"version\":\"2.0\",\"generator\":\"kelvo-content\"}";
    json += ",\"scene\":0,\"scenes\":[{\"nodes\":[" + Join(roots) + "]}]";
    json += ",\"nodes\":[" + Join(nodes) + "]";
    if (!meshes.empty()) json += ",\"meshes\":[" + Join(meshes) + "]";
    if (!materials.empty()) json += ",\"materials\":[" + Join(materials) + "]";
    // Empty top-level arrays are not valid glTF, hence these tests. One test covers textures and
    // images because they are filled in pairs.
    if (!textures.empty()) json += ",\"textures\":[" + Join(textures) + "],\"images\":[" + Join(images) + "]";
    if (!channels.empty())
        json += ",\"animations\":[{\"name\":\"timeline\",\"channels\":[" + Join(channels) + "],\"samplers\":[" +
                Join(samplers) + "]}]";
    if (!clips_.empty()) {
        std::vector<std::string> clips;
        // Clips become members of one JSON object, such as "walk":[0,24], so their names should
        // differ.
        for (const Clip& c : clips_)
            clips.push_back(Quoted(c.name) + ":[" + std::to_string(c.first) + "," + std::to_string(c.last) + "]");
        json += ",\"extras\":{\"clips\":{" + Join(clips) + "}}";
    }
    // The binary data is padded before its size is written, so the length in the JSON agrees with
    // the one in the chunk header. This has to come after the last view has been added.
    if (!bin.views.empty()) {
        while (bin.bytes.size() % 4 != 0) bin.bytes.push_back(0);
        json += ",\"buffers\":[{\"byteLength\":" + std::to_string(bin.bytes.size()) + "}]";
        json += ",\"bufferViews\":[" + Join(bin.views) + "]";
        json += ",\"accessors\":[" + Join(bin.accessors) + "]";
    }
    // Chunks must end on a four-byte boundary. Spaces after the closing brace do this without
    // changing the JSON, and they count in the sizes below.
    json += "}";
    while (json.size() % 4 != 0) json += ' ';

    std::vector<uint8_t> out;
    // 12 bytes of file header, 8 bytes of header for each chunk, then the contents. With 200 bytes
    // of JSON and 64 of data this is 12 + 8 + 200 + 8 + 64 = 292.
    const size_t total = 12 + 8 + json.size() + (bin.bytes.empty() ? 0 : 8 + bin.bytes.size());
    PutLittleEndian(out, 0x46546C67u);  // "glTF"
    PutLittleEndian(out, 2);
    PutLittleEndian(out, static_cast<uint32_t>(total));
    PutLittleEndian(out, static_cast<uint32_t>(json.size()));
    PutLittleEndian(out, 0x4E4F534Au);  // "JSON"
    out.insert(out.end(), json.begin(), json.end());
    if (!bin.bytes.empty()) {
        PutLittleEndian(out, static_cast<uint32_t>(bin.bytes.size()));
        PutLittleEndian(out, 0x004E4942u);  // "BIN\0"
        out.insert(out.end(), bin.bytes.begin(), bin.bytes.end());
    }
    return out;
}

bool GlbWriter::Save(const std::string& path) const {
    return WriteFileBytes(path, Build());
}

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    // Binary mode stops Windows from turning newline bytes into pairs, which would ruin pictures
    // and models. An existing file is emptied first.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The close stands first so that it also happens after a short write. Its result counts
    // because buffered bytes may fail to reach the disk only then.
    return std::fclose(f) == 0 && written;
}

bool WriteFileText(const std::string& path, const std::string& text) {
    return WriteFileBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace kelvo::content
