// Writes glTF 2.0 binary files (.glb) of the subset the engine reads: named
// nodes with translation and rotation, triangle meshes with POSITION, NORMAL
// and TEXCOORD_0, named materials with a base colour and an embedded PNG, and
// node animation. Everything is given in the engine's axes (y down); the
// writer turns it into glTF's (y up) by the half turn about x.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "image.h"
#include "mesh.h"

namespace kelvo::content {

struct Quat {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;
};

// Rotation by `angle` radians about `axis` (engine axes).
Quat AxisAngle(Vec3 axis, float angle);

struct NodeKey {
    float seconds = 0.0f;
    Vec3 translation;
    Quat rotation;
};

class GlbWriter {
public:
    // Returns the material index for Mesh calls. A material without picture
    // draws its colour alone.
    int AddMaterial(const std::string& name, Rgba colour, const Image* picture = nullptr);
    // Returns the node index; parent -1 for a root node.
    int AddNode(const std::string& name, int parent = -1, Vec3 translation = {}, Quat rotation = {});
    // The node's own mesh, in the node's frame.
    Mesh& MeshOf(int node);
    // Adds keys to the node's channels. All keys of a node share one timeline:
    // the engine merges every animation of a file, so the clips of a character
    // are ranges of frames of that timeline rather than separate animations.
    void AddKeys(int node, const std::vector<NodeKey>& keys);
    // A named frame range, recorded in the file's extras for viewers and tests.
    void AddClip(const std::string& name, int firstFrame, int lastFrame);

    std::vector<uint8_t> Build() const;
    bool Save(const std::string& path) const;

private:
    struct Material {
        std::string name;
        Rgba colour;
        std::vector<uint8_t> png;
    };
    struct Node {
        std::string name;
        int parent = -1;
        Vec3 translation;
        Quat rotation;
        Mesh mesh;
        std::vector<NodeKey> keys;
    };
    struct Clip {
        std::string name;
        int first = 0, last = 0;
    };
    std::vector<Material> materials_;
    std::vector<Node> nodes_;
    std::vector<Clip> clips_;
};

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
bool WriteFileText(const std::string& path, const std::string& text);

}  // namespace kelvo::content
