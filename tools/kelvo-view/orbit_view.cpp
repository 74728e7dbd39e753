/*
 * Loads one object into a fixed engine slot and draws it from a camera that circles its centre.
 * LoadView must succeed first: it derives the centre, radius and frame count that the other
 * functions rely on. Orbit and StepFrame only change the numbers in OrbitView; DrawView turns them
 * into camera, light and pose each time it is called.
 */
#include "orbit_view.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>
#include <string>

#include "material_registry.h"
#include "node_pose.h"
#include "object_table.h"
#include "qx/qx.h"

namespace kelvo::view {
namespace {

constexpr float kFieldOfView = 0.7853982f;
constexpr float kPitchLimit = 1.5f;

// The length is the latest final key time among the channels, which relies on each channel's times
// ascending; without keys it is 0.
float AnimationSeconds(const qx::ObjectSlot& object) {
    float seconds = 0.0f;
    for (const qx::GlbChannel& channel : object.channels) {
        if (!channel.times.empty()) seconds = std::max(seconds, channel.times.back());
    }
    return seconds;
}

}  // namespace

bool LoadView(const char* objectFile, const char* animationFile, OrbitView& view) {
    if (!QX_LoadObject(kViewSlot, objectFile)) return false;
    // Follows the object because both go into the same slot.
    if (animationFile && !QX_LoadAnimation(kViewSlot, animationFile, nullptr, 0, 0)) return false;
    float low[3], high[3];
    QX_GetObjectBox(kViewSlot, &low[0], &low[1], &low[2], &high[0], &high[1], &high[2]);
    float squared = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        view.centre[axis] = (low[axis] + high[axis]) * 0.5f;
        squared += (high[axis] - low[axis]) * (high[axis] - low[axis]);
    }
    // Half the box's diagonal: a box of 2 by 4 by 4 gives sqrt(36) / 2 = 3. The minimum keeps the
    // camera off the centre when the box has no size.
    view.radius = std::max(std::sqrt(squared) * 0.5f, 0.01f);
    const qx::ObjectSlot* object = qx::FindObject(kViewSlot);
    // Rounded up so that a partial last frame is reached: a length of 30.2 frames gives 31.
    view.frameCount =
        object ? static_cast<int>(std::ceil(AnimationSeconds(*object) * qx::kAnimationFramesPerSecond)) : 0;
    return true;
}

void ListContents(const OrbitView& view, std::ostream& out) {
    const qx::ObjectSlot* object = qx::FindObject(kViewSlot);
    if (!object) return;
    out << "nodes:\n";
    for (size_t i = 0; i < object->nodes.size(); ++i) out << "  " << i << ' ' << object->nodes[i].name << '\n';
    out << "materials:\n";
    std::set<int> listed;
    for (const qx::MeshPart& part : object->parts) {
        const qx::Material* material = qx::FindMaterial(part.material);
        // Parts can share a material; the set lets each number be printed once.
        if (material && listed.insert(part.material).second)
            out << "  " << part.material << ' ' << material->name << '\n';
    }
    out << "animation:\n";
    if (view.frameCount > 0) {
        out << "  " << object->channels.size() << " channels, " << view.frameCount << " frames at "
            << qx::kAnimationFramesPerSecond << " per second\n";
    }
}

void Orbit(OrbitView& view, float heading, float pitch) {
    // Keeps the heading within half a turn either way, however long the user turns: 3.10 + 0.08
    // becomes about -3.10.
    view.heading = std::remainder(view.heading + heading, 2.0f * static_cast<float>(M_PI));
    view.pitch = std::clamp(view.pitch + pitch, -kPitchLimit, kPitchLimit);
}

void StepFrame(OrbitView& view) {
    if (view.frameCount <= 0) return;
    // Frames run from 0 to frameCount inclusive, so with 31 the step after 31 goes back to 0.
    view.frame = (view.frame + 1) % (view.frameCount + 1);
}

void DrawView(const OrbitView& view) {
    // The eye looks along (sin h cos p, sin p, cos h cos p) in the engine's
    // axes (y down), from far enough back for the whole sphere to fit.
    const float distance = view.zoom * view.radius / std::sin(kFieldOfView * 0.5f) * 1.1f;
    const float forward[3] = {std::sin(view.heading) * std::cos(view.pitch), std::sin(view.pitch),
                              std::cos(view.heading) * std::cos(view.pitch)};
    QX_SetFOV(kFieldOfView);
    // The object's far side lies at most one radius beyond its centre, well within these distances
    // at any zoom.
    QX_SetFarPlaneEx(distance + view.radius * 4.0f, distance + view.radius * 8.0f, distance + view.radius * 8.0f);
    QX_SetCamera(view.centre[0] - forward[0] * distance, view.centre[1] - forward[1] * distance,
                 view.centre[2] - forward[2] * distance, view.pitch, view.heading);
    // Dim enough that no face saturates, so faces at different angles look different.
    QX_SetAmbientLight(0.3f);
    QX_SetLightVector(0.3f + forward[0], 1.0f, 0.3f + forward[2]);
    QX_SetLightColor(0.7f, 0.7f, 0.7f);
    // The pose is set before the object is queued and drawn; an object without animation skips it.
    if (view.frameCount > 0) QX_Animate(kViewSlot, view.frame);
    QX_ClearRGB(0.25f, 0.28f, 0.32f);
    QX_ClearObjects();
    QX_AddObject(kViewSlot, 0, 0, 0, 0, 0, 0, 1);
    QX_DrawObjects();
}

}  // namespace kelvo::view
