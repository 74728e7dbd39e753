#include "overlay/frame.h"

#include <cstdio>

#include "platform/engine_binding.h"
#include "runtime/input_state.h"
#include "runtime/run_state.h"

namespace kelvo {

// Until the room renderer exists, a frame is the background picture with the
// typed line and the menu state written over it, so the window shows that the
// program is alive and listening.
void DrawFrame() {
    QX_ClearObjects();
    QX_ClearRGB(0.05f, 0.25f, 0.35f);
    QX_DrawBkg(0, 0, 0);
    char status[64];
    const char* menu = MenuMode == 1 ? "options" : MenuMode == 2 ? "help" : QuitConfirm ? "quit? (y/n)" : "";
    std::snprintf(status, sizeof status, "%s", menu);
    if (status[0]) QX_AddText2(0, 20.0f, 20.0f, 0.6f, 0.6f, status);
    if (InputLen > 0) QX_AddText2(0, 20.0f, 440.0f, 0.6f, 0.6f, InputLine);
    QX_DrawObjects();
}

void DrawPointerLabel() {}
void UpdatePickedObject() {}
void HandlePickedClick() {}
void ResetShadowSpriteCount() {}

}  // namespace kelvo
