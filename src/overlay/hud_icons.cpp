/*
 * Queues the heads-up icons as sprites in the 640 x 480 layout. DrawHudIcons switches the overlay
 * feature on round both the view icon and the sliding bar and off again afterwards, so later
 * sprites are not placed in that layout. Both parts get their pictures from ActorIconMaterial,
 * which builds a material name from the actor number.
 */
#include "overlay/hud_icons.h"

#include <cstdio>

#include "core/environment.h"
#include "core/run_state.h"
#include "platform/engine_binding.h"
#include "world/world_records.h"

namespace kelvo {

namespace {

// Engine feature: sprites are placed in the 640 x 480 layout.
constexpr int kFeatureOverlaySprites = 2;
constexpr float kIconAmbience = 5.0f;
constexpr float kViewIconX = 610.0f;
constexpr float kIconY = 22.0f;
constexpr float kIconSize = 40.0f;
constexpr float kHighlightedIconSize = 45.0f;

// The icon pictures are numbered in the order they were drawn, not by actor.
constexpr int kCameoOfActor[] = {0, 1, 3, 4, 2, 5};

void AddIcon(int material, float x, float y, float size) {
    QX_AddSprite(material, 0, x, y, ProjectionDepth, 0.0f, size, size, 0.0f, kIconAmbience);
}

void DrawViewIcon() {
    if (CamMode == 1) {
        AddIcon(QX_GetMatNum("cam_01b"), kViewIconX, kIconY, kIconSize);
        AddIcon(QX_GetMatNum("cam_01"), kViewIconX, kIconY, kIconSize);
    } else {
        AddIcon(ActorIconMaterial(FollowActor, 'b'), kViewIconX, kIconY, kIconSize);
        AddIcon(ActorIconMaterial(FollowActor, 'a'), kViewIconX, kIconY, kIconSize);
    }
}

void DrawIconBar() {
    const int n = SelectableActors.count;
    // The bar's offset is added to the view icon's height, so at position 0 both stand on one
    // line.
    const float y = kIconY + IconBar.position;
    for (int k = 1; k <= n; ++k) {
        const int a = SelectableActors.actor[k];
        const float x = static_cast<float>(IconBarX(k, n));
        if (a == IconBar.highlighted) {
            // Only the highlighted icon gets its outline, added before the picture at the same
            // size.
            AddIcon(ActorIconMaterial(a, 'b'), x, y, kHighlightedIconSize);
            AddIcon(ActorIconMaterial(a, 'a'), x, y, kHighlightedIconSize);
        } else {
            AddIcon(ActorIconMaterial(a, 'a'), x, y, kIconSize);
        }
    }
}

}  // namespace

int ActorIconMaterial(int actindex, char layer) {
    // Entry 0 belongs to no actor, so six entries serve actors 1 to 5. Actor 4 with layer 'a'
    // gives "cameo_2a".
    constexpr int kActorsWithIcons = static_cast<int>(sizeof kCameoOfActor / sizeof kCameoOfActor[0]) - 1;
    if (actindex < 1 || actindex > kActorsWithIcons) return 0;
    char name[16];
    std::snprintf(name, sizeof name, "cameo_%d%c", kCameoOfActor[actindex], layer);
    return QX_GetMatNum(name);
}

int IconBarX(int k, int n) {
    // Icons stand 54 apart, and each extra icon moves the first one 42 to the left. With n = 3 the
    // first is at 600 - 210 = 390 and the third at 390 + 108 = 498.
    return 600 - 42 * (n + 2) + 54 * (k - 1);
}

void DrawHudIcons() {
    if (BookIsOpen() && ComputerIsOpen()) return;
    QX_Enable(kFeatureOverlaySprites);
    DrawViewIcon();
    if (IconBar.shown) DrawIconBar();
    QX_Disable(kFeatureOverlaySprites);
}

}  // namespace kelvo
