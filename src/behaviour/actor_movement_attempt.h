// The step an actor is trying to take this frame: where it stands, the move
// it planned and the candidate position that the collision steps reshape.
#pragma once

namespace kelvo {

struct MoveAttempt {
    int actindex = 0;
    float oldX = 0.0f;  // position before the step
    float oldZ = 0.0f;
    float mx = 0.0f;  // the planned move
    float mz = 0.0f;
    float step = 0.0f;  // its length
    float nx = 0.0f;    // candidate position
    float nz = 0.0f;
    float workY = 0.0f;  // floor height at the front probe, where a climbable surface leads
    int hits = 0;        // boxes, actors and walls met on the way

    void FallBack() {
        nx = oldX;
        nz = oldZ;
    }
};

}  // namespace kelvo
