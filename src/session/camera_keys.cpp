#include "session/camera_keys.h"

#include "core/input_state.h"
#include "host/virtual_keys.h"

namespace kelvo {

namespace {

// Down or released-since-last-read; a release is consumed by the read.
bool Take(int vk) {
    int& state = KeyState[vk & 0xFF];
    if (state == KEY_RELEASED) {
        state = KEY_UP;
        return true;
    }
    return state == KEY_DOWN;
}

}  // namespace

CameraKeys ReadCameraKeys() {
    using namespace kelvo::win;
    CameraKeys keys;
    // Later modifiers override earlier ones. Both control keys are read so
    // that a release of either is consumed.
    const bool control = Take(VK_CONTROL);
    const bool leftControl = Take(VK_LCONTROL);
    if (control || leftControl) keys.mod = CAMMOD_CONTROL;
    if (Take(VK_SHIFT)) keys.mod = CAMMOD_SHIFT;
    if (KeyState[VK_SPACE] == KEY_DOWN) keys.mod = CAMMOD_SPACE;
    if (Take(VK_TAB)) keys.mod = CAMMOD_TAB;

    if (Take(VK_LEFT)) keys.dir = CAMDIR_LEFT;
    if (Take(VK_RIGHT)) keys.dir = CAMDIR_RIGHT;
    if (Take(VK_UP)) {
        keys.dir = keys.dir == CAMDIR_LEFT ? CAMDIR_LEFT_UP : keys.dir == CAMDIR_RIGHT ? CAMDIR_RIGHT_UP : CAMDIR_UP;
    }
    if (Take(VK_DOWN)) {
        keys.dir = keys.dir == CAMDIR_LEFT    ? CAMDIR_LEFT_DOWN
                   : keys.dir == CAMDIR_RIGHT ? CAMDIR_RIGHT_DOWN
                                              : CAMDIR_DOWN;
    }
    return keys;
}

}  // namespace kelvo
