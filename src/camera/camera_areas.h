// The per-frame area checks of the characters: the walk-effect box each one
// stands in, and the triggered omni lights (the routines are declared in
// camera/character_cameras.h).
#pragma once
#include "world/world_records.h"

namespace kelvo {

// A circle-shaped trigger area: centre at the quad's first corner, radius the
// distance in x between its first and fourth corners; the edge is inside.
bool PointInTriggerCircle(const QuadCorners& quad, float x, float z);

}  // namespace kelvo
