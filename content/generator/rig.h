// A model's skeleton under construction: nodes by name with their rest
// offsets, and the clips laid one after the other on the file's single
// timeline (the engine merges every animation of a file), each sampled every
// second frame. Shared by the characters and the critters.
#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "characters.h"
#include "glb_writer.h"
#include "materials.h"

namespace kelvo::content {

inline constexpr float kRigFps = 30.0f;

inline Quat Mul(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
inline Quat RotX(float a) {
    return AxisAngle({1, 0, 0}, a);
}
inline Quat RotY(float a) {
    return AxisAngle({0, 1, 0}, a);
}
inline Quat RotZ(float a) {
    return AxisAngle({0, 0, 1}, a);
}

// A part's pose relative to its rest: an offset from its rest position and a turn.
struct Pose {
    Vec3 offset;
    Quat turn;
};

// Pose of `node` in clip `clip` at phase t (0..1 over the clip).
using PoseFunction = std::function<Pose(const std::string& clip, float t, const std::string& node)>;

struct ClipLength {
    const char* name;
    int frames;
};

// A model under construction: nodes by name with their rest offsets.
class Rig {
public:
    explicit Rig(GlbWriter& file) : file_(file), materials_(file) {}
    int Node(const std::string& name, const std::string& parent, Vec3 at) {
        const int index = file_.AddNode(name, parent.empty() ? -1 : nodes_.at(parent), at);
        nodes_[name] = index;
        rest_[name] = at;
        order_.push_back(name);
        return index;
    }
    Mesh& MeshOf(const std::string& name) { return file_.MeshOf(nodes_.at(name)); }
    int Mat(const std::string& name) { return materials_(name); }
    // Small quads inside the body that carry the alternative face pictures.
    void Swatches(const std::string& node, const std::vector<std::string>& names) {
        float x = -2.0f;
        for (const std::string& n : names) {
            MeshOf(node).Quad(Mat(n), {x, -20, 0}, {x + 0.5f, -20, 0}, {x + 0.5f, -19.5f, 0}, {x, -19.5f, 0},
                              {0, 0, 1});
            x += 0.6f;
        }
    }
    void Animate(const std::vector<ClipLength>& lengths, const PoseFunction& pose, std::vector<ClipSpec>& clips) {
        int frame = 1;
        std::map<std::string, std::vector<NodeKey>> keys;
        for (const std::string& n : order_) keys[n].push_back({0.0f, rest_[n], {}});
        for (const ClipLength& c : lengths) {
            const int first = frame, last = frame + c.frames - 1;
            clips.push_back({c.name, first, last, std::string(c.name) == "wave"});
            file_.AddClip(c.name, first, last);
            for (int f = first;; f = std::min(f + 2, last)) {
                const float t = static_cast<float>(f - first) / static_cast<float>(c.frames - 1);
                for (const std::string& n : order_) {
                    const Pose p = pose(c.name, t, n);
                    keys[n].push_back({static_cast<float>(f) / kRigFps, rest_[n] + p.offset, p.turn});
                }
                if (f == last) break;
            }
            frame = last + 2;
        }
        for (const std::string& n : order_) file_.AddKeys(nodes_.at(n), keys[n]);
    }

private:
    GlbWriter& file_;
    MaterialSet materials_;
    std::map<std::string, int> nodes_;
    std::map<std::string, Vec3> rest_;
    std::vector<std::string> order_;
};

}  // namespace kelvo::content
