// An automated run of the program (KELVO_FRAMES, KELVO_SHOT; docs/automation.md):
// it ends in order after a given number of passes, and its last frame is saved
// to a picture before it is shown.
#pragma once
#include "host/automation.h"

namespace kelvo {

// The passes and the picture of this run (the scheduled input is handed to
// the host separately).
void StartAutomatedRun(const win::Automation& automation);
// Before each page flip: on the last pass, the frame drawn goes to the picture
// (the back buffer holds it then).
void ShotBeforeFlip();
// After each pass: the session ends in order after the last one.
void AutomationAfterPass();

}  // namespace kelvo
