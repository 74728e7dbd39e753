// Where two segments of the floor plane (x, z) cross.
#pragma once

namespace kelvo::qx {

struct FloorPoint {
    float x = 0.0f, z = 0.0f;
};

// True when segment a1-a2 and segment b1-b2 share a point, ends included, and
// are not parallel; at is that point then. Parallel segments (overlapping
// ones too) and segments of zero length never cross.
bool SegmentsCross(FloorPoint a1, FloorPoint a2, FloorPoint b1, FloorPoint b2, FloorPoint& at);

}  // namespace kelvo::qx
