// Draws the queued 3D scene: one shader for meshes and sprites with a
// directional light, ambient light, up to nine omni lights and linear fog.
// Parts outside the view and parts whose colour is fully transparent are left
// out. Opaque parts go first, from the nearest to the farthest so that the
// depth test rejects hidden pixels before they are shaded; blended parts and
// sprites follow from the farthest to the nearest, reading depth but not
// writing it.
#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "display_state.h"
#include "engine_log.h"
#include "gl_helpers.h"
#include "material_pictures.h"
#include "material_registry.h"
#include "object_table.h"
#include "projection.h"
#include "scene_queue.h"
#include "scene_state.h"

namespace kelvo::qx {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 textureCoordinate;
#ifdef SKINNED
layout(location = 3) in uvec4 jointIndex;
layout(location = 4) in vec4 jointWeight;
// Each joint: the top three rows of its matrix, so that vec4(p, 1) * joint is the moved point.
uniform mat3x4 joints[64];
#endif
uniform mat4 model;
uniform mat4 viewProjection;
uniform mat3 turn;
uniform vec3 eye;
uniform vec3 forward;
uniform vec2 uvOffset;
out vec3 worldPosition;
out vec3 worldNormal;
out vec2 uv;
out float viewDepth;
void main() {
    vec3 p = position;
    vec3 n = normal;
#ifdef SKINNED
    mat3x4 blend = joints[jointIndex.x] * jointWeight.x + joints[jointIndex.y] * jointWeight.y +
                   joints[jointIndex.z] * jointWeight.z + joints[jointIndex.w] * jointWeight.w;
    p = vec4(position, 1.0) * blend;
    n = vec4(normal, 0.0) * blend;
#endif
    vec4 world = model * vec4(p, 1.0);
    worldPosition = world.xyz;
    worldNormal = turn * n;
    uv = textureCoordinate + uvOffset;
    viewDepth = dot(world.xyz - eye, forward);
    gl_Position = viewProjection * world;
}
)";

// Compiled in variants, because a software rasteriser pays for every
// instruction of a branch whether it is taken or not: with ALPHA_TEST for
// masked and blended materials, without for opaque ones (a shader that may
// discard fragments turns off the early depth test that saves most of the
// shading of hidden surfaces); with LIT for lit materials (OMNI adds the
// omni-light loop, about 40 % of the frame on llvmpipe even with no light on,
// only in frames with an omni light on); with FOG for fogged materials while
// the fog starts before the far plane. The vertex shader is compiled with and
// without SKINNED, so rigid meshes pay nothing for skinning.
constexpr const char* kFragmentShader = R"(
in vec3 worldPosition;
in vec3 worldNormal;
in vec2 uv;
in float viewDepth;
uniform sampler2D picture;
uniform vec4 tint;
uniform float alphaCut;
uniform vec3 eye;
uniform vec3 lightDirection;
uniform vec3 lightColour;
uniform float ambient;
uniform int omniCount;
uniform vec3 omniPosition[9];
uniform vec3 omniColour[9];
uniform float omniRange[9];
uniform vec3 fogColour;
uniform vec2 fogRange;
out vec4 colour;
void main() {
    vec4 texel = texture(picture, uv) * tint;
#ifdef ALPHA_TEST
    if (texel.a < alphaCut) discard;
#endif
    vec3 rgb = texel.rgb;
#ifdef LIT
    {
        // Faces are seen from both sides: light the side that faces the eye.
        vec3 n = normalize(worldNormal);
        if (dot(n, eye - worldPosition) < 0.0) n = -n;
        vec3 light = lightColour * (ambient + max(dot(n, -lightDirection), 0.0));
#ifdef OMNI
        for (int i = 0; i < omniCount; ++i) {
            vec3 toLight = omniPosition[i] - worldPosition;
            float distance = length(toLight);
            float falloff = max(1.0 - distance / max(omniRange[i], 0.0001), 0.0);
            light += omniColour[i] * falloff * max(dot(n, toLight / max(distance, 0.0001)), 0.0);
        }
#endif
        rgb *= light;
    }
#endif
#ifdef FOG
    float f = clamp((viewDepth - fogRange.x) / max(fogRange.y - fogRange.x, 0.0001), 0.0, 1.0);
    rgb = mix(rgb, fogColour, f);
#endif
    colour = vec4(rgb, texel.a);
}
)";

