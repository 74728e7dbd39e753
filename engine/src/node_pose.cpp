/*
 * Turns a clip time into the matrices and blended vertices that place an object. PoseObject
 * samples the channels over each node's rest values, chains the local matrices through the parents
 * into world matrices, and from these fills the node poses and, through SetJointRows, the skin
 * matrices. Morph weights come last, and ApplyMorphWeights rewrites the vertices of sets marked
 * stale. The chaining runs in glTF axes; ToEngineAxes converts the finished products because the
 * stored vertices are in engine axes.
 */
#include "node_pose.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace kelvo::qx {
namespace {

GlbMatrix FromRotation(const Rotation& r) {
    // Row-major 3 x 3 to column-major 4 x 4.
    return {r[0], r[3], r[6], 0, r[1], r[4], r[7], 0, r[2], r[5], r[8], 0, 0, 0, 0, 1};
}

Vec3 Apply(const float* m, float x, float y, float z, float w) {
    return {m[0] * x + m[4] * y + m[8] * z + m[12] * w, m[1] * x + m[5] * y + m[9] * z + m[13] * w,
            m[2] * x + m[6] * y + m[10] * z + m[14] * w};
}

}  // namespace

// The half turn about x between glTF axes and engine axes is its own inverse.
GlbMatrix ToEngineAxes(const GlbMatrix& m) {
    GlbMatrix out = m;
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) {
            // Only elements with exactly one index on y or z change sign: a translation (1, 2, 3)
            // becomes (1, -2, -3), while the y-z block, flipped twice, stays as it is.
            const float sign = ((row == 1 || row == 2) ? -1.0f : 1.0f) * ((column == 1 || column == 2) ? -1.0f : 1.0f);
            out[static_cast<size_t>(column * 4 + row)] = m[static_cast<size_t>(column * 4 + row)] * sign;
        }
    return out;
}

GlbMatrix InverseAffine(const GlbMatrix& m) {
    // Column-major: element (row, column) is m[column * 4 + row].
    auto at = [&m](int row, int column) { return m[static_cast<size_t>(column * 4 + row)]; };
    const float c00 = at(1, 1) * at(2, 2) - at(1, 2) * at(2, 1);
    const float c01 = at(1, 2) * at(2, 0) - at(1, 0) * at(2, 2);
    const float c02 = at(1, 0) * at(2, 1) - at(1, 1) * at(2, 0);
    const float determinant = at(0, 0) * c00 + at(0, 1) * c01 + at(0, 2) * c02;
    // The negated comparison sends a NaN determinant to the identity too. A uniform scale of 0.001
    // gives 1e-9 and is inverted; 0.00001 gives 1e-15 and is not.
    if (!(std::fabs(determinant) > 1e-12f)) return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const float inv = 1.0f / determinant;
    float r[3][3];
    r[0][0] = c00 * inv;
    r[0][1] = (at(0, 2) * at(2, 1) - at(0, 1) * at(2, 2)) * inv;
    r[0][2] = (at(0, 1) * at(1, 2) - at(0, 2) * at(1, 1)) * inv;
    r[1][0] = c01 * inv;
    r[1][1] = (at(0, 0) * at(2, 2) - at(0, 2) * at(2, 0)) * inv;
    r[1][2] = (at(0, 2) * at(1, 0) - at(0, 0) * at(1, 2)) * inv;
    r[2][0] = c02 * inv;
    r[2][1] = (at(0, 1) * at(2, 0) - at(0, 0) * at(2, 1)) * inv;
    r[2][2] = (at(0, 0) * at(1, 1) - at(0, 1) * at(1, 0)) * inv;
    GlbMatrix out{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) out[static_cast<size_t>(column * 4 + row)] = r[row][column];
        // The translation is undone in the inverted frame: a scale of 2 with a shift of 6 along x
        // gives a scale of 0.5 and a shift of -(0.5 * 6) = -3.
        out[static_cast<size_t>(12 + row)] = -(r[row][0] * at(0, 3) + r[row][1] * at(1, 3) + r[row][2] * at(2, 3));
    }
    out[15] = 1.0f;
    return out;
}

