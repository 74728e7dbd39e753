/*
 * Points the hook entries of the lower layers at routines from the layers above them.
 */
#include "runtime/layer_hooks.h"

#include "behaviour/behaviour.h"
#include "behaviour/behaviour_hooks.h"
#include "behaviour/sound_system.h"
#include "camera/character_cameras.h"
#include "conversation/conversation.h"
#include "conversation/variables.h"
#include "core/run_state.h"
#include "overlay/render_actors.h"
#include "overlay/render_label.h"
#include "overlay/room_frame_hooks.h"
#include "runtime/free_camera.h"
#include "runtime/main_loop.h"
#include "world/room_hooks.h"

namespace kelvo {

namespace {

// The list leaves out the followed actor, so it is rebuilt in every camera mode; the view is reset
// only in mode 0, which leaves the free camera alone.
void FollowAgain() {
    BuildSelectableActors();
    if (CamMode == 0) ViewFollow();
}

}  // namespace

void InstallLayerHooks() {
    InstallRoomHooks();
    // These assignments follow InstallRoomHooks, so they win for an entry that both set.
    RoomHooks.ClearFreeCameraRequest = ClearFreeCameraRequest;
    RoomHooks.ShowVisZone = ShowVisZone;
    RoomHooks.CamerasAfterRoomLoad = CamerasAfterRoomLoad;
    BehaviourHooks.FollowReset = FollowAgain;
    BehaviourHooks.ActorDrawn = ActorDrawn;
    BehaviourHooks.ForgetHeadTarget = ForgetHeadTarget;
    InstallConversation();
    InstallSound();
    LabelVariableText = LabelVariableValue;
}

}  // namespace kelvo
