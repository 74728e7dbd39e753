// Posing an object's nodes: the animation channels sampled at a clip time,
// with the extra rotations of QX_SetNode, give each node a matrix that moves
// its stored vertices (stored in the file's rest pose) to where they are now.
// Nodes move rigidly: skins and morph targets are not evaluated.
#pragma once
#include "object_table.h"

namespace kelvo::qx {

// Animation frames are counted at this rate of clip time.
inline constexpr float kAnimationFramesPerSecond = 30.0f;

// Recomputes object.pose for the clip time in seconds.
void PoseObject(ObjectSlot& object, float seconds);

// Inverse of a matrix without projection (rotation, scale, translation); the
// identity for a singular one (a node scaled to nothing has no rest frame).
GlbMatrix InverseAffine(const GlbMatrix& m);

// The value of a channel at a time (3 or 4 numbers into out).
void SampleChannel(const GlbChannel& channel, float seconds, float* out);

}  // namespace kelvo::qx
