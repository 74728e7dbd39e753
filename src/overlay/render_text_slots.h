// The texts drawn over the 3D view each frame: the characters' speech, the
// typed line and the heads-up message.
#pragma once

namespace kelvo {

// Speech further than this from the camera's eye is not drawn.
inline constexpr float kSpeechRange = 2400.0f;

// The text colour table of the heads-up message and the book pages: index 0..7.
struct TextRgb {
    float r, g, b;
};
TextRgb TextTableColour(int index);

// Whether speech slot `slot` (2..50) is shown this frame: it has time left,
// and a slot of a character needs the character drawn, in the current room
// and within kSpeechRange of the eye.
bool SpeechSlotVisible(int slot);

// Nothing while the quit question is shown. Speech slots count down once per
// frame that ran a logic tick.
void DrawTextSlots();

}  // namespace kelvo
