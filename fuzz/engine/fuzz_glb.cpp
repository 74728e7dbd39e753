// Any bytes must read as a mesh file or fail cleanly: ReadGlb either refuses
// them or gives a model whose indexes all point inside its own arrays (joints
// inside their skin, morph targets as long as their primitive), and sampling
// every animation channel stays inside the channel's values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "glb_reader.h"
#include "node_pose.h"

// The checks build on each other: the first pass over the nodes proves their primitive numbers
// valid, and the later pass uses those numbers as indexes without testing them again. An abort is
// what reports a broken promise to the fuzzer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto model = kelvo::qx::ReadGlb(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!model) {
        if (error.empty()) std::abort();  // every refusal says why
        return 0;
    }
    for (const kelvo::qx::GlbNode& node : model->nodes) {
        // Only the upper bound is tested; a negative parent is accepted.
        if (node.parent >= static_cast<int>(model->nodes.size())) std::abort();
        for (int p : node.primitives)
            if (p < 0 || static_cast<size_t>(p) >= model->primitives.size()) std::abort();
    }
    for (const kelvo::qx::GlbPrimitive& primitive : model->primitives) {
        // Three floats make a position, so 12 floats are 4 vertices and the highest valid index is
        // 3.
        const size_t vertices = primitive.positions.size() / 3;
        if (primitive.indices.size() % 3) std::abort();
        for (uint32_t index : primitive.indices)
            if (index >= vertices) std::abort();
        if (primitive.material >= static_cast<int>(model->materials.size())) std::abort();
        if (primitive.normals.size() != primitive.positions.size()) std::abort();
        // A skinned primitive carries four joints and four weights per vertex; an unskinned one
        // has no joints.
        if (!primitive.joints.empty() &&
            (primitive.joints.size() != vertices * 4 || primitive.weights.size() != vertices * 4))
            std::abort();
        for (const kelvo::qx::GlbMorphTarget& target : primitive.targets)
            if ((!target.positions.empty() && target.positions.size() != primitive.positions.size()) ||
                (!target.normals.empty() && target.normals.size() != primitive.positions.size()))
                std::abort();
    }
    // Joint numbers count within a skin, and the skin is known only from the node that uses the
    // primitive.
    for (const kelvo::qx::GlbNode& node : model->nodes) {
        if (node.skin >= static_cast<int>(model->skins.size())) std::abort();
        for (int p : node.primitives) {
            const kelvo::qx::GlbPrimitive& primitive = model->primitives[static_cast<size_t>(p)];
            // Must come before the joint loop, which indexes skins with node.skin.
            if (!primitive.joints.empty() && node.skin < 0) std::abort();
            for (uint16_t joint : primitive.joints)
                if (joint >= model->skins[static_cast<size_t>(node.skin)].joints.size()) std::abort();
        }
    }
    for (const kelvo::qx::GlbSkin& skin : model->skins) {
        // Each joint needs its own inverse bind entry.
        if (skin.inverseBind.size() != skin.joints.size()) std::abort();
        for (int joint : skin.joints)
            if (joint < 0 || static_cast<size_t>(joint) >= model->nodes.size()) std::abort();
    }
    for (const kelvo::qx::GlbChannel& channel : model->channels) {
        std::vector<float> value(channel.Width());
        // The times cover before zero, zero itself, a fraction and a very late time; value holds
        // exactly Width() floats for the result.
        for (float t : {-1.0f, 0.0f, 0.37f, 1e6f}) kelvo::qx::SampleChannel(channel, t, value.data());
    }
    return 0;
}
