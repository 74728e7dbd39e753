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
void DestroyWindow(HWND window);
void ShowWindow(HWND window);
void SetActiveWindow(HWND window);
HWND GetActiveWindow();

// True when the window lives on SDL's offscreen driver (no display).
bool IsOffscreen();

// Message queue. PeekMessage looks without removing; GetMessage waits for one.
bool PeekMessage();
bool GetMessage(MSG& msg);
// Adds the WM_CHAR that a key-down implies (backspace, tab, return, escape).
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
// Bit 0x8000 set while the key is held.
short GetAsyncKeyState(int virtualKey);

// Client size in pixels.
void GetClientSize(HWND window, int& width, int& height);

}  // namespace kelvo::win