struct Uniforms {
    GLint joints, model, viewProjection, turn, eye, forward, uvOffset, picture, tint, alphaCut, lightDirection,
        lightColour, ambient, omniCount, omniPosition, omniColour, omniRange, fogColour, fogRange;
};

struct ShaderProgram {
    GLuint id = 0;
    Uniforms u{};
    unsigned framePrepared = 0;  // the frame whose camera, light and fog uniforms it holds
};

// How a material is lit: not at all, by the directional and ambient light, or
// by those and the omni lights.
enum Lighting { kUnlit, kLit, kLitOmni, kLightingCount };

struct Renderer {
    // Indexed [skinned][alpha test][lighting][fog].
    ShaderProgram programs[2][2][kLightingCount][2];
    bool omni = false;       // any omni light on in this frame
    bool fogInView = false;  // the fog starts before the far plane in this frame
    unsigned frame = 0;
    ShaderProgram* active = nullptr;
    GLuint spriteArray = 0, spriteBuffer = 0;
    Texture white;
    // Filtering lives in sampler objects: switching them per draw costs far
    // less than changing texture parameters, which makes drivers revalidate.
    GLuint smoothSampler = 0, nearestSampler = 0;
};
Renderer g_renderer;

void SetVertexLayout() {
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, nx)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, u)));
}

// Buffers are made the first time an object is drawn, so loading works
// headless. Morph targets change the vertices; they are sent again then.
bool Upload(ObjectSlot& object) {
    if (object.vertices.empty()) return false;
    GpuMesh& gpu = object.gpu;
    const auto vertexBytes = static_cast<GLsizeiptr>(object.vertices.size() * sizeof(MeshVertex));
    if (gpu.vertexArray) {
        if (object.verticesChanged) {
            glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
            glBufferSubData(GL_ARRAY_BUFFER, 0, vertexBytes, object.vertices.data());
            object.verticesChanged = false;
        }
        return true;
    }
    glGenVertexArrays(1, &gpu.vertexArray);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, vertexBytes, object.vertices.data(),
                 object.morphs.empty() ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
    object.verticesChanged = false;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(object.indices.size() * sizeof(uint32_t)),
                 object.indices.data(), GL_STATIC_DRAW);
    SetVertexLayout();
    if (!object.skinning.empty()) {
        glGenBuffers(1, &gpu.skinBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.skinBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(object.skinning.size() * sizeof(VertexSkin)),
                     object.skinning.data(), GL_STATIC_DRAW);
        const auto stride = static_cast<GLsizei>(sizeof(VertexSkin));
        glEnableVertexAttribArray(3);
        glVertexAttribIPointer(3, 4, GL_UNSIGNED_SHORT, stride, reinterpret_cast<void*>(offsetof(VertexSkin, joints)));
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(VertexSkin, weights)));
    }
    glBindVertexArray(0);
    return true;
}

void SetFrameUniforms(ShaderProgram& program);

void Use(ShaderProgram& program) {
    if (g_renderer.active == &program) return;
    g_renderer.active = &program;
    glUseProgram(program.id);
    // Only the variants a frame uses get its camera, light and fog.
    if (program.framePrepared != g_renderer.frame) {
        program.framePrepared = g_renderer.frame;
        SetFrameUniforms(program);
    }
}

