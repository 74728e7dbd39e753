/*
 * Compiles and links shaders and sets the blend state for the renderers. LinkProgram calls
 * CompileShader for both stages and hands the program to its caller, or 0 with the reason sent to
 * ReportOnce. A GL context must be current for every function here.
 */
#include "gl_helpers.h"

#include <string>

#include "engine_log.h"

namespace kelvo::qx {

GLuint CompileShader(GLenum kind, const char* prefix, const char* source, const char* what) {
    GLuint shader = glCreateShader(kind);
    const char* parts[2] = {prefix, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        ReportOnce(std::string(what) + " shader does not compile: " + log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint LinkProgram(const char* vertexPrefix, const char* vertexSource, const char* fragmentPrefix,
                   const char* fragmentSource, const char* what) {
    const GLuint vertex = CompileShader(GL_VERTEX_SHADER, vertexPrefix, vertexSource, what);
    const GLuint fragment = CompileShader(GL_FRAGMENT_SHADER, fragmentPrefix, fragmentSource, what);
    // Both stages were compiled before this test, so a fault in either one gets reported, and the
    // one that did compile is still freed.
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // A shader attached to a program is only marked for deletion, so it lives as long as the
    // program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        ReportOnce(std::string(what) + " shader does not link");
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

void ApplyBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            return;
        case BlendMode::Darken:
            // The source colour is ignored: a source alpha of 0.25 leaves 75 percent of what is
            // already drawn.
            glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Add:
            glBlendFunc(GL_ONE, GL_ONE);
            break;
        case BlendMode::AddByAlpha:
            glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            break;
        default:
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
    glEnable(GL_BLEND);
}

}  // namespace kelvo::qx
