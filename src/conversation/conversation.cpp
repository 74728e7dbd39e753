#include "conversation/conversation.h"

#include <string>

#include "core/environment.h"
#include "core/input_state.h"
#include "core/run_state.h"

// The dialogue database, matching and replies arrive with the conversation
// work; until then a typed line only understands the quit request.
namespace kelvo {

namespace {

bool IsQuitRequest(const char* text) {
    // Blanks and full stops around the word do not matter.
    std::string word;
    for (const char* p = text; *p; ++p)
        if (*p != ' ' && *p != '.') word += *p;
    return word == "quit" || word == "q";
}

}  // namespace

void SetupSubstituteVars() {}
void ReplyStep() {}

void ProcessTypedLine() {
    if (!LineReady) return;
    if (IsQuitRequest(InputText)) {
        QuitConfirm = true;
        if (BookIsOpen()) CloseBook();
        if (ComputerIsOpen()) CloseComputer();
    }
    InputText[0] = '\0';
    InputLine[0] = '\0';
    InputLen = 0;
    LineReady = false;
}

void SetDoingVariable() {}

}  // namespace kelvo
