// A modal message with a caption and an OK button. Without a display the text
// goes to standard error instead.
#pragma once

namespace kelvo::win {

void MessageBox(const char* text, const char* caption);

}  // namespace kelvo::win
