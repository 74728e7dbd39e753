#include "world/room_actor_placement.h"

#include "core/random.h"
#include "core/run_state.h"
#include "platform/engine_binding.h"
#include "platform/saved_state.h"
#include "world/anim_playback.h"
#include "world/day_clock.h"
#include "world/room_hooks.h"
#include "world/room_lists.h"
#include "world/world_records.h"

namespace kelvo {

namespace {

inline constexpr float kNoFloor = 10000.0f;
inline constexpr float kFloorProbeLift = 2.0f;  // the floor is looked for from just above the object

bool ValidActor(int a) {
    return a >= 1 && a <= ActorMax && a < static_cast<int>(Actor.size());
}

bool ValidObject(int objnr) {
    return objnr >= 1 && objnr <= ObjectMax && objnr < static_cast<int>(Object.size());
}

}  // namespace

std::vector<int> PlacementRowsFor(int actindex, int periodBits, bool firstRun) {
    if (actindex == 1 && firstRun) return {kFirstRunRow};
    std::vector<int> rows;
    for (int row = 0; CharacterPlacement[row].actindex != 0; ++row) {
        const PlacementRow& r = CharacterPlacement[row];
        if (r.actindex == actindex && (r.period == periodBits || r.period == kAnyPeriod)) rows.push_back(row);
    }
    return rows;
}

void PlaceActorAt(int actindex, int row) {
    if (!ValidActor(actindex) || row < 0 || row >= static_cast<int>(CharacterPlacement.size())) return;
    const PlacementRow& place = CharacterPlacement[row];
    if (!ValidObject(place.object)) return;
    const ObjectRecord& spot = Object[place.object];
    ActorRecord& actor = Actor[actindex];
    actor.X = spot.X;
    actor.Z = spot.Z;
    const float floor = QX_GetFloor(SJ_GROUND, spot.X, spot.Y - kFloorProbeLift, spot.Z);
    // A spot off the room mesh keeps the object's own height rather than the
    // engine's "no floor" value.
    actor.Y = floor == kNoFloor ? spot.Y : floor;
    actor.VisZone = spot.PlaceVisZone;
    actor.RoutineStep = place.routineStep;
    actor.PlaceFlag = place.flag;
    actor.Heading = spot.Facing;
    // The character is now where the spot is: its walks start from there, and
    // a character other than the followed one moves to the spot's room (the
    // followed one only takes spots in the room being loaded).
    actor.LastValidXYZ = {actor.X, actor.Y, actor.Z};
    if (actindex != FollowActor && ValidObject(actor.Object)) Object[actor.Object].Room = spot.Room;
    SelectAnimByName(actor.Anims, place.anim);
    actor.ShownFrame = CurrentFrame(actor.Anims);
    actor.FrameCountdown = 0;
}

void PlaceActors() {
    const bool firstRun = !SavedGameLoaded;
    for (int a = 1; ValidActor(a); ++a) {
        // A character on its way keeps going, and the followed one that came
        // through a door stays at it: re-placing them would leave their walk
        // to start from somewhere else, often in another room.
        if (Actor[a].WalkStep != 0 || Actor[a].ArriveObject != 0) continue;
        std::vector<int> rows = PlacementRowsFor(a, TimeMask, firstRun);
        if (a == FollowActor)
            std::erase_if(rows, [](int row) {
                const int objnr = CharacterPlacement[row].object;
                return ValidObject(objnr) && Object[objnr].Room != CurrentRoom;
            });
        if (rows.empty()) continue;
        PlaceActorAt(a, rows[static_cast<size_t>(Rnd(static_cast<int>(rows.size())) - 1)]);
    }
    if (!ValidActor(FollowActor)) return;
    if (RoomHooks.ShowVisZone) RoomHooks.ShowVisZone(Actor[FollowActor].VisZone);
    FollowPlaceFlag = Actor[FollowActor].PlaceFlag;
}

}  // namespace kelvo
