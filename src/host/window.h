// The one window and its message queue, standing in for the desktop window
// manager: a real SDL2 window (falling back to SDL's offscreen driver when no
// display is available) whose events become window messages.
#pragma once
#include "host/win_messages.h"

namespace kelvo::win {

// Registers the class name and the window procedure that DispatchMessage calls.
bool RegisterClass(const char* className, WNDPROC proc);

// Creates the window with an OpenGL-capable surface. Windowed: a resizable
// window of the given client size; otherwise full screen on the desktop.
// Returns nullptr on failure.
HWND CreateWindow(const char* title, bool windowed, int width, int height);
// Draws into a window another program made (an X window id, as a screen-saver
// daemon hands over): made usable for OpenGL, never moved or resized by us.
// Its client size is returned. Returns nullptr when the display or the
// window cannot be used.
HWND AdoptWindow(unsigned long nativeWindow, int& width, int& height);
void DestroyWindow(HWND window);
void ShowWindow(HWND window);
void SetActiveWindow(HWND window);
HWND GetActiveWindow();

// True when the window lives on SDL's offscreen driver (no display).
bool IsOffscreen();

// Message queue. PeekMessage looks without removing; GetMessage waits for one.
// Both first take in the pending SDL events and the scripted input that is due
// (ScheduleInput, automation.h). GetMessage returns false when the message it
// took is WM_QUIT (msg is filled in either way); with no window and no
// scripted input left nothing can ever arrive, and it hands out WM_QUIT.
bool PeekMessage();
bool GetMessage(MSG& msg);
// Adds the WM_CHAR that a key-down implies (backspace, tab, return, escape),
// as the next message to be taken.
void TranslateMessage(const MSG& msg);
LRESULT DispatchMessage(const MSG& msg);
LRESULT DefWindowProc(HWND window, unsigned message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage();
// Puts a message at the end of the queue as if it came from the system
// (used by input scripts and tests).
void PostMessage(const MSG& msg);

// Pointer: hide/show the system cursor and confine it to a client rectangle.
void SetCursorVisible(bool visible);
void ClipCursor(bool confine);
// Bit 0x8000 set while the key is held. Kept from the key and button messages
// as they enter the queue, so scripted input holds keys just as real input does.
short GetAsyncKeyState(int virtualKey);

// Client size in pixels.
void GetClientSize(HWND window, int& width, int& height);

// Test hook: empties the queue, the scripted input and the held keys.
void ResetMessageQueue();

}  // namespace kelvo::win