// Material settings shared by mesh parts and sprites; chooses the program, so
// it comes before any other uniform of the draw.
void ApplyMaterial(int number, const Colour& colour, bool fogged, bool sceneLit, bool skinned = false) {
    static const Material kPlain{};
    const Material* found = FindMaterial(number);
    const Material& m = found ? *found : kPlain;
    const bool cut = m.masked || m.blend != BlendMode::Opaque || colour[3] < 1.0f;
    const Lighting lighting = !(sceneLit && m.ambient == 0) ? kUnlit : (g_renderer.omni ? kLitOmni : kLit);
    const bool fog = fogged && m.ambient < 2 && g_renderer.fogInView;
    Use(g_renderer.programs[skinned ? 1 : 0][cut ? 1 : 0][lighting][fog ? 1 : 0]);
    const Uniforms& u = g_renderer.active->u;
    const int shown = m.frame && MaterialHasPicture(m.frame) ? m.frame : number;
    const Texture* texture = MaterialTexture(shown);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture ? texture->id : g_renderer.white.id);
    const bool nearest = FeatureOn(6);
    glBindSampler(0, nearest ? g_renderer.nearestSampler : g_renderer.smoothSampler);
    glUniform4f(u.tint, colour[0], colour[1], colour[2], colour[3]);
    // Blended texels that are fully transparent would still write depth where it is on.
    glUniform1f(u.alphaCut, m.masked ? 0.5f : (m.blend == BlendMode::Opaque ? 0.0f : 1.0f / 255.0f));
    const float seconds = static_cast<float>(SDL_GetTicks64() % 3600000) / 1000.0f;
    glUniform2f(u.uvOffset, std::fmod(m.scrollU * seconds, 1.0f), std::fmod(m.scrollV * seconds, 1.0f));
    // An opaque material given a see-through colour still needs blending to show it.
    ApplyBlend(m.blend == BlendMode::Opaque && colour[3] < 1.0f ? BlendMode::Alpha : m.blend);
    if (m.noclip)
        glDisable(GL_DEPTH_TEST);
    else
        glEnable(GL_DEPTH_TEST);
}

BlendMode BlendOf(int material) {
    const Material* m = FindMaterial(material);
    return m ? m->blend : BlendMode::Opaque;
}

void SetFrameUniforms(ShaderProgram& program) {
    const SceneState& scene = Scene();
    const Display& display = CurrentDisplay();
    const Uniforms& u = program.u;
    float viewProjection[16];
    ViewProjection(scene.camera, display.width, display.height, scene.farPlane, viewProjection);
    const EyeAxes axes = AxesOf(scene.camera);
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, viewProjection);
    glUniform3f(u.eye, scene.camera.x, scene.camera.y, scene.camera.z);
    glUniform3f(u.forward, axes.forward[0], axes.forward[1], axes.forward[2]);
    glUniform3f(u.lightDirection, scene.lightX, scene.lightY, scene.lightZ);
    glUniform1f(u.ambient, scene.ambient);
    float r = scene.fogRed, g = scene.fogGreen, b = scene.fogBlue;
    NormaliseColour(r, g, b);
    glUniform3f(u.fogColour, r, g, b);
    glUniform2f(u.fogRange, scene.fogStart, scene.fogEnd);
    int count = 0;
    float positions[27], colours[27], ranges[9];
    for (const OmniLight& omni : scene.omni) {
        if (!omni.on) continue;
        float orr = omni.red, og = omni.green, ob = omni.blue;
        NormaliseColour(orr, og, ob);
        const float p[3] = {omni.x, omni.y, omni.z}, c[3] = {orr, og, ob};
        std::copy(p, p + 3, positions + count * 3);
        std::copy(c, c + 3, colours + count * 3);
        ranges[count++] = omni.range;
    }
    glUniform1i(u.omniCount, count);
    if (count) {
        glUniform3fv(u.omniPosition, count, positions);
        glUniform3fv(u.omniColour, count, colours);
        glUniform1fv(u.omniRange, count, ranges);
    }
    glUniform1i(u.picture, 0);
}

std::array<float, 16> Multiply4(const std::array<float, 16>& a, const std::array<float, 16>& b) {
    std::array<float, 16> out{};
    for (size_t column = 0; column < 4; ++column)
        for (size_t row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (size_t k = 0; k < 4; ++k) sum += a[k * 4 + row] * b[column * 4 + k];
            out[column * 4 + row] = sum;
        }
    return out;
}

