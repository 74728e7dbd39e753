// The conversation subsystem as the main loop sees it.
#pragma once

#include "core/conversation_state.h"
#include "world/speech_slots.h"

namespace kelvo {

void SetupSubstituteVars();
// Loads the dialogue file; false when it cannot be read.
bool LoadDialogue(const char* fileName, bool fromBank);
void ReplyStep();
void ProcessTypedLine();
// "_DOING" becomes the followed object's activity text, or "Nothing much".
void SetDoingVariable();

}  // namespace kelvo
