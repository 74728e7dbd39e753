// Raw input state that every subsystem reads: keys, typed characters, the
// pointer and its buttons, the typed line and the option levels.
#pragma once
#include "core/session.h"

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

// The input part of the session, under the names the code uses.
inline auto& KeyState = TheSession.Input.KeyState;
inline auto& MouseX = TheSession.Input.MouseX;
inline auto& MouseY = TheSession.Input.MouseY;
inline auto& ClickX = TheSession.Input.ClickX;
inline auto& ClickY = TheSession.Input.ClickY;
inline auto& MouseButtons = TheSession.Input.MouseButtons;
inline auto& LeftClickHandled = TheSession.Input.LeftClickHandled;
inline auto& BookCommand = TheSession.Input.BookCommand;
inline auto& ComputerCommand = TheSession.Input.ComputerCommand;
inline auto& ExitEvents = TheSession.Input.ExitEvents;
inline auto& InputLine = TheSession.Input.InputLine;
inline auto& InputLen = TheSession.Input.InputLen;
inline auto& TypedQueue = TheSession.Input.TypedQueue;
inline auto& MusicLevel = TheSession.Input.MusicLevel;
inline auto& SfxLevel = TheSession.Input.SfxLevel;
inline auto& RecordScript = TheSession.Input.RecordScript;
inline auto& BookSubtitles = TheSession.Input.BookSubtitles;
inline auto& MenuCursor = TheSession.Input.MenuCursor;
inline auto& ScreenshotCounter = TheSession.Input.ScreenshotCounter;
inline auto& AllPartsView = TheSession.Input.AllPartsView;
inline auto& MenuEvents = TheSession.Input.MenuEvents;

enum OptionItems : int {
    OPT_CONTINUE = 0,
    OPT_MUSIC = 1,
    OPT_SFX = 2,
    OPT_RECORD = 3,
    OPT_SUBTITLE = 4,
    OPT_QUIT = 5,
};

}  // namespace kelvo