void DrawPart(const QueuedObject& queued, const ObjectSlot& object, size_t part) {
    const MeshPart& p = object.parts[part];
    const bool skinned = p.skin >= 0 && static_cast<size_t>(p.skin) < object.skins.size();
    ApplyMaterial(p.material, queued.partColours[part], queued.fogged, true, skinned);
    const Uniforms& u = g_renderer.active->u;
    if (skinned) {
        // The joints place the vertices in the object's space; the object's placement follows.
        const SkinRig& skin = object.skins[static_cast<size_t>(p.skin)];
        if ((skin.firstJoint + skin.joints.size()) * kJointFloats <= queued.jointRows.size())
            glUniformMatrix3x4fv(u.joints, static_cast<GLsizei>(skin.joints.size()), GL_FALSE,
                                 &queued.jointRows[skin.firstJoint * kJointFloats]);
        glUniformMatrix4fv(u.model, 1, GL_FALSE, queued.model.data());
        glUniformMatrix3fv(u.turn, 1, GL_TRUE, queued.turn.data());
    } else if (static_cast<size_t>(p.node) < queued.pose.size()) {
        // A posed node: its pose first, then the object's placement. Normals
        // turn with the upper 3 x 3 (the shader makes them unit length again).
        const std::array<float, 16> model = Multiply4(queued.model, queued.pose[static_cast<size_t>(p.node)]);
        std::array<float, 9> turn{};
        for (size_t row = 0; row < 3; ++row)
            for (size_t column = 0; column < 3; ++column) turn[row * 3 + column] = model[column * 4 + row];
        glUniformMatrix4fv(u.model, 1, GL_FALSE, model.data());
        glUniformMatrix3fv(u.turn, 1, GL_TRUE, turn.data());
    } else {
        glUniformMatrix4fv(u.model, 1, GL_FALSE, queued.model.data());
        glUniformMatrix3fv(u.turn, 1, GL_TRUE, queued.turn.data());
    }
    glUniform3f(u.lightColour, queued.lightRed, queued.lightGreen, queued.lightBlue);
    glBindVertexArray(object.gpu.vertexArray);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(p.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<size_t>(p.firstIndex) * sizeof(uint32_t)));
}

