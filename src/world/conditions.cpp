/*
 * Evaluates and applies numbered condition records whose slots either compare a game variable or
 * assign to it. ConditionTrue stops at the first comparison that fails; ConditionApply calls it
 * first and only then walks the same slots for assignments. Both work on the shared GameVar table,
 * so applying one condition can change the result of a later one.
 */
#include "world/conditions.h"

#include "world/world_records.h"

namespace kelvo {
namespace {

bool ValidCondition(int condition) {
    return condition >= 1 && condition <= ConditionMax && condition < static_cast<int>(Condition.size());
}

GameVarRecord* VariableOf(const ConditionTestRecord& test) {
    if (test.Var < 1 || test.Var > GameVarMax || test.Var >= static_cast<int>(GameVar.size())) return nullptr;
    return &GameVar[test.Var];
}

}  // namespace

bool ConditionTrue(int condition) {
    if (condition == 0) return true;
    if (!ValidCondition(condition)) return false;
    const ConditionRecord& record = Condition[condition];
    for (int t = 1; t <= record.TestMax && t < static_cast<int>(record.Test.size()); ++t) {
        const ConditionTestRecord& test = record.Test[t];
        // Skipped before the variable lookup, so an assignment with a bad variable number does not
        // make the condition false.
        if (test.Op == 0) continue;
        const GameVarRecord* variable = VariableOf(test);
        if (!variable) return false;
        switch (test.Op) {
            case 1:
                if (!(variable->Value == test.Value)) return false;
                break;
            case 2:
                if (!(variable->Value != test.Value)) return false;
                break;
            case 3:
                if (!(variable->Value < test.Value)) return false;
                break;
            case 4:
                if (!(variable->Value > test.Value)) return false;
                break;
            default:
                return false;
        }
    }
    return true;
}

void ConditionApply(int condition) {
    // Condition 0 stops here although it counts as true. The comparisons all run before the first
    // assignment, so assignments cannot affect them.
    if (!ValidCondition(condition) || !ConditionTrue(condition)) return;
    ConditionRecord& record = Condition[condition];
    for (int t = 1; t <= record.TestMax && t < static_cast<int>(record.Test.size()); ++t) {
        const ConditionTestRecord& test = record.Test[t];
        if (test.Op != 0) continue;
        if (GameVarRecord* variable = VariableOf(test)) variable->Value = test.Value;
    }
}

}  // namespace kelvo
