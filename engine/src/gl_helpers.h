// Small OpenGL helpers shared by the 2D and 3D renderers.
#pragma once
#include <epoxy/gl.h>

#include "material.h"

namespace kelvo::qx {

// Compiles one shader from a prefix (the version line and defines) and its
// source; reports the compiler's log once and returns 0 on failure. `what`
// names the renderer in the report.
GLuint CompileShader(GLenum kind, const char* prefix, const char* source, const char* what);

// Compiles both shaders and links them into a program; 0 (with the log
// reported once) when either step fails.
GLuint LinkProgram(const char* vertexPrefix, const char* vertexSource, const char* fragmentPrefix,
                   const char* fragmentSource, const char* what);

// Sets the blend state for a material's blend mode (opaque switches blending off).
void ApplyBlend(BlendMode mode);

}  // namespace kelvo::qx
