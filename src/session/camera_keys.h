// The camera keys: arrow keys and modifiers read into a direction and a
// modifier code once per frame.
#pragma once

namespace kelvo {

enum CamDirs : int {
    CAMDIR_NONE = 0,
    CAMDIR_LEFT = 1,
    CAMDIR_RIGHT = 2,
    CAMDIR_UP = 3,
    CAMDIR_DOWN = 4,
    CAMDIR_LEFT_UP = 5,
    CAMDIR_RIGHT_UP = 6,
    CAMDIR_LEFT_DOWN = 7,
    CAMDIR_RIGHT_DOWN = 8,
};

enum CamMods : int {
    CAMMOD_NONE = 0,
    CAMMOD_WORLD_CLICK = 10,
    CAMMOD_TAB = 11,
    CAMMOD_CAMERA_CLICK = 12,
    CAMMOD_SPACE = 14,
    CAMMOD_SHIFT = 15,
    CAMMOD_CONTROL = 16,
};

inline int CamDir = 0;
inline int PrevCamDir = 0;
inline int CamMod = 0;
inline int PrevCamMod = 0;

struct CameraKeys {
    int dir = 0;
    int mod = 0;
};

// Reads the keys from `KeyState`: a released key (state 2) counts once and is
// reset to 0.
CameraKeys ReadCameraKeys();

// Direction groups of the free camera.
inline bool IsLeftDir(int dir) {
    return dir == CAMDIR_LEFT || dir == CAMDIR_LEFT_UP || dir == CAMDIR_LEFT_DOWN;
}
inline bool IsRightDir(int dir) {
    return dir == CAMDIR_RIGHT || dir == CAMDIR_RIGHT_UP || dir == CAMDIR_RIGHT_DOWN;
}
inline bool IsUpDir(int dir) {
    return dir == CAMDIR_UP || dir == CAMDIR_LEFT_UP || dir == CAMDIR_RIGHT_UP;
}
inline bool IsDownDir(int dir) {
    return dir == CAMDIR_DOWN || dir == CAMDIR_LEFT_DOWN || dir == CAMDIR_RIGHT_DOWN;
}

}  // namespace kelvo