void SampleChannel(const GlbChannel& channel, float seconds, float* out) {
    const size_t width = channel.Width();
    // A channel with too few values leaves out untouched, so callers fill it with the rest value
    // beforehand.
    if (width == 0 || channel.values.size() < channel.times.size() * width) return;
    const std::vector<float>& times = channel.times;
    if (times.empty()) return;
    auto key = [&](size_t k) { return &channel.values[k * width]; };
    // Times outside the keys hold the end values, which also guarantees a key on both sides for
    // the search below.
    if (seconds <= times.front() || times.size() == 1) {
        std::copy(key(0), key(0) + width, out);
        return;
    }
    if (seconds >= times.back()) {
        std::copy(key(times.size() - 1), key(times.size() - 1) + width, out);
        return;
    }
    // Finds the first key strictly later than the time, so the keys must ascend. With keys at 0, 1
    // and 3 and a time of 1.5, next is 2, k is 1 and f is 0.5 / 2 = 0.25.
    const size_t next = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), seconds) - times.begin());
    const size_t k = next - 1;
    const float span = times[next] - times[k];
    // A step channel holds the earlier key; a span of zero would divide by zero.
    const float f = channel.step || !(span > 0.0f) ? 0.0f : (seconds - times[k]) / span;
    const float* a = key(k);
    const float* b = key(next);
    // Rotations take the shorter way round, then are made unit length again.
    const bool rotation = channel.path == GlbChannel::Path::Rotation;
    float sign = 1.0f;
    // A quaternion and its negative are the same rotation, so a negative dot product means b is
    // the farther copy and is flipped before blending.
    if (rotation && a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3] < 0.0f) sign = -1.0f;
    for (size_t i = 0; i < width; ++i) out[i] = a[i] + (sign * b[i] - a[i]) * f;
    if (rotation) {
        const float length = std::sqrt(out[0] * out[0] + out[1] * out[1] + out[2] * out[2] + out[3] * out[3]);
        if (length > 0.0f)
            for (size_t i = 0; i < 4; ++i) out[i] /= length;
    }
}

void PoseObject(ObjectSlot& object, float seconds) {
    object.animationSeconds = seconds;
    const size_t count = object.rig.size();
    std::vector<GlbMatrix> local(count);
    for (size_t i = 0; i < count; ++i) {
        const NodeRig& rig = object.rig[i];
        // Sampling overwrites these copies, so a node animated only in rotation keeps its rest
        // translation and scale.
        std::array<float, 3> t = rig.translation, s = rig.scale;
        std::array<float, 4> r = rig.rotation;
        bool animated = false;
        for (const GlbChannel& channel : object.channels) {
            if (static_cast<size_t>(channel.node) != i || channel.path == GlbChannel::Path::Weights) continue;
            animated = true;
            float* target = channel.path == GlbChannel::Path::Translation ? t.data()
                            : channel.path == GlbChannel::Path::Rotation  ? r.data()
                                                                          : s.data();
            SampleChannel(channel, seconds, target);
        }
        // A node given as a matrix keeps that exact matrix unless a channel targets it. The extra
        // turn below is multiplied on the right, so it acts before the node's own transform.
        local[i] = rig.givenAsMatrix && !animated ? rig.local : ComposeTransform(t, r, s);
        // QX_SetNode's rotation is given in engine axes about the node's own origin.
        if (i < object.turns.size() && object.turns[i])
            local[i] = MultiplyMatrices(local[i], ToEngineAxes(FromRotation(*object.turns[i])));
    }
    std::vector<GlbMatrix> world(count);
    std::vector<bool> done(count, false);
    // Parents were checked for cycles at load time.
    std::function<const GlbMatrix&(size_t)> worldOf = [&](size_t i) -> const GlbMatrix& {
        // Each world matrix is computed once, by recursion, since a parent may have a higher
        // number than its child. The vector is sized beforehand, so the returned references stay
        // valid meanwhile.
        if (!done[i]) {
            const int parent = object.rig[i].parent;
            world[i] = parent >= 0 ? MultiplyMatrices(worldOf(static_cast<size_t>(parent)), local[i]) : local[i];
            done[i] = true;
        }
        return world[i];
    };
    object.pose.resize(count);
    // bindWorldInverse takes a stored vertex back to node space and the world matrix brings it out
    // again; in the pose of storage the two cancel to the identity.
    for (size_t i = 0; i < count; ++i)
        object.pose[i] = ToEngineAxes(MultiplyMatrices(worldOf(i), object.rig[i].bindWorldInverse));
    if (!object.skins.empty()) SetJointRows(object, world);
    if (!object.morphs.empty()) {
        for (MorphSet& set : object.morphs) {
            // Starting from the rest weights lets a set without a matching channel return to rest.
            // The count check matters because SampleChannel does not know the size of out.
            std::vector<float> weights = set.restWeights;
            for (const GlbChannel& channel : object.channels)
                if (channel.path == GlbChannel::Path::Weights && channel.node == set.node &&
                    channel.weightCount == weights.size())
                    SampleChannel(channel, seconds, weights.data());
            // Only a change costs the blend and the upload.
            if (weights != set.weights) set.weights = std::move(weights), set.verticesStale = true;
        }
        ApplyMorphWeights(object);
    }
}

