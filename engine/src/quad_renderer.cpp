/*
 * Draws batches of textured rectangles with one shader program and one vertex buffer, both held in
 * g_renderer. CreateQuadRenderer has to succeed before DrawQuads does anything, and UploadTexture
 * makes the textures it takes. DrawQuads expands the quads into triangles, sets the GL state it
 * needs without restoring it, and marks the frame as drawn, which RequestCapture checks.
 */
#include "quad_renderer.h"

#include <string>

#include "display_state.h"
#include "engine_log.h"
#include "gl_helpers.h"

namespace kelvo::qx {
namespace {

// Layout y grows downwards but clip y upwards, hence the subtraction from 1.0: with a 640 x 480
// layout, (320, 120) becomes (0, 0.5).
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 layoutPosition;
layout(location = 1) in vec2 textureCoordinate;
uniform vec2 layoutSize;
out vec2 uv;
void main() {
    uv = textureCoordinate;
    gl_Position = vec4(layoutPosition.x / layoutSize.x * 2.0 - 1.0, 1.0 - layoutPosition.y / layoutSize.y * 2.0, 0.0, 1.0);
}
)";

// The cut is tested after the tint: a texel alpha of 0.8 under a tint alpha of 0.5 gives 0.4,
// which a masked quad discards.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 uv;
uniform sampler2D picture;
uniform vec4 tint;
uniform float alphaCut;
out vec4 colour;
void main() {
    vec4 texel = texture(picture, uv) * tint;
    if (texel.a < alphaCut) discard;
    colour = texel;
}
)";

struct Renderer {
    GLuint program = 0, vertexArray = 0, vertexBuffer = 0;
    GLint layoutSize = -1, tint = -1, alphaCut = -1, picture = -1;
};
Renderer g_renderer;

}  // namespace

bool CreateQuadRenderer() {
    Renderer& r = g_renderer;
    r.program = LinkProgram("", kVertexShader, "", kFragmentShader, "2D");
    if (!r.program) {
        DestroyQuadRenderer();
        return false;
    }
    r.layoutSize = glGetUniformLocation(r.program, "layoutSize");
    r.tint = glGetUniformLocation(r.program, "tint");
    r.alphaCut = glGetUniformLocation(r.program, "alphaCut");
    r.picture = glGetUniformLocation(r.program, "picture");

    glGenVertexArrays(1, &r.vertexArray);
    glGenBuffers(1, &r.vertexBuffer);
    glBindVertexArray(r.vertexArray);
    // glVertexAttribPointer records the buffer bound at that moment, so this comes first. A vertex
    // is four floats: position at byte 0, texture coordinate at byte 8, stride 16.
    glBindBuffer(GL_ARRAY_BUFFER, r.vertexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
    glBindVertexArray(0);
    return true;
}

void DestroyQuadRenderer() {
    Renderer& r = g_renderer;
    if (r.vertexBuffer) glDeleteBuffers(1, &r.vertexBuffer);
    if (r.vertexArray) glDeleteVertexArrays(1, &r.vertexArray);
    if (r.program) glDeleteProgram(r.program);
    // With the names back at 0, a second call deletes nothing and DrawQuads returns early.
    r = Renderer{};
}

Texture UploadTexture(int width, int height, const unsigned char* rgba) {
    Texture texture;
    // On a bad size or null pixels the id stays 0, which DrawQuads and DestroyTexture both skip.
    if (width <= 0 || height <= 0 || !rgba) return texture;
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Just level 0 is given, while GL's default minifying filter expects mipmaps. The texture is
    // complete once a filter without mipmaps is set, as DrawQuads does before drawing.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    texture.width = width;
    texture.height = height;
    return texture;
}

void DestroyTexture(Texture& texture) {
    if (texture.id && HasGl()) glDeleteTextures(1, &texture.id);
    texture = Texture{};
}

void DrawQuads(const Texture& texture, const std::vector<Quad>& quads, const QuadStyle& style) {
    const Renderer& r = g_renderer;
    if (!r.program || !texture.id || quads.empty()) return;

    std::vector<float> vertices;
    // Two triangles per quad make 6 vertices of 4 floats, so 10 quads take 240 floats.
    vertices.reserve(quads.size() * 6 * 4);
    for (const Quad& q : quads) {
        const float corners[6][4] = {
            {q.left, q.top, q.u0, q.v0}, {q.right, q.top, q.u1, q.v0},    {q.right, q.bottom, q.u1, q.v1},
            {q.left, q.top, q.u0, q.v0}, {q.right, q.bottom, q.u1, q.v1}, {q.left, q.bottom, q.u0, q.v1},
        };
        for (const auto& corner : corners) vertices.insert(vertices.end(), corner, corner + 4);
    }

    const Display& display = CurrentDisplay();
    glViewport(0, 0, display.drawableWidth, display.drawableHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    ApplyBlend(style.blend);

    glUseProgram(r.program);
    glUniform2f(r.layoutSize, kLayoutWidth, kLayoutHeight);
    glUniform4f(r.tint, style.red, style.green, style.blue, style.alpha);
    glUniform1f(r.alphaCut, style.masked ? 0.5f : 0.0f);
    glUniform1i(r.picture, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    const GLint filter = style.smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);

    glBindVertexArray(r.vertexArray);
    // The vertex array does not keep the GL_ARRAY_BUFFER binding, so it is bound again for
    // glBufferData.
    glBindBuffer(GL_ARRAY_BUFFER, r.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quads.size() * 6));
    glBindVertexArray(0);
    CurrentDisplay().frameDrawn = true;
}

}  // namespace kelvo::qx