void DrawSprite(const QueuedSprite& sprite) {
    ApplyMaterial(sprite.material, sprite.colour, sprite.fogged, false);
    const Uniforms& u = g_renderer.active->u;
    static const std::array<float, 16> kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static const std::array<float, 9> kNoTurn{1, 0, 0, 0, 1, 0, 0, 0, 1};
    glUniformMatrix4fv(u.model, 1, GL_FALSE, kIdentity.data());
    glUniformMatrix3fv(u.turn, 1, GL_TRUE, kNoTurn.data());
    const float u0 = sprite.flip ? 1.0f : 0.0f, u1 = 1.0f - u0;
    const float uvs[4][2] = {{u0, 0.0f}, {u1, 0.0f}, {u1, 1.0f}, {u0, 1.0f}};
    MeshVertex vertices[6];
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) {
        const Vec3& c = sprite.corners[static_cast<size_t>(order[i])];
        vertices[i] = {c.x, c.y, c.z, 0.0f, -1.0f, 0.0f, uvs[order[i]][0], uvs[order[i]][1]};
    }
    glBindVertexArray(g_renderer.spriteArray);
    glBindBuffer(GL_ARRAY_BUFFER, g_renderer.spriteBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

// All lines in one draw: material 0 is no material, so they come out in their
// own colour on the white texture, unlit and unfogged.
void DrawLines(const std::vector<QueuedLine>& lines) {
    if (lines.empty()) return;
    ApplyMaterial(0, {1.0f, 1.0f, 1.0f, 1.0f}, false, false);
    const Uniforms& u = g_renderer.active->u;
    static const std::array<float, 16> kIdentity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static const std::array<float, 9> kNoTurn{1, 0, 0, 0, 1, 0, 0, 0, 1};
    glUniformMatrix4fv(u.model, 1, GL_FALSE, kIdentity.data());
    glUniformMatrix3fv(u.turn, 1, GL_TRUE, kNoTurn.data());
    glBindVertexArray(g_renderer.spriteArray);
    glBindBuffer(GL_ARRAY_BUFFER, g_renderer.spriteBuffer);
    for (const QueuedLine& line : lines) {
        glUniform4f(u.tint, line.colour[0], line.colour[1], line.colour[2], 1.0f);
        const MeshVertex ends[2] = {{line.from.x, line.from.y, line.from.z, 0.0f, -1.0f, 0.0f, 0.0f, 0.0f},
                                    {line.to.x, line.to.y, line.to.z, 0.0f, -1.0f, 0.0f, 0.0f, 0.0f}};
        glBufferData(GL_ARRAY_BUFFER, sizeof ends, ends, GL_STREAM_DRAW);
        glDrawArrays(GL_LINES, 0, 2);
    }
}

// A colour with alpha 0 leaves the screen as it is whatever the blending:
// the alpha-blended modes weight the texel by 0, and the test that drops
// blended texels below 1/255 drops every texel of the additive ones.
bool Invisible(const Colour& colour) {
    return !(colour[3] > 0.0f);
}

bool IsBlended(const QueuedObject& queued, const ObjectSlot& object, size_t part) {
    return BlendOf(object.parts[part].material) != BlendMode::Opaque || queued.partColours[part][3] < 1.0f;
}

// Object space -> world for a part: its node's pose, when posed, then the placement.
std::array<float, 16> PartPlacement(const QueuedObject& queued, const MeshPart& p) {
    if (p.skin < 0 && static_cast<size_t>(p.node) < queued.pose.size())
        return Multiply4(queued.model, queued.pose[static_cast<size_t>(p.node)]);
    return queued.model;
}

struct Sphere {
    Vec3 centre;
    float radius = 0.0f;
};

// The sphere around a bounded part's box where it is drawn.
Sphere PartSphere(const QueuedObject& queued, const MeshPart& p) {
    const std::array<float, 16> m = PartPlacement(queued, p);
    auto place = [&m](float x, float y, float z) {
        return Vec3{m[0] * x + m[4] * y + m[8] * z + m[12], m[1] * x + m[5] * y + m[9] * z + m[13],
                    m[2] * x + m[6] * y + m[10] * z + m[14]};
    };
    Sphere sphere;
    sphere.centre =
        place((p.boxMin.x + p.boxMax.x) * 0.5f, (p.boxMin.y + p.boxMax.y) * 0.5f, (p.boxMin.z + p.boxMax.z) * 0.5f);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 c = place(corner & 1 ? p.boxMax.x : p.boxMin.x, corner & 2 ? p.boxMax.y : p.boxMin.y,
                             corner & 4 ? p.boxMax.z : p.boxMin.z);
        const float dx = c.x - sphere.centre.x, dy = c.y - sphere.centre.y, dz = c.z - sphere.centre.z;
        sphere.radius = std::max(sphere.radius, std::sqrt(dx * dx + dy * dy + dz * dz));
    }
    return sphere;
}

float ViewDepth(const SceneState& state, Vec3 p) {
    const EyeAxes axes = AxesOf(state.camera);
    return (p.x - state.camera.x) * axes.forward[0] + (p.y - state.camera.y) * axes.forward[1] +
           (p.z - state.camera.z) * axes.forward[2];
}

// Whether a part leaves a mark: its node shown, its colour not fully
// transparent, and (for a part with a box) some of it inside the view. The
// object as a whole was already tested against the view when it was queued.
bool PartVisible(const QueuedObject& queued, const ObjectSlot& object, size_t part, const Display& display,
                 const SceneState& state) {
    const MeshPart& p = object.parts[part];
    if (!object.nodes[static_cast<size_t>(p.node)].shown || Invisible(queued.partColours[part])) return false;
    if (!p.bounded) return true;
    const Sphere sphere = PartSphere(queued, p);
    return SphereInView(state.camera, display.width, display.height, state.farPlane, sphere.centre.x, sphere.centre.y,
                        sphere.centre.z, sphere.radius);
}

struct PartDraw {
    float depth;
    const QueuedObject* object;
    const ObjectSlot* slot;
    size_t part;
};

