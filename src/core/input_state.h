// Raw input state that every subsystem reads: keys, typed characters, the
// pointer and its buttons, the typed line and the option levels.
#pragma once

namespace kelvo {

enum KeyStates : int { KEY_UP = 0, KEY_DOWN = 1, KEY_RELEASED = 2 };

enum MouseButtonBits : int {
    MB_LEFT_HELD = 1 << 0,
    MB_RIGHT_HELD = 1 << 1,
    MB_LEFT_PRESSED = 1 << 2,
    MB_RIGHT_PRESSED = 1 << 3,
    MB_LEFT_DOUBLE = 1 << 4,
    MB_RIGHT_DOUBLE = 1 << 5,
};

inline constexpr int kInputLineMax = 246;
inline constexpr int kCharQueueSize = 32;

inline int KeyState[256] = {};
inline int MouseX = 0;  // 640 x 480 layout
inline int MouseY = 0;
inline int ClickX = 0;  // raw client position of the last button message
inline int ClickY = 0;
inline int MouseButtons = 0;
inline bool LeftClickHandled = false;
inline int ExitEvents = 0;

inline char InputLine[256] = {};
inline int InputLen = 0;

// Characters typed while one frame's messages were pumped; one per frame is handed out.
struct CharQueue {
    unsigned char ch[kCharQueueSize] = {};
    int head = 0;
    int tail = 0;
};
inline CharQueue TypedQueue;

// Option levels, set by the options menu for this run only.
inline int MusicLevel = 10;
inline int SfxLevel = 10;
inline bool RecordScript = true;
inline bool BookSubtitles = false;
inline int MenuCursor = 0;
inline int ScreenshotCounter = 1;

// F6: every part of the room mesh shown.
inline bool AllPartsView = false;

enum OptionItems : int {
    OPT_CONTINUE = 0,
    OPT_MUSIC = 1,
    OPT_SFX = 2,
    OPT_RECORD = 3,
    OPT_SUBTITLE = 4,
    OPT_QUIT = 5,
};

// Menu events produced by MenuKeys for the options menu and the help screen.
struct MenuEventSet {
    bool left = false, right = false, up = false, down = false;
    bool select = false, escape = false;
};
inline MenuEventSet MenuEvents;

}  // namespace kelvo
