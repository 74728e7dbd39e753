#include "conversation/conversation.h"

#include "runtime/input_state.h"

// The dialogue database, matching and replies arrive with the conversation
// work; until then a typed line is accepted and dropped.
namespace kelvo {

void SetupSubstituteVars() {}
bool LoadDialogue(const char*, bool) { return true; }
void ReplyStep() {}

void ProcessTypedLine() {
    if (!LineReady) return;
    InputText[0] = '\0';
    InputLine[0] = '\0';
    InputLen = 0;
    LineReady = false;
}

void ClearTextSlots() {}
void EmptyTextSlot(int) {}
void SetDoingVariable() {}

}  // namespace kelvo
