/*
 * Finds the visibility zone that characters stand in and shows the mesh nodes and objects that
 * belong to the viewed zone. UpdateVisZones stores the zones, derives the outdoors flags from them
 * and calls ShowVisZone when the followed character, or the free camera while CamMode is nonzero,
 * has changed zone.
 */
#include "behaviour/vis_zones.h"

#include <algorithm>
#include <cmath>

#include "behaviour/behaviour.h"
#include "camera/camera_triggers.h"
#include "camera/character_cameras.h"
#include "core/render_state.h"
#include "core/run_state.h"
#include "platform/engine_binding.h"
#include "world/area_graph.h"
#include "world/room_loading.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

bool ValidActor(int actindex) {
    return actindex >= 1 && actindex <= ActorMax && actindex < static_cast<int>(Actor.size());
}

int ZoneCount() {
    // Entry 0 is unused, so the highest usable zone is the table size minus 1.
    return std::min(VisZoneMax, static_cast<int>(VisZone.size()) - 1);
}

}  // namespace

int FindVisZone(float x, float y, float z, float height) {
    const float h = std::max(height, kZoneMinHeight);
    // Where active zones overlap, the lowest number wins.
    for (int zone = 1; zone <= ZoneCount(); ++zone) {
        const VisZoneRecord& record = VisZone[zone];
        if (record.Active && PointInQuad(record.Quad, x, z) && HeightOK(y, h, record.Height)) return zone;
    }
    return 0;
}

void ApplyOutdoorsRule(int zone, bool& outdoors) {
    if (zone == 1 || zone == 14) outdoors = true;
    if (zone == 11 || zone == 15) outdoors = false;
}

void ShowVisZone(int zone) {
    if (zone < 1 || zone > ZoneCount()) return;
    // Everything is hidden first and the zone's groups then switch their parts back on, so the
    // order matters. Without the engine call the nodes are skipped, but the objects' Shown flags
    // are still set.
    if (Engine.QX_EnableSub)
        for (int node = 0; node < RoomNodeCount; ++node) QX_EnableSub(0, node, 0);
    for (int objnr = 1; objnr <= ObjectMax && objnr < static_cast<int>(Object.size()); ++objnr)
        Object[objnr].Shown = false;
    const VisZoneRecord& record = VisZone[zone];
    for (int i = 1; i <= std::min(record.GroupMax, C_VISZONEGROUPMAX); ++i) {
        const int g = record.VisGroup[i];
        if (g < 1 || g > C_VISGROUPMAX) continue;
        const VisGroupRecord& group = VisGroup[g];
        if (Engine.QX_EnableSub)
            for (int n = 1; n <= std::min(group.NodeMax, C_VISGROUPNODEMAX); ++n) QX_EnableSub(0, group.Node[n], 1);
        for (int o = 1; o <= std::min(group.ObjMax, C_VISGROUPOBJMAX); ++o) {
            const int objnr = group.Object[o];
            if (objnr >= 1 && objnr <= ObjectMax && objnr < static_cast<int>(Object.size())) Object[objnr].Shown = true;
        }
    }
}

int VisZoneOf(int actindex) {
    if (actindex == 0) return CameraVisZone;
    return ValidActor(actindex) ? Actor[actindex].VisZone : 0;
}

void UpdateVisZones() {
    // Read before the loop overwrites it, or the comparison below could not see a change.
    const int followedBefore = ValidActor(FollowActor) ? Actor[FollowActor].VisZone : 0;
    for (int a = 1; a <= ActorMax && a < static_cast<int>(Actor.size()); ++a) {
        ActorRecord& actor = Actor[a];
        const int zone = FindVisZone(actor.X, actor.Y, actor.Z, actor.Height);
        // An actor in no zone keeps its last zone and outdoors flag, so crossing a gap between
        // zones does not change the view.
        if (zone == 0) continue;
        actor.VisZone = zone;
        ApplyOutdoorsRule(zone, actor.Outdoors);
    }
    if (CamMode == 0) {
        if (ValidActor(FollowActor) && Actor[FollowActor].VisZone != followedBefore)
            ShowVisZone(Actor[FollowActor].VisZone);
        return;
    }
    // The height tested is FreeCameraFloor, not that of the camera itself.
    const int zone = FindVisZone(FreeCamera.CamX, FreeCameraFloor, FreeCamera.CamZ, kZoneMinHeight);
    if (zone == 0) return;
    ApplyOutdoorsRule(zone, CameraOutdoors);
    if (zone != CameraVisZone) {
        CameraVisZone = zone;
        ShowVisZone(zone);
    }
}

}  // namespace kelvo
