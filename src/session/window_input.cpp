/*
 * Turns window messages into input state that other code polls, and acts on part of it. WndProc
 * records keys, characters and mouse data in shared globals; MessagePump drains the messages and
 * hands out at most one typed character per call in TypedChar. HotKeys or a menu step then uses
 * that character and the key-down flags, so the pump has to run first. Reading a key-down flag
 * clears it, so of two readers of the same key only the first sees the press.
 */
#include "session/window_input.h"

#include <cstdio>
#include <cstring>

#include "behaviour/behaviour.h"
#include "core/environment.h"
#include "core/config.h"
#include "core/conversation_state.h"
#include "core/input_state.h"
#include "core/run_state.h"
#include "host/automation.h"
#include "host/clock.h"
#include "host/string_resources.h"
#include "host/virtual_keys.h"
#include "host/window.h"
#include "platform/audio.h"
#include "platform/engine_binding.h"
#include "platform/file_access.h"
#include "session/camera_control.h"
#include "session/main_loop.h"
#include "session/session_end.h"
#include "world/day_clock.h"
#include "world/room_loading.h"

namespace kelvo {

using namespace win;

namespace {

char g_className[100];
char g_title[100];

// Set by a key-down message, cleared when read: "pressed since the last poll".
bool g_keyPressed[256];

// Arrow-key latches of the menus and the counter that frees them.
bool g_menuLatch[4];
// Counts MenuKeys calls that came with LogicTicks above 0; at 4 all latches are freed, which makes
// a held arrow repeat.
int g_menuLatchFrames = 0;

// A menu opens (1 options, 2 help): arrow presses from before, such as those
// that flew the free camera, are forgotten, so a stale Up cannot move the
// cursor to "Quit" before the user sees the menu.
void OpenMenu(int mode) {
    MenuMode = mode;
    for (int key : {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN}) g_keyPressed[key & 0xFF] = false;
    for (bool& latch : g_menuLatch) latch = false;
}

// Reached from key-down, typed characters, mouse moves and single left or right presses. Such
// input turns a running tour into interactive mode; releases and double clicks do not.
void InputBookkeeping() {
    LastInputTime = timeGetTime();
    if (RunMode == RM_TOUR) RunMode = RM_INTERACTIVE;
    HudIdle = false;
}

void SetClickPosition(LPARAM lParam) {
    ClickX = LoWord(lParam);
    ClickY = HiWord(lParam);
}

bool PressedSincePoll(int virtualKey) {
    // The mask keeps the index inside the 256 entries.
    const bool pressed = g_keyPressed[virtualKey & 0xFF];
    g_keyPressed[virtualKey & 0xFF] = false;
    return pressed;
}

// Screen-saver runs end at the fourth input event and at deactivation.
bool ScreenSaverFilter(unsigned message, WPARAM wParam) {
    switch (message) {
        case WM_KEYDOWN:
        case WM_KEYUP:
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            // Counting from 0, the first three events raise ExitEvents to 3 and the fourth calls
            // Quit.
            if (ExitEvents <= 2) {
                ++ExitEvents;
            } else {
                ++ExitEvents;
                Quit();
            }
            // True makes WndProc return at once, so these events never reach the normal key and
            // mouse handling.
            return true;
        case WM_ACTIVATE:
        case WM_ACTIVATEAPP:
        case WM_NCACTIVATE:
            if (wParam == 0) {
                Quit();
                return true;
            }
            return false;
        default:
            return false;
    }
}

void ShowAllParts(bool on) {
    AllPartsView = on;
    if (on) {
        for (int node = 0; node < RoomNodeCount; ++node) QX_EnableSub(0, node, 1);
    } else {
        // Going back needs no stored state: the visible zone is worked out anew, for actor 0 in
        // camera mode 1 and for the followed actor otherwise.
        ShowVisZone(VisZoneOf(CamMode == 1 ? 0 : FollowActor));
    }
}

void TakeScreenshot() {
    // The longest int takes 11 characters, so the name needs at most 4 + 11 + 4 + 1 = 20 bytes.
    char name[32];
    std::snprintf(name, sizeof name, "pic_%d.bmp", ScreenshotCounter);
    ++ScreenshotCounter;
    QX_SaveBitmap(name, 0, 0, ScreenW, ScreenH, ScreenW, ScreenH);
}

void NextDayPhase() {
    // Runs 1, 2, 3, 4 and back to 1; values above 4 also return to 1.
    DayPhase = DayPhase >= 4 ? 1 : DayPhase + 1;
    const char* file = PhaseMaterialFile(DayPhase);
    if (FileExists(file)) QX_LoadMatProperties(file);
}

// Changes only A to Z and copies other bytes as they are. The target needs room for the whole text
// and its terminator.
void LowerCaseInto(char* out, const char* in) {
    for (; *in; ++in, ++out) *out = (*in >= 'A' && *in <= 'Z') ? static_cast<char>(*in - 'A' + 'a') : *in;
    *out = '\0';
}

// Codes 8, 13 and 27 are Backspace, Enter and Escape. While a hunt runs, Enter and new characters
// leave the line unchanged, but Backspace and Escape still work.
void TypedLineKey(unsigned char ch) {
    LastTypeTime = timeGetTime();
    switch (ch) {
        case 8:
            if (InputLen > 0) InputLine[--InputLen] = '\0';
            break;
        case 13:
            if (!HuntRunning()) {
                // LineReady announces the lower-case copy in InputText; InputLine itself is not
                // cleared here.
                LineReady = true;
                LowerCaseInto(InputText, InputLine);
            }
            break;
        case 27:
            // Escape undoes one layer per press: typed text first, then the computer together with
            // an open book, then a book alone. Only when none of these is left does it open the
            // options menu.
            if (InputLen > 0) {
                InputLine[0] = '\0';
                InputLen = 0;
            } else if (ComputerIsOpen()) {
                ComputerOff();
                if (BookIsOpen()) CloseBook();
            } else if (BookIsOpen()) {
                CloseBook();
            } else {
                OpenMenu(1);
            }
            break;
        default:
            // The terminator follows the last character, so InputLine must hold kInputLineMax + 1
            // bytes.
            if (!HuntRunning() && InputLen < kInputLineMax) {
                InputLine[InputLen++] = static_cast<char>(ch);
                InputLine[InputLen] = '\0';
            }
            // Stands outside the length check, so typing leaves camera mode 1 even when the line
            // is full.
            if (CamMode == 1) {
                CamMode = 0;
                ViewFollow();
            }
            break;
    }
}

void QuitQuestionKey(unsigned char ch) {
    if (ch == 'n') {
        QuitConfirm = false;
        QX_SetAmbientLight(CurrentAmbientLight());
    } else if (ch == 'y') {
        Quit();
    }
}

}  // namespace

// Must run before CreateMainWindow, which uses the title loaded here.
bool RegisterWindowClass() {
    LoadString(IDS_TITLE, g_title, sizeof g_title);
    LoadString(IDS_CLASS, g_className, sizeof g_className);
    return RegisterClass(g_className, WndProc);
}

HWND CreateMainWindow() {
    const int width = ScreenW > 0 ? ScreenW : 640;
    const int height = ScreenH > 0 ? ScreenH : 480;
    MainWindow = CreateWindow(g_title, Config.Windowed, width, height);
    return MainWindow;
}

LRESULT WndProc(HWND window, unsigned message, WPARAM wParam, LPARAM lParam) {
    if (RunMode == RM_SCREENSAVER && ScreenSaverFilter(message, wParam)) return 0;

    switch (message) {
        case WM_CLOSE:
            if (BookIsOpen()) CloseBook();
            if (ComputerIsOpen()) ComputerOff();
            SetCursorVisible(true);
            Quit();
            return 0;
        case WM_ERASEBKGND:
            // A nonzero answer tells the system that the background is already erased, so it does
            // not paint over the drawn frame.
            return 1;
        case WM_ACTIVATEAPP:
            AppInactive = (wParam == 0);
            if (AppInactive) {
                ClipCursor(false);
                SetCursorVisible(true);
            } else {
                QX_RestoreSurfaces();
                SetCursorVisible(false);
                // The pointer is confined again only in full screen and outside screen-saver runs;
                // a windowed program leaves it free.
                if (!Config.Windowed && RunMode != RM_SCREENSAVER) ClipCursor(true);
            }
            return 0;
        case WM_KEYDOWN:
            // KeyState follows the key up and down, while g_keyPressed keeps the press even if the
            // release arrives before the next poll.
            KeyState[wParam & 0xFF] = KEY_DOWN;
            g_keyPressed[wParam & 0xFF] = true;
            InputBookkeeping();
            return 0;
        case WM_KEYUP:
            KeyState[wParam & 0xFF] = KEY_RELEASED;
            return 0;
        case WM_CHAR:
            TypedChar = static_cast<unsigned char>(wParam & 0xFF);
            InputBookkeeping();
            return 0;
        case WM_MOUSEMOVE: {
            const int w = ScreenW > 0 ? ScreenW : 640;
            const int h = ScreenH > 0 ? ScreenH : 480;
            // Scales window pixels to a 640 by 480 grid: in a window 1280 wide, x = 320 becomes
            // 320 * 640 / 1280 = 160. Click positions are stored unscaled.
            MouseX = LoWord(lParam) * 640 / w;
            MouseY = HiWord(lParam) * 480 / h;
            InputBookkeeping();
            return 0;
        }
        case WM_LBUTTONDOWN:
            InputBookkeeping();
            SetClickPosition(lParam);
            // The release clears only the held flag, so a press and release within one pump still
            // leave MB_LEFT_PRESSED for the reader.
            MouseButtons |= MB_LEFT_HELD | MB_LEFT_PRESSED;
            return 0;
        case WM_LBUTTONUP:
            LeftClickHandled = false;
            SetClickPosition(lParam);
            MouseButtons &= ~MB_LEFT_HELD;
            return 0;
        case WM_LBUTTONDBLCLK:
            SetClickPosition(lParam);
            MouseButtons |= MB_LEFT_HELD | MB_LEFT_DOUBLE;
            return 0;
        case WM_RBUTTONDOWN:
            InputBookkeeping();
            SetClickPosition(lParam);
            MouseButtons |= MB_RIGHT_HELD | MB_RIGHT_PRESSED;
            return 0;
        case WM_RBUTTONUP:
            SetClickPosition(lParam);
            MouseButtons &= ~MB_RIGHT_HELD;
            return 0;
        case WM_RBUTTONDBLCLK:
            SetClickPosition(lParam);
            MouseButtons |= MB_RIGHT_HELD | MB_RIGHT_DOUBLE;
            return 0;
        case WM_SCRIPTED_SHOT:
            // Messages are taken before the frame is drawn, so the engine keeps
            // the request and writes the frame drawn next, before its flip.
            if (const char* file = ScriptedShotFile(wParam)) QX_SaveScreenPNG(file);
            return 0;
        default:
            return DefWindowProc(window, message, wParam, lParam);
    }
}

void MessagePump() {
    // While a full-screen program is inactive the loop continues even with no message waiting;
    // GetMessage then waits for one, which holds the game until it is activated again.
    while (PeekMessage() || (AppInactive && !Config.Windowed)) {
        // Reset before each message, so a character is queued once and not again for the messages
        // after it.
        TypedChar = 0;
        MSG msg;
        if (!GetMessage(msg) || msg.message == WM_QUIT) {
            Quit();
            return;
        }
        TranslateMessage(msg);
        DispatchMessage(msg);
        if (TypedChar != 0) TypedQueue.pending.push_back(TypedChar);
    }
    // Characters leave the queue one per call: three typed during one slow frame come out over
    // three pumps, in order.
    TypedChar = 0;
    if (!TypedQueue.pending.empty()) {
        TypedChar = TypedQueue.pending.front();
        TypedQueue.pending.pop_front();
    }
}

bool KeyTapped(int virtualKey) {
    return PressedSincePoll(virtualKey);
}

void HotKeys() {
    // The flag is read before MenuMode is tested, so F1 pressed inside a menu is used up and does
    // not open help later.
    if (PressedSincePoll(VK_F1) && MenuMode == 0) OpenMenu(2);
    if (PressedSincePoll(VK_F6)) ShowAllParts(!AllPartsView);
    if (PressedSincePoll(VK_F7)) ++DayNr;
    if (PressedSincePoll(VK_F10)) NextDayPhase();
    if (PressedSincePoll(VK_F12)) TakeScreenshot();

    if (TypedChar == 0) return;
    if (!QuitConfirm && MenuMode == 0)
        TypedLineKey(TypedChar);
    else if (QuitConfirm && MenuMode == 0)
        QuitQuestionKey(TypedChar);
}

void MenuKeys() {
    MenuEvents = {};
    static const int kArrows[4] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN};
    bool* events[4] = {&MenuEvents.left, &MenuEvents.right, &MenuEvents.up, &MenuEvents.down};
    for (int i = 0; i < 4; ++i) {
        const bool held = QX_KeyDown(kArrows[i]) != 0;
        // Letting go frees the latch at once, so quick separate taps each count.
        if (!held) g_menuLatch[i] = false;
        // The message flag catches a tap too short to be seen as held; the held state keeps the
        // arrow active between messages.
        const bool pressed = PressedSincePoll(kArrows[i]) || held;
        if (pressed && !g_menuLatch[i]) {
            *events[i] = true;
            g_menuLatch[i] = true;
        }
    }
    // The counter runs on regardless of when an arrow went down, so the first repeat follows after
    // one to four counted calls and later ones after four.
    if (LogicTicks > 0 && ++g_menuLatchFrames >= 4) {
        g_menuLatchFrames = 0;
        for (bool& latch : g_menuLatch) latch = false;
    }
    // Any typed character selects. Escape also sets its own event and closes the menu, and
    // TypedChar is cleared so that nothing else acts on it.
    if (TypedChar != 0) {
        MenuEvents.select = true;
        if (TypedChar == 27) {
            MenuEvents.escape = true;
            MenuMode = 0;
        }
        TypedChar = 0;
    }
}

