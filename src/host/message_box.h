// A modal message with a caption and an OK button. Without a display the text
// goes to standard error instead.
#pragma once

namespace kelvo::win {

void MessageBox(const char* text, const char* caption);

// Whether MessageBox puts up a window: there is a display and the run is not
// unattended (messages kept on standard error, offscreen driver, KELVO_CLOCK=virtual, or any of KELVO_FRAMES,
// KELVO_INPUT, KELVO_SHOT set), so nothing ever waits for a click nobody makes.
bool MessageBoxesAreShown();

// From here on every message goes to standard error (a screen-saver hack: a
// dialog under a locked screen would wait forever).
void KeepMessagesOnStandardError();

}  // namespace kelvo::win
