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

void ApplyBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::Opaque:
            glDisable(GL_BLEND);
            return;
        case BlendMode::Darken:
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
