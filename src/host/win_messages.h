// Window messages as the window procedure receives them. The codes and the
// packing of wParam/lParam follow the classic desktop message conventions, so
// the window procedure reads them as it would on that platform.
#pragma once
#include <cstdint>

namespace kelvo::win {

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using HWND = void*;  // our window handle: the SDL window

enum : unsigned {
    WM_ACTIVATE = 0x0006,
    WM_CLOSE = 0x0010,
    WM_QUIT = 0x0012,
    WM_ERASEBKGND = 0x0014,
    WM_ACTIVATEAPP = 0x001C,
    WM_NCACTIVATE = 0x0086,
    WM_KEYDOWN = 0x0100,
    WM_KEYUP = 0x0101,
    WM_CHAR = 0x0102,
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_LBUTTONDBLCLK = 0x0203,
    WM_RBUTTONDOWN = 0x0204,
    WM_RBUTTONUP = 0x0205,
    WM_RBUTTONDBLCLK = 0x0206,
    WM_MBUTTONDOWN = 0x0207,
    WM_MBUTTONUP = 0x0208,
};

struct MSG {
    HWND hwnd = nullptr;
    unsigned message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

// Mouse messages carry the client position packed as (y << 16) | x.
constexpr LPARAM MakeLParam(int x, int y) {
    return static_cast<LPARAM>((static_cast<std::uint32_t>(y & 0xFFFF) << 16) | static_cast<std::uint32_t>(x & 0xFFFF));
}
constexpr int LoWord(LPARAM l) {
    return static_cast<std::int16_t>(l & 0xFFFF);
}
constexpr int HiWord(LPARAM l) {
    return static_cast<std::int16_t>((l >> 16) & 0xFFFF);
}

using WNDPROC = LRESULT (*)(HWND, unsigned, WPARAM, LPARAM);

}  // namespace kelvo::win
