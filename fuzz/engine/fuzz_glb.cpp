// Any bytes must read as a mesh file or fail cleanly: ReadGlb either refuses
// them or gives a model whose indexes all point inside its own arrays, and
// sampling every animation channel stays inside the channel's values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "glb_reader.h"
#include "node_pose.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto model = kelvo::qx::ReadGlb(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!model) {
        if (error.empty()) std::abort();  // every refusal says why
        return 0;
    }
    for (const kelvo::qx::GlbNode& node : model->nodes) {
        if (node.parent >= static_cast<int>(model->nodes.size())) std::abort();
        for (int p : node.primitives)
            if (p < 0 || static_cast<size_t>(p) >= model->primitives.size()) std::abort();
    }
    for (const kelvo::qx::GlbPrimitive& primitive : model->primitives) {
        const size_t vertices = primitive.positions.size() / 3;
        if (primitive.indices.size() % 3) std::abort();
        for (uint32_t index : primitive.indices)
            if (index >= vertices) std::abort();
        if (primitive.material >= static_cast<int>(model->materials.size())) std::abort();
    }
    for (const kelvo::qx::GlbChannel& channel : model->channels) {
        float value[4];
        for (float t : {-1.0f, 0.0f, 0.37f, 1e6f}) kelvo::qx::SampleChannel(channel, t, value);
    }
    return 0;
}
