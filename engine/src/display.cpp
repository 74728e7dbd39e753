/*
 * Keeps the one Display record and the GL context on the program's window, and takes a frame from
 * clearing to showing. QX_SetWindow names the window, QX_Init makes the context and its GL
 * resources, then a frame runs from QX_ClearRGB through the drawing to QX_PageFlip. Without a
 * window QX_Init still succeeds, and HasGl makes the GL work be skipped. GL objects are deleted
 * while their context is current; the rest of the engine's state is forgotten separately, in
 * QX_Exit.
 */
#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "display_state.h"
#include "engine_log.h"
#include "engine_parts.h"
#include "frame_clock.h"
#include "material_pictures.h"
#include "material_registry.h"
#include "object_table.h"
#include "placement_matrix.h"
#include "qx/qx.h"
#include "quad_renderer.h"
#include "scene_queue.h"
#include "scene_state.h"
#include "screenshot.h"

namespace kelvo::qx {

Display& CurrentDisplay() {
    static Display display;
    return display;
}

// The triple is judged as a whole: one component above 1 divides all three, so (255, 128, 0)
// becomes about (1, 0.5, 0). Clamping then turns negatives into 0 and anything above 255 into 1.
void NormaliseColour(float& r, float& g, float& b) {
    if (r > 1.0f || g > 1.0f || b > 1.0f) {
        r /= 255.0f;
        g /= 255.0f;
        b /= 255.0f;
    }
    r = std::clamp(r, 0.0f, 1.0f);
    g = std::clamp(g, 0.0f, 1.0f);
    b = std::clamp(b, 0.0f, 1.0f);
}

bool CreateGlResources() {
    if (!CreateQuadRenderer() || !CreateMeshRenderer()) return false;
    UploadBackgrounds();
    UploadFontAtlas();
    return true;
}

void DestroyGlResources() {
    ReleaseBackgroundTextures();
    ReleaseFontTextures();
    ReleaseObjectBuffers();
    ReleaseMaterialTextures();
    DestroyMeshRenderer();
    DestroyQuadRenderer();
}

void ForgetEngineState() {
    ForgetBackgrounds();
    ForgetFonts();
    ForgetFrameList();
    ForgetObjects();
    ForgetMaterialPictures();
    ResetPlacement();
    ForgetLastSurface();
    ClearMaterials();
    ResetScene();
    ResetReports();
    ResetFrameClock();
    ForgetPendingCapture();
}

namespace {

void RefreshDrawableSize() {
    Display& display = CurrentDisplay();
    if (!display.window) return;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(display.window, &w, &h);
    // A zero size in either direction is ignored and the last usable one stays, so glViewport
    // keeps a real area.
    if (w > 0 && h > 0) {
        display.drawableWidth = w;
        display.drawableHeight = h;
    }
}

void ReleaseContext() {
    Display& display = CurrentDisplay();
    if (!display.context) return;
    // Another context may be current in this thread, and the deletions below would then act on its
    // objects instead.
    SDL_GL_MakeCurrent(display.window, display.context);
    DestroyGlResources();
    SDL_GL_DeleteContext(display.context);
    display.context = nullptr;
}

bool MakeContext(int width, int height) {
    Display& display = CurrentDisplay();
    const Uint32 flags = SDL_GetWindowFlags(display.window);
    if (!(flags & SDL_WINDOW_OPENGL)) {
        ReportOnce("QX_Init: the window was not made for OpenGL");
        return false;
    }
    // A window another program made (a screen-saver daemon's) keeps its size:
    // the drawing follows its drawable size instead.
    if (!(flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FOREIGN))) SDL_SetWindowSize(display.window, width, height);

    display.context = SDL_GL_CreateContext(display.window);
    if (!display.context) {
        ReportOnce(std::string("QX_Init: no GL context: ") + SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(display.window, display.context);
    // epoxy gives the version as ten times major plus minor, so 3.3 reads as 33. A GLES context is
    // refused whatever its version.
    if (epoxy_gl_version() < 33 || !epoxy_is_desktop_gl()) {
        ReportOnce("QX_Init: the GL context is older than 3.3");
        SDL_GL_DeleteContext(display.context);
        display.context = nullptr;
        return false;
    }
    GLint maxViewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxViewport);
    // No resources exist on the context yet, so it is deleted directly rather than through
    // ReleaseContext.
    if (width > maxViewport[0] || height > maxViewport[1]) {
        SDL_GL_DeleteContext(display.context);
        display.context = nullptr;
        return false;
    }
    // Follow the display's refresh when the driver allows it; a late frame
    // tears instead of waiting a whole period (adaptive), if supported.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    RefreshDrawableSize();
    if (!CreateGlResources()) {
        ReleaseContext();
        return false;
    }
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return true;
}

}  // namespace
}  // namespace kelvo::qx

