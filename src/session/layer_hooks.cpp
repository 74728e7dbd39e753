#include "session/layer_hooks.h"

#include "activities/island_activities.h"
#include "behaviour/actor_movement.h"
#include "behaviour/behaviour.h"
#include "behaviour/behaviour_hooks.h"
#include "behaviour/island_effects.h"
#include "behaviour/pending_refresh.h"
#include "behaviour/sound_system.h"
#include "camera/character_cameras.h"
#include "conversation/conversation.h"
#include "core/environment.h"
#include "core/run_state.h"
#include "session/frame_drawing.h"
#include "session/free_camera.h"
#include "session/main_loop.h"
#include "world/room_hooks.h"

namespace kelvo {

namespace {

void FollowAgain() {
    BuildSelectableActors();
    if (CamMode == 0) ViewFollow();
}

}  // namespace

void InstallLayerHooks() {
    // Bringing the followed actor's object up to its new place also carries
    // its own exclusion box along by the distance the actor was moved.
    RoomHooks.MoveActorExclusion = SyncActorObject;
    RoomHooks.ClearPendingRefresh = ClearPendingRefresh;
    RoomHooks.ClearScreenEffects = ClearScreenEffects;
    RoomHooks.ClearFreeCameraRequest = ClearFreeCameraRequest;
    RoomHooks.ShowVisZone = ShowVisZone;
    RoomHooks.CamerasAfterRoomLoad = CamerasAfterRoomLoad;
    BehaviourHooks.FollowReset = FollowAgain;
    InstallConversation();
    InstallSound();
    InstallEffects();
    InstallActivities();
    Drawing().InstallHooks();
}

}  // namespace kelvo