// The opaque parts to draw, nearest first: what is drawn first fills the
// depth buffer, and a software rasteriser then skips the shading of every
// pixel hidden behind it. Opaque surfaces do not depend on their order except
// where two lie at exactly the same depth. Parts drawn without the depth test
// (noclip) go last, in queue order, so that they stay over everything.
std::vector<PartDraw> PlanOpaqueDraws(const SceneQueue& scene, const Display& display, const SceneState& state) {
    std::vector<PartDraw> tested, untested;
    for (const QueuedObject& queued : scene.objects) {
        ObjectSlot* object = FindObjectToChange(queued.slot);
        // A slot reloaded or freed since the add may have other parts: skip it this frame.
        if (!object || object->parts.size() != queued.partColours.size() || !Upload(*object)) continue;
        for (size_t part = 0; part < object->parts.size(); ++part) {
            if (!PartVisible(queued, *object, part, display, state) || IsBlended(queued, *object, part)) continue;
            const MeshPart& p = object->parts[part];
            const Material* material = FindMaterial(p.material);
            if (material && material->noclip) {
                untested.push_back({0.0f, &queued, object, part});
                continue;
            }
            const float depth = p.bounded ? ViewDepth(state, PartSphere(queued, p).centre) : queued.depth;
            tested.push_back({depth, &queued, object, part});
        }
    }
    std::stable_sort(tested.begin(), tested.end(),
                     [](const PartDraw& a, const PartDraw& b) { return a.depth < b.depth; });
    tested.insert(tested.end(), untested.begin(), untested.end());
    return tested;
}

}  // namespace

const Texture& WhiteTexture() {
    return g_renderer.white;
}

bool Link(ShaderProgram& program, bool skinned, bool alphaTest, Lighting lighting, bool fog) {
    const std::string vertexPrefix = std::string("#version 330 core\n") + (skinned ? "#define SKINNED\n" : "");
    const std::string fragmentPrefix = std::string("#version 330 core\n") + (alphaTest ? "#define ALPHA_TEST\n" : "") +
                                       (lighting != kUnlit ? "#define LIT\n" : "") +
                                       (lighting == kLitOmni ? "#define OMNI\n" : "") + (fog ? "#define FOG\n" : "");
    program.id = LinkProgram(vertexPrefix.c_str(), kVertexShader, fragmentPrefix.c_str(), kFragmentShader, "3D");
    if (!program.id) return false;
    auto at = [&program](const char* name) { return glGetUniformLocation(program.id, name); };
    program.u =
        Uniforms{at("joints"),         at("model"),       at("viewProjection"), at("turn"),      at("eye"),
                 at("forward"),        at("uvOffset"),    at("picture"),        at("tint"),      at("alphaCut"),
                 at("lightDirection"), at("lightColour"), at("ambient"),        at("omniCount"), at("omniPosition"),
                 at("omniColour"),     at("omniRange"),   at("fogColour"),      at("fogRange")};
    return true;
}

bool CreateMeshRenderer() {
    Renderer& r = g_renderer;
    for (int skinned = 0; skinned < 2; ++skinned)
        for (int alphaTest = 0; alphaTest < 2; ++alphaTest)
            for (int lighting = 0; lighting < kLightingCount; ++lighting)
                for (int fog = 0; fog < 2; ++fog)
                    if (!Link(r.programs[skinned][alphaTest][lighting][fog], skinned != 0, alphaTest != 0,
                              static_cast<Lighting>(lighting), fog != 0)) {
                        DestroyMeshRenderer();
                        return false;
                    }
    glGenVertexArrays(1, &r.spriteArray);
    glGenBuffers(1, &r.spriteBuffer);
    glBindVertexArray(r.spriteArray);
    glBindBuffer(GL_ARRAY_BUFFER, r.spriteBuffer);
    SetVertexLayout();
    glBindVertexArray(0);
    const unsigned char white[4] = {255, 255, 255, 255};
    r.white = UploadTexture(1, 1, white);
    glGenSamplers(1, &r.smoothSampler);
    glGenSamplers(1, &r.nearestSampler);
    for (GLuint sampler : {r.smoothSampler, r.nearestSampler}) {
        const bool smooth = sampler == r.smoothSampler;
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    }
    return true;
}

