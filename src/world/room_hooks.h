// What a room load asks of the subsystems built on top of the world: the
// scheduler, the script interpreter, the cameras, the sounds and the renderer.
// They live in libraries that depend on this one, so each plugs its entry in
// here at start-up; an entry left empty is skipped, which is also how the
// tests load rooms without the rest of the program.
#pragma once

namespace kelvo {

struct RoomLoadHooks {
    // `LoadNewRoom`: the running screen effects end with the old room.
    void (*ClearScreenEffects)() = nullptr;
    // `LoadNewRoom`: the actor's own exclusion box follows it into the new room.
    void (*MoveActorExclusion)(int actindex) = nullptr;
    // `LoadNewRoom`: the refresh that waited for the room change is dropped.
    void (*ClearPendingRefresh)() = nullptr;
    // `LoadRoom` step 11: the room's special material properties.
    void (*SetRoomMaterialProperties)(int room) = nullptr;
    // `LoadRoom` step 11, only when sound effects are on.
    void (*SetupRoomSounds)(int room) = nullptr;
    // `LoadRoom` step 11: a free-camera request of the old room is dropped.
    void (*ClearFreeCameraRequest)() = nullptr;
    // `LoadRoom` step 14: the run-time events allowed at a room load.
    void (*CheckRoomLoadEvents)() = nullptr;
    // `LoadRoom` step 16: a present character starts its stored object script
    // (duration 0) ...
    void (*StartObjectScript)(int objnr, int script) = nullptr;
    // ... or, without one, the scheduler chooses its next activity.
    void (*NextActivity)(int actindex) = nullptr;
    // `AnimateBkgSprites`: background sprite entry k goes into the frame's
    // sprite list (a plain sprite) or draws its particle effect once.
    void (*SubmitBkgSprite)(int k) = nullptr;
    void (*DrawBkgSpriteEffect)(int k) = nullptr;
    // `PlaceActors`: the followed actor's visibility zone is shown.
    void (*ShowVisZone)(int zone) = nullptr;
    // `LoadNewRoom`, last: the character cameras start over in the new room;
    // `follows` when the followed actor is the one that changed rooms.
    void (*CamerasAfterRoomLoad)(bool follows) = nullptr;
};

inline RoomLoadHooks RoomHooks;

}  // namespace kelvo