namespace {

// Left/right (delta -1/+1, with a sample sound for the effects level) and a
// select event (+1, no sample) change the item under the cursor the same way.
void ChangeMenuItem(int item, int delta, bool sample) {
    switch (item) {
        case OPT_MUSIC:
            // A step that would leave 0 to 10 is ignored, so select at level 10 changes nothing.
            // The music volume is ten times the level: 7 gives 70.
            if (MusicLevel + delta >= 0 && MusicLevel + delta <= 10) {
                MusicLevel += delta;
                if (Config.Music) SetMusicVolume(MusicLevel * 10, MusicLevel * 10);
            }
            break;
        case OPT_SFX:
            if (SfxLevel + delta >= 0 && SfxLevel + delta <= 10) {
                SfxLevel += delta;
                if (sample) LoadAndPlaySFX("bookclose.wav");
            }
            break;
        case OPT_RECORD:
            // The switches ignore delta, so left, right and select all flip them.
            RecordScript = !RecordScript;
            break;
        case OPT_SUBTITLE:
            BookSubtitles = !BookSubtitles;
            break;
        default:
            break;
    }
}

}  // namespace

void OptionsMenuStep() {
    MenuKeys();
    // The cursor wraps at both ends, which relies on OPT_CONTINUE being the lowest item and
    // OPT_QUIT the highest.
    if (MenuEvents.up) MenuCursor = MenuCursor == OPT_CONTINUE ? OPT_QUIT : MenuCursor - 1;
    if (MenuEvents.down) MenuCursor = MenuCursor == OPT_QUIT ? OPT_CONTINUE : MenuCursor + 1;
    if (MenuEvents.left) ChangeMenuItem(MenuCursor, -1, true);
    if (MenuEvents.right) ChangeMenuItem(MenuCursor, +1, true);

    // Escape also raises select, so without this test it would trigger the item under the cursor.
    if (!MenuEvents.select || MenuEvents.escape) return;
    if (MenuCursor == OPT_CONTINUE)
        MenuMode = 0;
    else if (MenuCursor == OPT_QUIT)
        Quit();
    else
        ChangeMenuItem(MenuCursor, +1, false);
}

void HelpStep() {
    MenuKeys();
    if (MenuEvents.select) MenuMode = 0;
}

void ClearInputState() {
    std::memset(KeyState, 0, sizeof KeyState);
    std::memset(g_keyPressed, 0, sizeof g_keyPressed);
    InputLine[0] = '\0';
    InputLen = 0;
    // The queue has to go along with TypedChar, or later pumps would hand out old characters.
    TypedQueue = {};
    TypedChar = 0;
    MouseButtons = 0;
    LeftClickHandled = false;
    MenuEvents = {};
}

}  // namespace kelvo
