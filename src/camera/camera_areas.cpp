/*
 * Finds which areas the characters stand in, by ground position and height. UpdateWalkAreas stores
 * one walk-effect box per actor in WalkArea, where WaterMarksFrame picks it up, while
 * UpdateOmniTriggers marks lights for the followed actor alone. Both go through the room's lists
 * from index 1 and pass over numbers outside the record tables.
 */
#include "camera/camera_areas.h"

#include <cmath>

#include "camera/camera_triggers.h"
#include "camera/camera_types.h"
#include "camera/character_cameras.h"
#include "core/run_state.h"
#include "world/area_graph.h"
#include "world/room_lists.h"

namespace kelvo {

bool PointInTriggerCircle(const QuadCorners& quad, float x, float z) {
    const float x1 = quad[0];
    const float z1 = quad[1];
    // With the first corner at x 100 and the fourth at x 130 the radius is 30; fabs allows the
    // fourth corner on either side.
    const float radius = std::fabs(x1 - quad[6]);
    return (x - x1) * (x - x1) + (z - z1) * (z - z1) <= radius * radius;
}

void UpdateWalkAreas() {
    SizeCharacterCameras();
    for (int a = 1; a <= ActorMax && a < static_cast<int>(Actor.size()); ++a) {
        // Cleared first, so an actor outside every box ends with 0.
        WalkArea[a] = 0;
        const ActorRecord& actor = Actor[a];
        const float h90 = FramingHeight(a);
        for (int k = 1; k <= WalkEffectBoxMax && k <= C_SCRBOXMAX; ++k) {
            const int w = WalkEffectBox[k];
            if (w < 1 || w >= static_cast<int>(WalkEffect.size())) continue;
            const WalkEffectRecord& box = WalkEffect[w];
            if (!box.Effect[1] || !PointInQuad(box.Quad, actor.X, actor.Z)) continue;
            if (!HeightOK(actor.Y, h90, box.EffectHeight)) continue;
            WalkArea[a] = w;
            // The first match in list order wins where boxes overlap.
            break;
        }
    }
}

void UpdateOmniTriggers() {
    if (FollowActor < 1 || FollowActor > ActorMax || FollowActor >= static_cast<int>(Actor.size())) return;
    const ActorRecord& followed = Actor[FollowActor];
    for (int k = 1; k <= OmniLightBoxMax && k <= C_SCRBOXMAX; ++k) {
        const int n = OmniLightBox[k];
        if (n < 1 || n >= static_cast<int>(OmniLight.size())) continue;
        OmniLightRecord& light = OmniLight[n];
        if (!light.Triggered) continue;
        // The plain height here, not the 90-unit minimum of the cameras: a
        // light's trigger is meant for the character's own size.
        if (!HeightOK(followed.Y, followed.Height, light.TriggerHeight)) continue;
        light.Inside = light.TriggerCircle == 0 ? PointInQuad(light.TriggerQuad, followed.X, followed.Z)
                                                : PointInTriggerCircle(light.TriggerQuad, followed.X, followed.Z);
    }
}

}  // namespace kelvo
