// QX_LoadAnimation, QX_Animate and QX_SetNode: node, skin and morph animation
// from glTF files. The animation file's channels are matched to the object's
// nodes by name, so one animation file can serve every mesh built on the same
// skeleton.
#include <string>

#include "engine_log.h"
#include "file_access.h"
#include "glb_reader.h"
#include "node_pose.h"
#include "object_table.h"
#include "placement_matrix.h"
#include "qx/qx.h"

using namespace kelvo::qx;

extern "C" {

QX_EXPORT int QX_LoadAnimation(int slot, const char* skeleton, const char* vertexAnimation, int flags, int reserved) {
    // Morph-target animation comes as "weights" channels of the skeleton file,
    // so the vertex animation file is not read.
    (void)vertexAnimation, (void)flags, (void)reserved;
    ObjectSlot* object = FindObjectToChange(slot);
    if (!object || !skeleton) return 0;
    const std::optional<std::string> bytes = ReadContent(skeleton);
    if (!bytes) return 0;
    std::string error;
    const std::optional<GlbModel> model = ReadGlb(*bytes, error);
    if (!model) {
        ReportOnce(std::string("animation not loaded (") + error + "): " + skeleton);
        return 0;
    }
    std::vector<GlbChannel> channels;
    for (const GlbChannel& channel : model->channels) {
        const std::string& name = model->nodes[static_cast<size_t>(channel.node)].name;
        for (size_t i = 0; i < object->nodes.size(); ++i) {
            if (object->nodes[i].name != name) continue;
            GlbChannel matched = channel;
            matched.node = static_cast<int>(i);
            channels.push_back(std::move(matched));
            break;
        }
    }
    object->channels = std::move(channels);
    PoseObject(*object, 0.0f);
    return 1;
}

QX_EXPORT void QX_Animate(int slot, int frame) {
    ObjectSlot* object = FindObjectToChange(slot);
    if (!object) return;
    PoseObject(*object, static_cast<float>(frame < 0 ? 0 : frame) / kAnimationFramesPerSecond);
}

// Mode 2 turns the node by the current placement matrix (the head looking at
// something); mode 1 does the same while the program eases the angles back
// (it shrinks them itself between calls); mode 0 releases the node to its animation.
QX_EXPORT void QX_SetNode(int slot, int node, int mode) {
    ObjectSlot* object = FindObjectToChange(slot);
    if (!object || node < 0 || static_cast<size_t>(node) >= object->turns.size()) return;
    if (mode == 0)
        object->turns[static_cast<size_t>(node)].reset();
    else if (mode == 1 || mode == 2)
        object->turns[static_cast<size_t>(node)] = CurrentPlacement();
    else
        return;
    PoseObject(*object, object->animationSeconds);
}

}  // extern "C"
