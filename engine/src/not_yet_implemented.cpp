// Calls whose work comes with the mesh loader and the 3D drawing. Each does
// nothing and returns the failure value the program already handles, so the
// program runs (with an empty world) against this library today.
#include "qx/qx.h"

extern "C" {

QX_EXPORT int QX_LoadObject(int slot, const char* file) {
    (void)slot, (void)file;
    return 0;
}

QX_EXPORT int QX_GetObjectBox(int slot, float* x1, float* y1, float* z1, float* x2, float* y2, float* z2) {
    (void)slot, (void)x1, (void)y1, (void)z1, (void)x2, (void)y2, (void)z2;
    return 0;
}

QX_EXPORT void QX_CopyTexture(int destination, int source) {
    (void)destination, (void)source;
}

QX_EXPORT void QX_MatText(int material, int x, int y, float r, float g, float b, const char* text) {
    (void)material, (void)x, (void)y, (void)r, (void)g, (void)b, (void)text;
}

QX_EXPORT int QX_GetNodeNum(int slot, const char* name) {
    (void)slot, (void)name;
    return 0;
}

QX_EXPORT int QX_GetNodeCount(int slot) {
    (void)slot;
    return 0;
}

QX_EXPORT void QX_EnableSub(int slot, int node, int on) {
    (void)slot, (void)node, (void)on;
}

QX_EXPORT void QX_SetNode(int slot, int node, int mode) {
    (void)slot, (void)node, (void)mode;
}

QX_EXPORT void QX_MatriceClear(void) {}

QX_EXPORT void QX_MatriceRotate(float angle, float x, float y, float z) {
    (void)angle, (void)x, (void)y, (void)z;
}

QX_EXPORT int QX_LoadAnimation(int slot, const char* skeleton, const char* vertexAnimation, int flags, int reserved) {
    (void)slot, (void)skeleton, (void)vertexAnimation, (void)flags, (void)reserved;
    return 0;
}

QX_EXPORT void QX_Animate(int slot, int frame) {
    (void)slot, (void)frame;
}

// With no surface hit yet, the last surface is a floor facing up (y points down).
QX_EXPORT void QX_Line(float x1, float y1, float z1, float x2, float y2, float z2, float r, float g, float b) {
    (void)x1, (void)y1, (void)z1, (void)x2, (void)y2, (void)z2, (void)r, (void)g, (void)b;
}

}  // extern "C"
