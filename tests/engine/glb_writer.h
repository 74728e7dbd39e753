// Writes small glTF binary (.glb) files for the tests: one mesh per node, one
// triangle primitive per mesh, positions in glTF's axes (y up), optional
// texture coordinates, named materials with a base colour and an optional
// embedded PNG. Hand-made so each test shows the exact geometry it checks.
#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace kelvo::test {

// One node and, if it has positions, a mesh of its own. Build checks no sizes, so the lists must
// agree: three positions, two uvs, four joints and four weights for each vertex.
struct GlbNodeSpec {
    std::string name;
    std::vector<float> positions;  // x, y, z per vertex (glTF axes); empty: a node without mesh
    // Three per triangle, counted from this node's own first vertex.
    std::vector<uint32_t> indices;
    // Index into the materials given to Build; -1 leaves the key out of the primitive.
    int material = -1;
    std::array<float, 3> translation{0, 0, 0};
    std::vector<float> uvs;  // u, v per vertex, optional
    // glTF stores children rather than parents, so Build turns these links round.
    int parent = -1;         // index of an earlier node, or -1 for a root
    // A quaternion in glTF's order x, y, z, w. The default is no rotation, and Build then writes
    // no rotation key.
    std::array<float, 4> rotation{0, 0, 0, 1};
    // Skinning: an index into the skins given to Build, and four joints and
    // four weights per vertex.
    int skin = -1;
    // These count within the skin's own joint list and are not node numbers: with skin joints {4,
    // 7}, a 1 here means node 7.
    std::vector<uint16_t> joints;
    std::vector<float> weights;
    // Morph targets: position offsets per target (x, y, z per vertex) and the
    // mesh's weights.
    std::vector<std::vector<float>> targets;
    // One per target, in the order of targets; when empty the key is left out, which glTF reads as
    // all zero.
    std::vector<float> morphWeights;
};

// Joints are node numbers. Their order matters, since both the vertices' joint values and the
// inverse bind matrices refer to it.
struct GlbSkinSpec {
    std::vector<int> joints;
    std::vector<float> inverseBind;  // 16 per joint, column-major; empty: none given
};

// The colour is red, green, blue, alpha. The picture's bytes go into the file unchanged, so they
// must already be a complete PNG.
struct GlbMaterialSpec {
    std::string name;
    std::array<float, 4> colour{1, 1, 1, 1};
    std::string png;  // encoded picture, optional
};

// One animated property of one node: "translation", "rotation", "scale" or
// "weights" (one value per morph target and key).
struct GlbChannelSpec {
    // Index into the nodes given to Build.
    int node = 0;
    std::string path;
    // Seconds, in rising order as glTF demands, one per key.
    std::vector<float> times;
    // All keys one after another: three numbers per key for translation and scale, four for
    // rotation.
    std::vector<float> values;
    std::string interpolation = "LINEAR";
};