void DestroyMeshRenderer() {
    Renderer& r = g_renderer;
    DestroyTexture(r.white);
    if (r.smoothSampler) glDeleteSamplers(1, &r.smoothSampler);
    if (r.nearestSampler) glDeleteSamplers(1, &r.nearestSampler);
    if (r.spriteBuffer) glDeleteBuffers(1, &r.spriteBuffer);
    if (r.spriteArray) glDeleteVertexArrays(1, &r.spriteArray);
    for (auto& byTest : r.programs)
        for (auto& byLighting : byTest)
            for (auto& byFog : byLighting)
                for (ShaderProgram& program : byFog)
                    if (program.id) glDeleteProgram(program.id);
    r = Renderer{};
}

void ReleaseGpuMesh(GpuMesh& gpu) {
    if (gpu.vertexArray && HasGl()) {
        if (gpu.skinBuffer) glDeleteBuffers(1, &gpu.skinBuffer);
        glDeleteBuffers(1, &gpu.vertexBuffer);
        glDeleteBuffers(1, &gpu.indexBuffer);
        glDeleteVertexArrays(1, &gpu.vertexArray);
    }
    gpu = GpuMesh{};
}

void DrawScene(const SceneQueue& scene) {
    if (!g_renderer.programs[0][0][0][0].id || (scene.objects.empty() && scene.sprites.empty() && scene.lines.empty()))
        return;
    Display& display = CurrentDisplay();
    glViewport(0, 0, display.drawableWidth, display.drawableHeight);
    // The background drawn before leaves no depth: the scene starts from a
    // clear depth buffer (QX_ClearRGB's, when nothing has drawn with depth since).
    glDepthMask(GL_TRUE);
    if (!display.depthClear) glClear(GL_DEPTH_BUFFER_BIT);
    display.depthClear = false;
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    const SceneState& state = Scene();
    g_renderer.active = nullptr;  // the 2D drawing may have changed the program
    ++g_renderer.frame;           // every program takes this frame's camera, light and fog on first use
    g_renderer.omni = false;
    for (const OmniLight& omni : state.omni) g_renderer.omni = g_renderer.omni || omni.on;
    // Fog that starts at or past the far plane tints nothing that is drawn.
    g_renderer.fogInView = state.fogStart < state.farPlane;

    const std::vector<PartDraw> opaque = PlanOpaqueDraws(scene, display, state);
    glDepthMask(GL_TRUE);
    for (const PartDraw& draw : opaque) DrawPart(*draw.object, *draw.slot, draw.part);
    DrawLines(scene.lines);

    struct Later {
        float depth;
        const QueuedObject* object;  // null for a sprite
        size_t index;                // part, or sprite index
    };
    std::vector<Later> blended;
    for (const QueuedObject& queued : scene.objects) {
        const ObjectSlot* object = FindObject(queued.slot);
        if (!object || object->parts.size() != queued.partColours.size() || !object->gpu.vertexArray) continue;
        for (size_t part = 0; part < object->parts.size(); ++part)
            if (PartVisible(queued, *object, part, display, state) && IsBlended(queued, *object, part))
                blended.push_back({queued.depth, &queued, part});
    }
    for (size_t i = 0; i < scene.sprites.size(); ++i)
        if (!Invisible(scene.sprites[i].colour)) blended.push_back({scene.sprites[i].depth, nullptr, i});
    // Parts of one object keep their order: the sort is stable on the object's depth.
    std::stable_sort(blended.begin(), blended.end(), [](const Later& a, const Later& b) { return a.depth > b.depth; });
    glDepthMask(GL_FALSE);
    for (const Later& later : blended) {
        if (later.object) {
            DrawPart(*later.object, *FindObject(later.object->slot), later.index);
        } else {
            DrawSprite(scene.sprites[later.index]);
        }
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glBindSampler(0, 0);  // the 2D drawing filters by texture parameters
    display.frameDrawn = true;
}

}  // namespace kelvo::qx
