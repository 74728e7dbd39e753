// The computer's screen: over the entry's full-screen picture, the entry's
// text while the terminal shows it (activities/computer_terminal.h).
#pragma once

namespace kelvo {

// Where the text block's last line lies: 430 - 2 line heights.
inline constexpr float kComputerTextBottom = 390.0f;
inline constexpr float kComputerTextX = 15.0f;

// The top of the text block of `lines` lines: its last line at 390, its
// first never above 0.
float ComputerTextTop(int lines);

// The current entry's text, white with a shadow, when the text is shown.
void DrawComputer();

}  // namespace kelvo