void SetJointRows(ObjectSlot& object, const std::vector<GlbMatrix>& world) {
    size_t jointCount = 0;
    for (const SkinRig& skin : object.skins) jointCount += skin.joints.size();
    object.jointRows.resize(jointCount * kJointFloats);
    for (const SkinRig& skin : object.skins) {
        for (size_t j = 0; j < skin.joints.size(); ++j) {
            const size_t node = static_cast<size_t>(skin.joints[j]);
            // The inverse bind matrix acts first, taking the vertex into the joint's space. A
            // joint number beyond the nodes counts as an unmoved node.
            const GlbMatrix m = ToEngineAxes(MultiplyMatrices(
                node < world.size() ? world[node] : GlbMatrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
                skin.inverseBind[j]));
            // Column-major becomes row by row, and the constant last row is dropped. After a skin
            // of 3 joints the next needs firstJoint 3, so its rows start at float 36.
            float* rows = &object.jointRows[(skin.firstJoint + j) * kJointFloats];
            for (size_t row = 0; row < 3; ++row)
                for (size_t column = 0; column < 4; ++column) rows[row * 4 + column] = m[column * 4 + row];
        }
    }
}

void ApplyMorphWeights(ObjectSlot& object) {
    for (MorphSet& set : object.morphs) {
        if (!set.verticesStale) continue;
        set.verticesStale = false;
        for (uint32_t v = 0; v < set.vertexCount; ++v) {
            const size_t at = set.firstVertex + v;
            if (at >= object.vertices.size() || at >= object.restVertices.size()) break;
            // Blending restarts from the rest vertex, otherwise the offsets would pile up with
            // each change of weights.
            MeshVertex out = object.restVertices[at];
            for (size_t t = 0; t < set.weights.size(); ++t) {
                const float w = set.weights[t];
                if (w == 0.0f) continue;
                if (!set.positionOffsets[t].empty()) {
                    const float* d = &set.positionOffsets[t][v * 3];
                    out.x += w * d[0], out.y += w * d[1], out.z += w * d[2];
                }
                if (!set.normalOffsets[t].empty()) {
                    const float* d = &set.normalOffsets[t][v * 3];
                    out.nx += w * d[0], out.ny += w * d[1], out.nz += w * d[2];
                }
            }
            const float length = std::sqrt(out.nx * out.nx + out.ny * out.ny + out.nz * out.nz);
            if (length > 0.0f) out.nx /= length, out.ny /= length, out.nz /= length;
            object.vertices[at] = out;
        }
        object.verticesChanged = true;
    }
}

Vec3 PosedVertex(const ObjectSlot& object, const MeshPart& part, uint32_t vertex) {
    const MeshVertex& v = object.vertices[vertex];
    if (part.skin >= 0 && vertex < object.skinning.size() && static_cast<size_t>(part.skin) < object.skins.size()) {
        const SkinRig& skin = object.skins[static_cast<size_t>(part.skin)];
        const VertexSkin& s = object.skinning[vertex];
        Vec3 sum;
        for (size_t k = 0; k < 4; ++k) {
            // A vertex's joint numbers count within its own skin, hence the firstJoint offset. The
            // four moved positions are averaged by weight.
            const float* r = &object.jointRows[(skin.firstJoint + s.joints[k]) * kJointFloats];
            const float w = s.weights[k];
            sum.x += w * (r[0] * v.x + r[1] * v.y + r[2] * v.z + r[3]);
            sum.y += w * (r[4] * v.x + r[5] * v.y + r[6] * v.z + r[7]);
            sum.z += w * (r[8] * v.x + r[9] * v.y + r[10] * v.z + r[11]);
        }
        return sum;
    }
    // An object not yet posed has an empty pose, and its vertices are returned as stored.
    if (static_cast<size_t>(part.node) < object.pose.size())
        return Apply(object.pose[static_cast<size_t>(part.node)].data(), v.x, v.y, v.z, 1.0f);
    return {v.x, v.y, v.z};
}

}  // namespace kelvo::qx
