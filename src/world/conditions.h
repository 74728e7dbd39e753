// Conditions: tests on game variables, and the assignments they carry.
#pragma once

namespace kelvo {

// Condition 0 is always true; otherwise every test with operator 1 to 4 must
// hold (1 equal, 2 not equal, 3 less than, 4 greater than; operator 0 is an
// assignment and no test); any other operator makes the condition false. A
// condition or variable number outside its table makes the condition false.
bool ConditionTrue(int condition);

// When the condition holds, every assignment test (operator 0) sets its
// variable to its value; otherwise nothing changes.
void ConditionApply(int condition);

}  // namespace kelvo