// Writes the JSON as text while the numbers go into one binary buffer. Each Add call appends its
// bytes, records a JSON entry and returns that entry's index, which the caller puts into the text
// at once. An index is therefore just a position in views_ or accessors_, and entries must not be
// reordered or removed during a build.
class GlbBuilder {
public:
    // Works through nodes, materials, channels and skins in turn, then writes the accessor and
    // view lists. Names go into the JSON unescaped, so they must contain no quotes or backslashes.
    std::string Build(const std::vector<GlbNodeSpec>& nodes, const std::vector<GlbMaterialSpec>& materials,
                      const std::vector<GlbChannelSpec>& channels = {}, const std::vector<GlbSkinSpec>& skins = {}) {
        // A builder can be used again. Entries left from an earlier call would shift each index
        // and offset of this one.
        bin_.clear();
        views_.clear();
        accessors_.clear();
        std::string meshes, nodeList, images, textures, materialList;
        int meshCount = 0;
        for (size_t i = 0; i < nodes.size(); ++i) {
            const GlbNodeSpec& node = nodes[i];
            std::string entry = "{\"name\":\"" + node.name + "\",\"translation\":[" + Num(node.translation[0]) + "," +
                                Num(node.translation[1]) + "," + Num(node.translation[2]) + "]";
            if (node.rotation != std::array<float, 4>{0, 0, 0, 1})
                entry += ",\"rotation\":[" + Num(node.rotation[0]) + "," + Num(node.rotation[1]) + "," +
                         Num(node.rotation[2]) + "," + Num(node.rotation[3]) + "]";
            if (node.skin >= 0) entry += ",\"skin\":" + std::to_string(node.skin);
            std::string children;
            // Collects the nodes that name this one as parent: if nodes 1 and 2 both have parent
            // 0, node 0 gets "children":[1,2].
            for (size_t c = 0; c < nodes.size(); ++c)
                if (nodes[c].parent == static_cast<int>(i)) {
                    if (!children.empty()) children += ",";
                    children += std::to_string(c);
                }
            if (!children.empty()) entry += ",\"children\":[" + children + "]";
            // Nodes without positions take no mesh number, so mesh and node numbers can drift
            // apart: with an empty node 0, node 1 uses mesh 0.
            if (!node.positions.empty()) {
                const int position = AddFloats(node.positions, 3, "VEC3");
                std::string attributes = "\"POSITION\":" + std::to_string(position);
                if (!node.uvs.empty())
                    attributes += ",\"TEXCOORD_0\":" + std::to_string(AddFloats(node.uvs, 2, "VEC2"));
                // Joints bring the weights with them, so a node that fills joints must fill
                // weights as well.
                if (!node.joints.empty()) {
                    attributes += ",\"JOINTS_0\":" + std::to_string(AddShorts(node.joints)) +
                                  ",\"WEIGHTS_0\":" + std::to_string(AddFloats(node.weights, 4, "VEC4"));
                }
                const int index = AddIndices(node.indices);
                std::string primitive = "{\"attributes\":{" + attributes + "},\"indices\":" + std::to_string(index);
                if (node.material >= 0) primitive += ",\"material\":" + std::to_string(node.material);
                if (!node.targets.empty()) {
                    primitive += ",\"targets\":[";
                    // Each target gets its own accessor with as many entries as the base
                    // positions, since glTF adds the two vertex by vertex.
                    for (size_t t = 0; t < node.targets.size(); ++t)
                        primitive += std::string(t ? "," : "") +
                                     "{\"POSITION\":" + std::to_string(AddFloats(node.targets[t], 3, "VEC3")) + "}";
                    primitive += "]";
                }
                primitive += "}";
                if (meshCount) meshes += ",";
                meshes += std::string("{\"primitives\":[") + primitive + "]";
                if (!node.morphWeights.empty()) meshes += ",\"weights\":" + List(node.morphWeights);
                meshes += "}";
                // The number is used before it is raised, so the node points at the mesh just
                // written.
                entry += ",\"mesh\":" + std::to_string(meshCount++);
            }
            if (i) nodeList += ",";
            nodeList += entry + "}";
        }
        int imageCount = 0;
        for (size_t i = 0; i < materials.size(); ++i) {
            const GlbMaterialSpec& m = materials[i];
            std::string pbr = "\"baseColorFactor\":[" + Num(m.colour[0]) + "," + Num(m.colour[1]) + "," +
                              Num(m.colour[2]) + "," + Num(m.colour[3]) + "]";
            if (!m.png.empty()) {
                // An image refers to its buffer view directly, so it needs no accessor.
                const int view = AddView(m.png);
                if (imageCount) images += ",";
                images += std::string("{\"bufferView\":") + std::to_string(view) + ",\"mimeType\":\"image/png\"}";
                if (imageCount) textures += ",";
                textures += std::string("{\"source\":") + std::to_string(imageCount) + "}";
                // Each image gets one texture with the same number, so imageCount serves both and
                // rises only after its last use here. If only materials 0 and 2 have pictures,
                // material 2 uses texture 1.
                pbr += ",\"baseColorTexture\":{\"index\":" + std::to_string(imageCount++) + "}";
            }
            if (i) materialList += ",";
            materialList += std::string("{\"name\":\"") + m.name + "\",\"pbrMetallicRoughness\":{" + pbr + "}}";
        }
        std::string samplers, channelList;
        for (size_t i = 0; i < channels.size(); ++i) {
            const GlbChannelSpec& c = channels[i];
            const int input = AddFloats(c.times, 1, "SCALAR");
            // A rotation key is one VEC4 and a translation or scale key one VEC3, but morph
            // weights are single scalars. Two keys for three targets thus make six scalars, the
            // count glTF expects.
            const int width = c.path == "rotation" ? 4 : c.path == "weights" ? 1 : 3;
            const int output = AddFloats(c.values, width, width == 4 ? "VEC4" : width == 1 ? "SCALAR" : "VEC3");
            if (i) samplers += ",";
            samplers += std::string("{\"input\":") + std::to_string(input) + ",\"output\":" + std::to_string(output) +
                        ",\"interpolation\":\"" + c.interpolation + "\"}";
            if (i) channelList += ",";
            // Each channel has a sampler of its own, so both share the index i. All channels end
            // up in a single animation.
            channelList += std::string("{\"sampler\":") + std::to_string(i) +
                           ",\"target\":{\"node\":" + std::to_string(c.node) + ",\"path\":\"" + c.path + "\"}}";
        }
        std::string json = "{\"asset\":{\"version\":\"2.0\"},\"scene\":0,\"nodes\":[" + nodeList + "],\"meshes\":[" +
                           meshes + "],\"materials\":[" + materialList + "]";
        // glTF allows no empty arrays here, so both keys are left out when no material has a
        // picture.
        if (imageCount) json += ",\"images\":[" + images + "],\"textures\":[" + textures + "]";
        if (!skins.empty()) {
            json += ",\"skins\":[";
            for (size_t i = 0; i < skins.size(); ++i) {
                std::string joints;
                for (size_t j = 0; j < skins[i].joints.size(); ++j)
                    joints += (j ? "," : "") + std::to_string(skins[i].joints[j]);
                json += std::string(i ? "," : "") + "{\"joints\":[" + joints + "]";
                // Without matrices the key is left out, and glTF then takes identity for each
                // joint.
                if (!skins[i].inverseBind.empty())
                    json += ",\"inverseBindMatrices\":" + std::to_string(AddFloats(skins[i].inverseBind, 16, "MAT4"));
                json += "}";
            }
            json += "]";
        }
        if (!channels.empty())
            json += ",\"animations\":[{\"channels\":[" + channelList + "],\"samplers\":[" + samplers + "]}]";
        // Last, so that the accessors the skins added are in the lists.
        json += ",\"accessors\":[" + Join(accessors_) + "],\"bufferViews\":[" + Join(views_) +
                "],\"buffers\":[{\"byteLength\":" + std::to_string(bin_.size()) + "}]}";
        return Pack(json, bin_);
    }

