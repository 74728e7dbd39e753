// The character icon bar that slides down from the top edge when the pointer
// touches it.
#pragma once

namespace kelvo {

inline constexpr float kIconBarClosed = -40.0f;

struct IconBarState {
    bool shown = false;
    bool opening = false;
    float position = kIconBarClosed;  // vertical offset: -40 closed, 0 open
    float speed = 0.0f;
    float acceleration = 0.0f;
    int highlighted = 0;  // actor under the pointer, 0 = none
};
inline IconBarState IconBar;

// One logic step of the bar against the pointer position (`MouseX`, `MouseY`).
void IconBarStep();

}  // namespace kelvo
