// Posing an object: the animation channels sampled at a clip time, with the
// extra rotations of QX_SetNode, give each node a matrix that moves its stored
// vertices (stored in the file's rest pose) to where they are now, each skin
// joint a matrix that moves the bind-space vertices of skinned parts, and each
// set of morph targets its weights (blended into the vertices at once).
#pragma once
#include "object_table.h"

namespace kelvo::qx {

// Animation frames are counted at this rate of clip time.
inline constexpr float kAnimationFramesPerSecond = 30.0f;

// Recomputes object.pose for the clip time in seconds.
void PoseObject(ObjectSlot& object, float seconds);

// The same transform in engine axes (the half turn about x on both sides).
GlbMatrix ToEngineAxes(const GlbMatrix& m);

// Fills object.jointRows from node world matrices (glTF axes, model space).
void SetJointRows(ObjectSlot& object, const std::vector<GlbMatrix>& world);

// Blends the morph targets of every set whose weights changed into the
// vertices and marks them to be sent again.
void ApplyMorphWeights(ObjectSlot& object);

// Where the current pose draws a vertex of a part, in the object's own space
// (engine axes): the node's pose or the skin's joints applied to the stored
// vertex. The drawing does the same on the GPU; this is for checks on the CPU.
Vec3 PosedVertex(const ObjectSlot& object, const MeshPart& part, uint32_t vertex);

// Inverse of a matrix without projection (rotation, scale, translation); the
// identity for a singular one (a node scaled to nothing has no rest frame).
GlbMatrix InverseAffine(const GlbMatrix& m);

// The value of a channel at a time (3 or 4 numbers into out).
void SampleChannel(const GlbChannel& channel, float seconds, float* out);

}  // namespace kelvo::qx
