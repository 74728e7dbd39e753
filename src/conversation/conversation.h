// The conversation subsystem as the main loop sees it.
#pragma once

namespace kelvo {

// The typed line handed over by the input handling, lower-cased.
inline bool LineReady = false;
inline char InputText[256] = {};

// Conversation hold (the character keeps facing the user while it lasts).
inline bool ConvHold = false;
inline bool LookAt = false;
inline int HoldTimer = 0;

void SetupSubstituteVars();
// Loads the dialogue file; false when it cannot be read.
bool LoadDialogue(const char* fileName, bool fromBank);
void ReplyStep();
void ProcessTypedLine();
void ClearTextSlots();
void EmptyTextSlot(int slot);
// "_DOING" becomes the followed object's activity text, or "Nothing much".
void SetDoingVariable();

}  // namespace kelvo
