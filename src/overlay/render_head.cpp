/*
 * Aims a head node at a look point or eases it back to rest, one step per call. HeadTurn measures
 * the direction, passes targets out of reach on to HeadRelax, and otherwise scales the clamped
 * angles by a blend that grows with each call. Both keep their progress in the caller's HeadState,
 * so the same state has to be passed for a character every time.
 */
#include "overlay/render_head.h"

#include <algorithm>
#include <cmath>

#include "overlay/render_floor.h"
#include "platform/engine_binding.h"
#include "world/world_records.h"

namespace kelvo {

namespace {

constexpr float kRelaxFactor = 0.8f;
// Modes of QX_SetNode: release to the animation, ease back, hold a turn.
constexpr int kNodeRelease = 0;
constexpr int kNodeRelaxing = 1;
constexpr int kNodeTurned = 2;

void PoseHead(int slot, int node, float yaw, float pitch, int mode) {
    QX_MatriceClear();
    QX_MatriceRotate(yaw, 0.0f, 1.0f, 0.0f);
    QX_MatriceRotate(pitch, 1.0f, 0.0f, 0.0f);
    QX_SetNode(slot, node, mode);
}

}  // namespace

void HeadTurn(int a, int slot, int node, HeadState& head) {
    const ActorRecord& actor = Actor[a];
    float dx = actor.LookPoint[0] - actor.X;
    float dy = actor.LookPoint[1] - (actor.Y - actor.Height);
    float dz = actor.LookPoint[2] - actor.Z;
    const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
    // A look point exactly at the head leaves all three at zero instead of dividing by zero.
    if (length != 0.0f) {
        dx /= length;
        dy /= length;
        dz /= length;
    }
    // Straight ahead is pi; brought into 0..2pi so that a target just to one
    // side does not count as behind the character for some headings.
    float yaw = std::remainder(std::atan2(dx, dz) + actor.Heading - kPi, kTwoPi) + kPi;
    // The clamp keeps a rounding error from taking acos out of its domain, which would give NaN. A
    // level target has dy 0 and so pitch pi/2.
    float pitch = std::acos(std::clamp(-dy, -1.0f, 1.0f));
    if (std::fabs(yaw - kPi) >= kHalfPi || std::fabs(pitch - kHalfPi) >= kHalfPi) {
        HeadRelax(a, slot, node, head);
        return;
    }
    yaw = std::clamp(yaw, kHeadYawMin, kHeadYawMax);
    pitch = std::clamp(pitch, kHeadPitchMin, kHeadPitchMax);
    // The blend from before this call scales the angles: the first call shows no turn, and the
    // twelfth the full one, after eleven steps of 0.098.
    const float blend = head.Blend;
    head.Blend = std::min(1.0f, blend + kHeadStep);
    head.Yaw = (yaw - kPi) * blend;
    head.Pitch = (pitch - kHalfPi) * blend;
    PoseHead(slot, node, head.Yaw + kTwoPi, head.Pitch, kNodeTurned);
    head.Turned = true;
}

void HeadRelax(int a, int slot, int node, HeadState& head) {
    const int lookObject = Actor[a].LookObject;
    if (!head.Turned) {
        head.Object = lookObject;
        return;
    }
    head.Yaw *= kRelaxFactor;
    head.Pitch *= kRelaxFactor;
    PoseHead(slot, node, head.Yaw, head.Pitch, kNodeRelaxing);
    // A yaw of 0.5 gets below pi/32 on the eighth call (0.5 * 0.8^8 = 0.084). The reset also
    // returns Blend to 0, so the next turn starts gradually again.
    if (std::fabs(head.Yaw) < kHeadStep && std::fabs(head.Pitch) < kHeadStep) {
        QX_SetNode(slot, node, kNodeRelease);
        head = HeadState{};
        head.Object = lookObject;
    }
}

}  // namespace kelvo
