/* The engine library's C interface. See docs/engine.md. */
#ifndef QX_QX_H
#define QX_QX_H

#ifdef __cplusplus
extern "C" {
#endif

/* Version of the call set below; the program refuses a library that reports another. */
#define QX_ABI_VERSION 3

/* Feature codes for QX_Enable / QX_Disable. */
#define QX_FEATURE_OVERLAY_SPRITES 2
#define QX_FEATURE_MATRIX_PLACEMENT 3
#define QX_FEATURE_NO_FOG 5
#define QX_FEATURE_NO_BILINEAR 6

/* Value the geometry queries return for "no surface". */
#define QX_NO_FLOOR 10000.0f

/* Largest file name the file callback may write, terminator included. */
#define QX_PATH_MAX 260

/* Maps a requested content name to the name of the file to open. */
typedef void (*QX_FileCallback)(const char* requested, char* result, int resultSize);

#if defined(_WIN32)
#define QX_EXPORT __declspec(dllexport)
#else
#define QX_EXPORT __attribute__((visibility("default")))
#endif

#define QX_FN(ret, name, params, args) QX_EXPORT ret name params;
#include "qx/qx_api.h"
#undef QX_FN

#ifdef __cplusplus
}
#endif

#endif
