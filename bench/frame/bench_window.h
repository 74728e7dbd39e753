// A hidden OpenGL 3.3 core window for the frame benchmarks: SDL's offscreen
// driver first (no display needed), X11 when that fails.
#pragma once
#include <SDL.h>

namespace kelvo::bench {

inline SDL_Window* OpenBenchWindow(int width, int height) {
    for (const char* driver : {"offscreen", "x11"}) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) continue;
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        if (SDL_Window* window = SDL_CreateWindow("bench", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN))
            return window;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return nullptr;
}

}  // namespace kelvo::bench
