// The display the engine draws into. Without a window (QX_SetWindow never
// called, or called with nullptr) the engine runs headless: no GL at all, but
// every state, material and query call works and drawing calls do nothing.
#pragma once
#include <SDL.h>

#include <bitset>

namespace kelvo::qx {

// The 2D layout every overlay coordinate is given in, stretched over the drawable.
inline constexpr float kLayoutWidth = 640.0f;
inline constexpr float kLayoutHeight = 480.0f;

inline constexpr int kFeatureCount = 64;

struct Display {
    SDL_Window* window = nullptr;  // owned by the program
    SDL_GLContext context = nullptr;
    bool initialised = false;
    int width = 640, height = 480;                  // screen size given to QX_Init
    int drawableWidth = 640, drawableHeight = 480;  // pixels of the window's GL surface
    std::bitset<kFeatureCount> features;            // QX_Enable / QX_Disable
    int hardware = 0;                               // QX_SetHardware
    bool frameDrawn = false;                        // the back buffer holds drawing since the last flip
    // QX_ClearRGB cleared depth and nothing has written depth since, so the
    // scene need not clear it again (a whole-screen pass on a software rasteriser).
    bool depthClear = false;
    bool offscreen = false;  // the window is SDL's offscreen driver's: a swap shows nothing
};

Display& CurrentDisplay();

// Colours come as 0..1; a triple with a component above 1 is read as 0..255,
// so content written either way shows the colour it means.
void NormaliseColour(float& r, float& g, float& b);

// True when GL calls may be made: initialised with a window and a context.
inline bool HasGl() {
    const Display& display = CurrentDisplay();
    return display.initialised && display.context != nullptr;
}

inline bool FeatureOn(int feature) {
    return feature >= 0 && feature < kFeatureCount && CurrentDisplay().features.test(static_cast<size_t>(feature));
}

}  // namespace kelvo::qx
