/*
 * Collects what a frame shows and draws it on request. QX_AddObject, QX_AddSprite, QX_Line and
 * QueueText append to one shared list; objects and scene sprites outside the camera's view are
 * dropped on the way in, so the camera must be set before they are added. QX_DrawObjects draws the
 * list and leaves it in place; QX_ClearObjects empties it, and without that call the next frame
 * would add to the last. Only the drawing needs GL.
 */
#include "frame_list.h"

#include <algorithm>
#include <cmath>

#include "display_state.h"
#include "engine_parts.h"
#include "fonts.h"
#include "material_pictures.h"
#include "material_registry.h"
#include "object_table.h"
#include "placement_matrix.h"
#include "projection.h"
#include "qx/qx.h"
#include "scene_queue.h"
#include "scene_state.h"

namespace kelvo::qx {
namespace {

struct FrameList {
    std::vector<QueuedText> texts;
    SceneQueue scene;
};

FrameList g_frame;

Colour ColourOf(int material) {
    const Material* m = FindMaterial(material);
    return m ? Colour{m->red, m->green, m->blue, m->alpha} : Colour{1.0f, 1.0f, 1.0f, 1.0f};
}

// Ambient of 2 or more exempts a material from fog; an unknown material is fogged like the rest.
bool Fogged(int material) {
    const Material* m = FindMaterial(material);
    return !FeatureOn(QX_FEATURE_NO_FOG) && !(m && m->ambient >= 2);
}

// Distance along the viewing direction, not straight to the eye. With the camera at (0, 0, 10)
// looking along (0, 0, 1), the point (3, 0, 15) has depth 5; points behind the camera come out
// negative.
float DepthOf(const Camera& camera, Vec3 p) {
    const EyeAxes axes = AxesOf(camera);
    return (p.x - camera.x) * axes.forward[0] + (p.y - camera.y) * axes.forward[1] + (p.z - camera.z) * axes.forward[2];
}

int AddOverlaySprite(int material, int flip, float x, float y, float roll, float width, float height) {
    (void)roll;  // layout sprites are upright
    QueuedOverlaySprite sprite;
    sprite.material = material;
    const float u0 = flip ? 1.0f : 0.0f;
    // x and y are the centre: at (100, 50) with size 40 by 20 the quad spans 80 to 120 and 40 to
    // 60. Flip runs the texture from 1 to 0 across instead of 0 to 1.
    sprite.quad = {x - width * 0.5f, y - height * 0.5f, x + width * 0.5f, y + height * 0.5f, u0, 0.0f, 1.0f - u0, 1.0f};
    if (const Material* m = FindMaterial(material)) {
        sprite.style = {m->red, m->green, m->blue, m->alpha, m->blend, m->masked, !FeatureOn(QX_FEATURE_NO_BILINEAR)};
    }
    g_frame.scene.overlay.push_back(sprite);
    return 1;
}

}  // namespace

void QueueText(QueuedText text) {
    if (!text.quads.empty()) g_frame.texts.push_back(std::move(text));
}

const std::vector<QueuedText>& QueuedTexts() {
    return g_frame.texts;
}

const SceneQueue& QueuedScene() {
    return g_frame.scene;
}

void ForgetFrameList() {
    g_frame = FrameList{};
}

}  // namespace kelvo::qx

using namespace kelvo::qx;

