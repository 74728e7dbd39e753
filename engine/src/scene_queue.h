// The 3D part of the frame list: objects and sprites as QX_AddObject and
// QX_AddSprite queued them, each with the light, colours and placement in
// force at the time of the call (the program changes them between calls).
#pragma once
#include <array>
#include <vector>

#include "collision_mesh.h"
#include "quad_renderer.h"

namespace kelvo::qx {

using Colour = std::array<float, 4>;

struct QueuedObject {
    int slot = 0;
    std::array<float, 16> model{};  // object -> world, column-major (rotation, uniform scale, position)
    std::array<float, 9> turn{};    // the rotation alone, row-major, for normals
    Vec3 centre;                    // of the bounding sphere, world
    float depth = 0.0f;             // of the centre along the view
    float lightRed = 1.0f, lightGreen = 1.0f, lightBlue = 1.0f;
    bool fogged = true;
    std::vector<Colour> partColours;          // each part's material colour when added
    std::vector<std::array<float, 16>> pose;  // each node's pose when added; empty: the rest pose
    std::vector<float> jointRows;             // the skins' joint matrices when added
};

struct QueuedSprite {
    int material = 0;
    std::array<Vec3, 4> corners;  // world: top-left, top-right, bottom-right, bottom-left
    bool flip = false;            // texture mirrored left to right
    float depth = 0.0f;
    bool fogged = true;
    Colour colour{1.0f, 1.0f, 1.0f, 1.0f};
};

// A sprite placed in the 640 x 480 layout (feature 2).
struct QueuedOverlaySprite {
    int material = 0;
    Quad quad{};
    QuadStyle style;
};

// A debug line between two world points (QX_Line): one pixel wide, unlit,
// unfogged, hidden by what stands in front of it.
struct QueuedLine {
    Vec3 from, to;
    Colour colour{1.0f, 1.0f, 1.0f, 1.0f};
};

struct SceneQueue {
    std::vector<QueuedObject> objects;
    std::vector<QueuedSprite> sprites;
    std::vector<QueuedOverlaySprite> overlay;
    std::vector<QueuedLine> lines;
};

const SceneQueue& QueuedScene();

// Draws the queued objects (opaque first, then blended back to front) and
// sprites into the current frame; GL context required.
void DrawScene(const SceneQueue& scene);

// A 1 x 1 white texture for what has no picture of its own.
const Texture& WhiteTexture();

// Made with the context, released before it goes.
bool CreateMeshRenderer();
void DestroyMeshRenderer();

}  // namespace kelvo::qx
