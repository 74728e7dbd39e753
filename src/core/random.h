// The program's dice: every random choice of the world goes through Rnd, which
// draws from the host's seeded generator, so a fixed seed replays a run.
#pragma once

namespace kelvo {

// 1..n; 0 when n is 0.
int Rnd(int n);

}  // namespace kelvo