using namespace kelvo::qx;

extern "C" {

QX_EXPORT int QX_Version(void) {
    return QX_ABI_VERSION;
}

QX_EXPORT void QX_SetWindow(void* window) {
    Display& display = CurrentDisplay();
    // The release comes before the new pointer is stored, because ReleaseContext makes the context
    // current on the window it was made for. After a change of window GL drawing stays off until
    // QX_Init.
    if (display.initialised && display.window != window) ReleaseContext();
    display.window = static_cast<SDL_Window*>(window);
}

QX_EXPORT int QX_Init(int width, int height) {
    Display& display = CurrentDisplay();
    if (width <= 0 || height <= 0) return 0;
    // A bad size has already returned without touching a running display. From here the old
    // context is gone, and initialised stays false until the end, so a failure leaves HasGl false.
    ReleaseContext();
    display.initialised = false;
    display.width = width;
    display.height = height;
    display.drawableWidth = width;
    display.drawableHeight = height;
    display.frameDrawn = false;
    if (display.window && !MakeContext(width, height)) return 0;
    const char* driver = SDL_GetCurrentVideoDriver();
    display.offscreen = driver && std::strcmp(driver, "offscreen") == 0;
    display.initialised = true;
    return 1;
}

QX_EXPORT void QX_Exit(void) {
    // GL objects go first, while the engine still has its records of them. The final reset also
    // clears the window pointer and the features, so a later QX_Init runs headless unless
    // QX_SetWindow is called again.
    ReleaseContext();
    ForgetEngineState();
    Display& display = CurrentDisplay();
    display = Display{};
}

QX_EXPORT void QX_SetHardware(int setting) {
    CurrentDisplay().hardware = setting;
}

QX_EXPORT void QX_Enable(int feature) {
    // Numbers outside 0 to 63 are ignored; bitset::set would throw for them, out through a C
    // function.
    if (feature >= 0 && feature < kFeatureCount) CurrentDisplay().features.set(static_cast<size_t>(feature));
}

QX_EXPORT void QX_Disable(int feature) {
    if (feature >= 0 && feature < kFeatureCount) CurrentDisplay().features.reset(static_cast<size_t>(feature));
}

QX_EXPORT void QX_MoveWindow(void* window, int x, int y, int width, int height) {
    auto* target = static_cast<SDL_Window*>(window);
    if (!target || width <= 0 || height <= 0) return;
    if (SDL_GetWindowFlags(target) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FOREIGN)) return;
    SDL_SetWindowPosition(target, x, y);
    SDL_SetWindowSize(target, width, height);
    if (target == CurrentDisplay().window) RefreshDrawableSize();
}

QX_EXPORT void QX_PageFlip(void* window) {
    Display& display = CurrentDisplay();
    // Counted before the HasGl check, so QX_FPS also measures a headless program.
    NoteFrameShown(SDL_GetTicks64());
    if (!HasGl()) return;
    // This must come before the swap, after which the back buffer's contents are undefined.
    WritePendingCapture();
    SDL_Window* target = window ? static_cast<SDL_Window*>(window) : display.window;
    SDL_GL_SwapWindow(target);
    // Off screen a swap presents nothing, and Mesa keeps every frame's
    // commands and the buffers they use until something waits for them:
    // about 2 MB a frame, gigabytes in an hour. Waiting here retires the frame.
    if (display.offscreen) glFinish();
    display.frameDrawn = false;
    display.depthClear = false;
    RefreshDrawableSize();
}

QX_EXPORT void QX_RestoreSurfaces(void) {
    // GL keeps textures across mode switches and focus loss; nothing to restore.
}

QX_EXPORT void QX_ClearRGB(float r, float g, float b) {
    if (!HasGl()) return;
    NormaliseColour(r, g, b);
    Display& display = CurrentDisplay();
    glViewport(0, 0, display.drawableWidth, display.drawableHeight);
    // glClear leaves depth untouched while the depth mask is off, and earlier drawing may have
    // turned it off.
    glDepthMask(GL_TRUE);
    glClearColor(r, g, b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    display.frameDrawn = true;
    display.depthClear = true;
}

}  // extern "C"
