/*
 * Holds the drawing in force through a pointer that does not own it and is never null.
 */
#include "session/frame_drawing.h"

namespace kelvo {

namespace {

NullDrawing g_nullDrawing;
FrameDrawing* g_drawing = &g_nullDrawing;

}  // namespace

FrameDrawing& Drawing() {
    return *g_drawing;
}

void InstallDrawing(FrameDrawing& drawing) {
    g_drawing = &drawing;
}

void ResetDrawing() {
    g_drawing = &g_nullDrawing;
}

}  // namespace kelvo
