// Conditions and game-state sets: lists of tests on game variables, the second
// also carrying assignments (operator 0). Scenes, object scripts and dialogue
// entries use both.
#pragma once

namespace kelvo {

// True when every test of condition n holds (n = 0, or an empty list, holds).
bool CheckConditions(int n);
// When every test of list n holds and it has at least one assignment, performs
// the assignments in order; otherwise nothing changes.
void ApplyGameState(int n);

}  // namespace kelvo