    // A .glb file of the two chunks as given (padded to four bytes).
    static std::string Pack(std::string json, std::string bin) {
        while (json.size() % 4) json += ' ';
        while (bin.size() % 4) bin += '\0';
        std::string out;
        // The file header takes 12 bytes and each chunk header 8. JSON of 10 bytes padded to 12
        // and binary data of 5 padded to 8 give 12 + 8 + 12 + 8 + 8 = 48. The padding must come
        // first, or this length would be too small.
        const uint32_t total = static_cast<uint32_t>(12 + 8 + json.size() + (bin.empty() ? 0 : 8 + bin.size()));
        Word(out, 0x46546C67);
        Word(out, 2);
        Word(out, total);
        // A chunk's length counts its padded content but not its own eight header bytes.
        Word(out, static_cast<uint32_t>(json.size()));
        Word(out, 0x4E4F534A);
        out += json;
        // An empty buffer gets no chunk at all, in step with the total above.
        if (!bin.empty()) {
            Word(out, static_cast<uint32_t>(bin.size()));
            Word(out, 0x004E4942);
            out += bin;
        }
        return out;
    }

private:
    // Copies the value in the host's byte order. The format is little-endian, so the result fits
    // little-endian machines.
    static void Word(std::string& out, uint32_t value) {
        char bytes[4];
        std::memcpy(bytes, &value, 4);
        out.append(bytes, 4);
    }
    // Six decimals: 0.5 becomes "0.500000" and 0.0000001 becomes "0.000000". Only numbers within
    // the JSON are rounded so; vertex and key data are stored as exact floats.
    static std::string Num(float value) {
        std::string text = std::to_string(value);
        return text;
    }
    static std::string List(const std::vector<float>& values) {
        std::string out = "[";
        for (size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + Num(values[i]);
        return out + "]";
    }
    static std::string Join(const std::vector<std::string>& items) {
        std::string out;
        for (size_t i = 0; i < items.size(); ++i) {
            if (i) out += ",";
            out += items[i];
        }
        return out;
    }
    // Starts each view on a multiple of four, because glTF wants accessor data aligned to its
    // component size. After a 5-byte picture at offset 0 the next view begins at 8, while the
    // picture's own length stays 5.
    int AddView(const std::string& bytes) {
        while (bin_.size() % 4) bin_ += '\0';
        // The offset is the buffer's size before the bytes are added, so this has to come ahead of
        // the append.
        views_.push_back("{\"buffer\":0,\"byteOffset\":" + std::to_string(bin_.size()) +
                         ",\"byteLength\":" + std::to_string(bytes.size()) + "}");
        bin_ += bytes;
        return static_cast<int>(views_.size()) - 1;
    }
    // The count is in elements and not in floats: 12 values with 3 components are 4 vertices.
    // Components and type must describe the same width.
    int AddFloats(const std::vector<float>& values, int components, const char* type) {
        std::string bytes(values.size() * 4, '\0');
        std::memcpy(bytes.data(), values.data(), bytes.size());
        const int view = AddView(bytes);
        accessors_.push_back("{\"bufferView\":" + std::to_string(view) + ",\"componentType\":5126,\"count\":" +
                             std::to_string(values.size() / static_cast<size_t>(components)) + ",\"type\":\"" + type +
                             "\"}");
        return static_cast<int>(accessors_.size()) - 1;
    }
    // Used for joints alone, hence the fixed four values per element.
    int AddShorts(const std::vector<uint16_t>& values) {
        std::string bytes(values.size() * 2, '\0');
        std::memcpy(bytes.data(), values.data(), bytes.size());
        const int view = AddView(bytes);
        accessors_.push_back("{\"bufferView\":" + std::to_string(view) + ",\"componentType\":5123,\"count\":" +
                             std::to_string(values.size() / 4) + ",\"type\":\"VEC4\"}");
        return static_cast<int>(accessors_.size()) - 1;
    }
    // Indices are stored with 32 bits whatever the mesh size, so no vertex count needs a different
    // layout.
    int AddIndices(const std::vector<uint32_t>& values) {
        std::string bytes(values.size() * 4, '\0');
        std::memcpy(bytes.data(), values.data(), bytes.size());
        const int view = AddView(bytes);
        accessors_.push_back("{\"bufferView\":" + std::to_string(view) + ",\"componentType\":5125,\"count\":" +
                             std::to_string(values.size()) + ",\"type\":\"SCALAR\"}");
        return static_cast<int>(accessors_.size()) - 1;
    }

    // The content of the file's only buffer; view offsets count from its start.
    std::string bin_;
    std::vector<std::string> views_, accessors_;
};

// A level square floor of side 2 * half at glTF height y, facing up, with texture coordinates 0..1.
inline GlbNodeSpec FloorNode(const std::string& name, float half, float y, int material,
                             std::array<float, 3> at = {0, 0, 0}) {
    GlbNodeSpec node;
    node.name = name;
    node.positions = {-half, y, half, half, y, half, half, y, -half, -half, y, -half};
    // u grows with x and v with z, so the corner at -x, -z has texture coordinates 0, 0.
    node.uvs = {0, 1, 1, 1, 1, 0, 0, 0};
    // Counter-clockwise seen from above: the edges 0-1 (+x) and 0-2 (+x, -z) have a cross product
    // along +y. Swapping two indices would turn that triangle to face down.
    node.indices = {0, 1, 2, 0, 2, 3};
    node.material = material;
    // This shift comes on top of y, so the floor lies at height y + at[1].
    node.translation = at;
    return node;
}

// An axis-aligned box from low to high (glTF axes), faces pointing out.
inline GlbNodeSpec BoxNode(const std::string& name, std::array<float, 3> low, std::array<float, 3> high, int material) {
    GlbNodeSpec node;
    node.name = name;
    // The bits of i choose low or high per axis: corner 5 is 4 + 1, so high x, low y, high z. The
    // index list below depends on this order.
    for (int i = 0; i < 8; ++i) {
        node.positions.push_back(i & 1 ? high[0] : low[0]);
        node.positions.push_back(i & 2 ? high[1] : low[1]);
        node.positions.push_back(i & 4 ? high[2] : low[2]);
    }
    // Corner bits: 1 = +x, 2 = +y, 4 = +z; each face counter-clockwise seen from outside.
    node.indices = {0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5, 0, 1, 5, 0, 5, 4,
                    2, 6, 7, 2, 7, 3, 0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6};
    node.material = material;
    return node;
}

}  // namespace kelvo::test
