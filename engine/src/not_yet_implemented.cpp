// Calls whose work is still to come: text rendered into material textures and
// 3D lines. Each does nothing, which the program already copes with (the book
// pages stay blank, no debug lines are drawn).
#include "qx/qx.h"

extern "C" {

QX_EXPORT void QX_CopyTexture(int destination, int source) {
    (void)destination, (void)source;
}

QX_EXPORT void QX_MatText(int material, int x, int y, float r, float g, float b, const char* text) {
    (void)material, (void)x, (void)y, (void)r, (void)g, (void)b, (void)text;
}

QX_EXPORT void QX_Line(float x1, float y1, float z1, float x2, float y2, float z2, float r, float g, float b) {
    (void)x1, (void)y1, (void)z1, (void)x2, (void)y2, (void)z2, (void)r, (void)g, (void)b;
}

}  // extern "C"
