#include "behaviour/game_state.h"

#include "world/conditions.h"

namespace kelvo {

// The condition records hold both kinds of list; the rules are kept with them.
bool CheckConditions(int n) {
    return ConditionTrue(n);
}

void ApplyGameState(int n) {
    ConditionApply(n);
}

}  // namespace kelvo
