/*
 * Moves the icon bar by one step per call and picks the actor whose icon lies under the pointer.
 * PointerActions runs it after it has handled the click. A click therefore uses the highlight that
 * an earlier step left behind.
 */
#include "session/icon_bar.h"

#include <algorithm>
#include <cmath>

#include "core/input_state.h"
#include "core/run_state.h"

namespace kelvo {

void IconBarStep() {
    IconBarState& bar = IconBar;
    if (!bar.shown) {
        // A hidden bar highlights nothing, so a click where its icons would be
        // does not switch characters.
        bar.highlighted = 0;
        if (MouseY > 20) return;
        bar.shown = true;
        bar.opening = true;
        bar.speed = 10.0f;
        bar.acceleration = 0.5f;
    }
    if (MouseY < 65 && bar.opening) {
        // From 10 the speed falls by 0.5 a step and is truncated, so the moves are 9, 9, 8, 8 and
        // so on down to 0; the position is held at 0.
        bar.speed -= 0.5f;
        if (bar.speed <= 0.0f) bar.speed = 0.5f;
        bar.position = std::min(0.0f, bar.position + std::trunc(bar.speed));
    } else {
        // Clearing `opening` makes the retreat final: a pointer that comes back does not stop it,
        // and only a fully closed bar can open again.
        bar.opening = false;
        bar.speed = std::min(15.0f, bar.speed + 0.5f);
        bar.position -= std::trunc(bar.speed);
        if (bar.position < kIconBarClosed) {
            bar.position = kIconBarClosed;
            bar.shown = false;
        }
    }
    bar.highlighted = 0;
    for (int k = 1; k <= SelectableActors.count; ++k) {
        const IconRect& r = IconRects[k];
        if (MouseX >= r.left && MouseX <= r.right && MouseY >= r.top && MouseY <= r.bottom) {
            bar.highlighted = SelectableActors.actor[k];
            break;
        }
    }
}

}  // namespace kelvo
