/*
 * Copies a rectangle of the back buffer into a BMP or PNG file. RequestCapture checks the request,
 * then passes it to Write at once or, when the frame has no drawing yet, keeps it in g_pending for
 * WritePendingCapture. Write maps the rectangle to drawable pixels, reads it, scales it to the
 * requested size and saves it. WritePendingCapture has to run after drawing and before the buffers
 * are swapped.
 */
#include "screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "display_state.h"
#include "engine_log.h"
#include "qx/qx.h"

namespace kelvo::qx {
namespace {

// Room for one request: a second one made before the flip replaces the first.
std::optional<CaptureRequest> g_pending;

// The request's rectangle in drawable pixels (the program's screen size and
// the drawable differ on high-density displays); empty when nothing is on screen.
SDL_Rect DrawableRect(const CaptureRequest& request) {
    const Display& display = CurrentDisplay();
    const float scaleX = static_cast<float>(display.drawableWidth) / static_cast<float>(display.width);
    const float scaleY = static_cast<float>(display.drawableHeight) / static_cast<float>(display.height);
    SDL_Rect rect{static_cast<int>(static_cast<float>(request.x) * scaleX),
                  static_cast<int>(static_cast<float>(request.y) * scaleY),
                  static_cast<int>(static_cast<float>(request.width) * scaleX),
                  static_cast<int>(static_cast<float>(request.height) * scaleY)};
    rect.x = std::clamp(rect.x, 0, display.drawableWidth);
    rect.y = std::clamp(rect.y, 0, display.drawableHeight);
    // x already lies within the drawable, so the room left is not negative: x = 600 and w = 100 on
    // 640 pixels give 40. The outer max turns a negative width into an empty one.
    rect.w = std::max(0, std::min(rect.w, display.drawableWidth - rect.x));
    rect.h = std::max(0, std::min(rect.h, display.drawableHeight - rect.y));
    return rect;
}

// The back buffer's pixels in rect as an RGB surface, top row first.
SDL_Surface* ReadBackBuffer(const SDL_Rect& rect) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 24, SDL_PIXELFORMAT_RGB24);
    if (!surface) return nullptr;
    const size_t rowBytes = static_cast<size_t>(rect.w) * 3;
    std::vector<unsigned char> rows(rowBytes * static_cast<size_t>(rect.h));
    glReadBuffer(GL_BACK);
    // The vector's rows are packed. With GL's default alignment of 4, a row of 5 pixels would take
    // 16 bytes instead of 15 and the read would overrun it.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(rect.x, CurrentDisplay().drawableHeight - rect.y - rect.h, rect.w, rect.h, GL_RGB, GL_UNSIGNED_BYTE,
                 rows.data());
    auto* pixels = static_cast<unsigned char*>(surface->pixels);
    for (int row = 0; row < rect.h; ++row) {
        // GL counts rows from the bottom.
        const unsigned char* from = rows.data() + static_cast<size_t>(rect.h - 1 - row) * rowBytes;
        // The surface may pad its rows, so the target steps by pitch.
        std::copy(from, from + rowBytes, pixels + static_cast<size_t>(row) * static_cast<size_t>(surface->pitch));
    }
    return surface;
}

bool Write(const CaptureRequest& request) {
    const SDL_Rect rect = DrawableRect(request);
    if (rect.w <= 0 || rect.h <= 0) return false;
    SDL_Surface* shot = ReadBackBuffer(rect);
    if (!shot) return false;
    // Also true of a full-screen shot on a high-density display, where the drawable has more
    // pixels than the program's screen.
    if (shot->w != request.outWidth || shot->h != request.outHeight) {
        SDL_Surface* scaled =
            SDL_CreateRGBSurfaceWithFormat(0, request.outWidth, request.outHeight, 24, SDL_PIXELFORMAT_RGB24);
        const bool ok = scaled && SDL_BlitScaled(shot, nullptr, scaled, nullptr) == 0;
        SDL_FreeSurface(shot);
        if (!ok) {
            SDL_FreeSurface(scaled);
            return false;
        }
        shot = scaled;
    }
    const bool saved =
        (request.png ? IMG_SavePNG(shot, request.file.c_str()) : SDL_SaveBMP(shot, request.file.c_str())) == 0;
    SDL_FreeSurface(shot);
    if (!saved) ReportOnce("screenshot not written: " + request.file);
    return saved;
}

}  // namespace

int RequestCapture(const CaptureRequest& request) {
    if (!HasGl() || request.file.empty() || request.outWidth <= 0 || request.outHeight <= 0) return 0;
    // Tested before the request is stored, so that one without pixels gets 0 now rather than 1 and
    // no file at the flip.
    const SDL_Rect rect = DrawableRect(request);
    if (rect.w <= 0 || rect.h <= 0) return 0;
    if (!CurrentDisplay().frameDrawn) {
        g_pending = request;
        return 1;
    }
    return Write(request) ? 1 : 0;
}

void WritePendingCapture() {
    if (!g_pending || !HasGl()) return;
    Write(*g_pending);
    // Dropped even when writing failed, so a bad path is not tried again at the next flip.
    g_pending.reset();
}

void ForgetPendingCapture() {
    g_pending.reset();
}

}  // namespace kelvo::qx

using namespace kelvo::qx;

extern "C" {

QX_EXPORT int QX_SaveBitmap(const char* file, int x, int y, int width, int height, int outWidth, int outHeight) {
    // The request builds a std::string from file, which must not be done from a null pointer.
    if (!file) return 0;
    return RequestCapture({file, x, y, width, height, outWidth, outHeight, false});
}

QX_EXPORT int QX_SaveScreenPNG(const char* file) {
    if (!file) return 0;
    const Display& display = CurrentDisplay();
    return RequestCapture({file, 0, 0, display.width, display.height, display.width, display.height, true});
}

}  // extern "C"