extern "C" {

QX_EXPORT void QX_Line(float x1, float y1, float z1, float x2, float y2, float z2, float r, float g, float b) {
    NormaliseColour(r, g, b);
    g_frame.scene.lines.push_back({{x1, y1, z1}, {x2, y2, z2}, {r, g, b, 1.0f}});
}

QX_EXPORT void QX_ClearObjects(void) {
    g_frame.texts.clear();
    g_frame.scene = SceneQueue{};
}

QX_EXPORT void QX_DrawObjects(void) {
    if (!HasGl()) return;
    // The scene goes first, then overlay sprites in the order added, then text. Overlay and text
    // styles were fixed when queued, but their textures are looked up here, so a picture changed
    // in between shows its new state.
    DrawScene(g_frame.scene);
    for (const QueuedOverlaySprite& sprite : g_frame.scene.overlay) {
        const Texture* texture = MaterialTexture(sprite.material);
        DrawQuads(texture ? *texture : WhiteTexture(), {sprite.quad}, sprite.style);
    }
    for (const QueuedText& text : g_frame.texts) {
        if (const GlyphAtlas* atlas = AtlasForFont(text.font)) DrawQuads(atlas->texture, text.quads, text.style);
    }
}

QX_EXPORT int QX_AddObject(int slot, float x, float y, float z, float rx, float ry, float rz, float scale) {
    const ObjectSlot* object = FindObject(slot);
    if (!object || object->parts.empty()) return 0;
    const SceneState& scene = Scene();
    const Display& display = CurrentDisplay();
    // With matrix placement on, rx, ry and rz are ignored and the current placement turns the
    // object.
    const Rotation turn = FeatureOn(QX_FEATURE_MATRIX_PLACEMENT) ? CurrentPlacement() : AnglesRotation(rx, ry, rz);

    QueuedObject queued;
    queued.slot = slot;
    queued.turn = turn;
    // turn is stored by rows and model by columns, as GL expects: turn[1], which is row 0 and
    // column 1, lands in model[4].
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            queued.model[static_cast<size_t>(column * 4 + row)] = turn[static_cast<size_t>(row * 3 + column)] * scale;
    queued.model[12] = x;
    queued.model[13] = y;
    queued.model[14] = z;
    queued.model[15] = 1.0f;

    const Vec3 boxCentre{(object->boxMin.x + object->boxMax.x) * 0.5f, (object->boxMin.y + object->boxMax.y) * 0.5f,
                         (object->boxMin.z + object->boxMax.z) * 0.5f};
    const auto& m = queued.model;
    // The box centre goes through the full placement, since a mesh's box need not sit around its
    // origin.
    queued.centre = {m[0] * boxCentre.x + m[4] * boxCentre.y + m[8] * boxCentre.z + x,
                     m[1] * boxCentre.x + m[5] * boxCentre.y + m[9] * boxCentre.z + y,
                     m[2] * boxCentre.x + m[6] * boxCentre.y + m[10] * boxCentre.z + z};
    const float dx = object->boxMax.x - boxCentre.x, dy = object->boxMax.y - boxCentre.y,
                dz = object->boxMax.z - boxCentre.z;
    // A box from (0, 0, 0) to (2, 4, 4) has half extents 1, 2 and 2, so radius 3, or 6 at scale 2.
    // The sphere holds the box however it is turned, and fabs keeps the radius positive when a
    // negative scale mirrors the object.
    const float radius = std::sqrt(dx * dx + dy * dy + dz * dz) * std::fabs(scale);
    if (!SphereInView(scene.camera, display.width, display.height, scene.farPlane, queued.centre.x, queued.centre.y,
                      queued.centre.z, radius)) {
        return 0;
    }
    queued.depth = DepthOf(scene.camera, queued.centre);
    // Light and part colours are copied, so changing them later affects only objects added
    // afterwards.
    queued.lightRed = scene.lightRed;
    queued.lightGreen = scene.lightGreen;
    queued.lightBlue = scene.lightBlue;
    queued.fogged = !FeatureOn(QX_FEATURE_NO_FOG);
    queued.partColours.reserve(object->parts.size());
    for (const MeshPart& part : object->parts) queued.partColours.push_back(ColourOf(part.material));
    queued.pose = object->pose;
    queued.jointRows = object->jointRows;
    g_frame.scene.objects.push_back(std::move(queued));
    return 1;
}

QX_EXPORT int QX_AddSprite(int material, int flip, float x, float y, float z, float roll, float scaleX, float scaleZ,
                           float radius, float ambience) {
    (void)ambience;  // sprites are drawn at full brightness; see docs/engine.md
    if (!FindMaterial(material)) return 0;
    // In overlay mode x and y are layout coordinates, and z, radius and the view test play no
    // part.
    if (FeatureOn(QX_FEATURE_OVERLAY_SPRITES)) return AddOverlaySprite(material, flip, x, y, roll, scaleX, scaleZ);

    const SceneState& scene = Scene();
    const Display& display = CurrentDisplay();
    const float halfWidth = scaleX * 0.5f, halfHeight = scaleZ * 0.5f;
    // Without a positive radius the half diagonal is used: a 6 by 8 sprite reaches 5.
    const float reach = radius > 0.0f ? radius : std::sqrt(halfWidth * halfWidth + halfHeight * halfHeight);
    if (!SphereInView(scene.camera, display.width, display.height, scene.farPlane, x, y, z, reach)) return 0;

    // The quad lies in the eye's right/down plane, turned by roll on screen.
    const EyeAxes axes = AxesOf(scene.camera);
    // roll is in radians. At 0 the sprite's edges follow the eye's right and down; at a quarter
    // turn across points down and downwards points left.
    const float c = std::cos(roll), s = std::sin(roll);
    Vec3 across, downwards;
    across = {(c * axes.right[0] + s * axes.down[0]) * halfWidth, (c * axes.right[1] + s * axes.down[1]) * halfWidth,
              (c * axes.right[2] + s * axes.down[2]) * halfWidth};
    downwards = {(c * axes.down[0] - s * axes.right[0]) * halfHeight,
                 (c * axes.down[1] - s * axes.right[1]) * halfHeight,
                 (c * axes.down[2] - s * axes.right[2]) * halfHeight};
    auto corner = [&](float a, float d) {
        return Vec3{x + a * across.x + d * downwards.x, y + a * across.y + d * downwards.y,
                    z + a * across.z + d * downwards.z};
    };
    QueuedSprite sprite;
    sprite.material = material;
    sprite.corners = {corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)};
    sprite.flip = flip != 0;
    sprite.depth = DepthOf(scene.camera, {x, y, z});
    sprite.fogged = Fogged(material);
    sprite.colour = ColourOf(material);
    g_frame.scene.sprites.push_back(sprite);
    return 1;
}

}  // extern "C"
