// The author's warnings of `kelvo-dialogue check`, beyond what the loader
// reports: faults of a dialogue file that load without complaint but make an
// entry or a pattern dead, or show a variable name on screen. Only cases that
// can be proved from the file are reported.
#pragma once
#include <string>
#include <vector>

#include "conversation/dialogue_db.h"

namespace kelvo::tool {

struct LintWarning {
    int Line = 0;  // line of the dialogue file
    std::string Text;
};

// "STARTSWITH", ..., "words in order" for a MatchMode.
const char* MatchModeName(int match);

// The warnings, in the order of their lines. `variableNames` are the names
// the substitution knows ("_NAME", ...).
std::vector<LintWarning> LintDialogue(const DialogueData& db, const std::vector<std::string>& variableNames);

}  // namespace kelvo::tool
