// Calls whose work comes with the mesh loader and the 3D drawing. Each does
// nothing and returns the failure value the program already handles, so the
// program runs (with an empty world) against this library today.
#include "qx/qx.h"

extern "C" {

QX_EXPORT void QX_CopyTexture(int destination, int source) {
    (void)destination, (void)source;
}

QX_EXPORT void QX_MatText(int material, int x, int y, float r, float g, float b, const char* text) {
    (void)material, (void)x, (void)y, (void)r, (void)g, (void)b, (void)text;
}

// With no surface hit yet, the last surface is a floor facing up (y points down).
QX_EXPORT void QX_Line(float x1, float y1, float z1, float x2, float y2, float z2, float r, float g, float b) {
    (void)x1, (void)y1, (void)z1, (void)x2, (void)y2, (void)z2, (void)r, (void)g, (void)b;
}

}  // extern "C"
