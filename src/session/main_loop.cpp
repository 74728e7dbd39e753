/*
 * Runs one pass of the program: measures the time since the last pass, updates the world, moves
 * the cameras, draws, and loads a room when one is due. MainLoopPass puts the timing into shared
 * state such as LogicTicks before FrameUpdate reads it. A NewRoom set during the update is served
 * late in the same pass, after one more frame has been shown. IdleAndTour comes after that and may
 * change the followed character, which ends in ViewFollow.
 */
#include "session/main_loop.h"

#include "behaviour/actor_movement.h"
#include "behaviour/behaviour.h"
#include "behaviour/sound_system.h"
#include "camera/character_cameras.h"
#include "conversation/conversation.h"
#include "conversation/variables.h"
#include "core/config.h"
#include "core/environment.h"
#include "core/input_state.h"
#include "core/logging.h"
#include "core/run_state.h"
#include "host/clock.h"
#include "host/window.h"
#include "session/ambient_effects.h"
#include "session/camera_control.h"
#include "session/frame_drawing.h"
#include "session/window_input.h"
#include "world/actors.h"
#include "world/anim_models.h"
#include "world/day_clock.h"
#include "world/room_bkg_sprites.h"
#include "world/room_loading.h"
#include "world/speech_slots.h"
#include "world/world_records.h"

namespace kelvo {

// With 33 ms ticks, 50 ms elapsed and a remainder of 20 make 70: two ticks, and 4 ms carried over.
// After a 1000 ms stall with no remainder, the 30 ticks due are cut to 5 and only 10 ms are
// carried, so the world does not race to catch up. Unsigned subtraction keeps `elapsed` right when
// the millisecond counter wraps to 0.
FrameTiming ComputeFrameTiming(unsigned now, unsigned lastFrameTime, unsigned remainder) {
    const unsigned elapsed = now - lastFrameTime;
    const unsigned long long total = static_cast<unsigned long long>(remainder) + elapsed;
    FrameTiming t{};
    unsigned long long ticks = total / kLogicTickMs;
    t.remainder = static_cast<unsigned>(total % kLogicTickMs);
    t.ticks = ticks > static_cast<unsigned>(kMaxTicksPerFrame) ? kMaxTicksPerFrame : static_cast<int>(ticks);
    t.frameMs = elapsed < kFrameMsMin ? kFrameMsMin : elapsed > kFrameMsMax ? kFrameMsMax : elapsed;
    t.factor = static_cast<float>(t.frameMs) * kFrameFactorPerMs;
    return t;
}

// Slots and rectangles both count from 1, so the same index fits both. The followed actor is left
// out, which is why the list has to be rebuilt whenever FollowActor changes.
void BuildSelectableActors() {
    SelectableActors = {};
    for (int a = 1; a <= ActorMax && SelectableActors.count < kMaxActorsSelectable; ++a) {
        const int objnr = Actor[a].Object;
        if (objnr < 1 || objnr > ObjectMax) continue;
        if (!Object[objnr].Active || a == FollowActor || !Actor[a].Followable) continue;
        SelectableActors.actor[++SelectableActors.count] = a;
    }
    const int n = SelectableActors.count;
    for (int k = 1; k <= n; ++k) {
        IconRect& r = IconRects[k];
        // With three icons the left edges are 364, 416 and 468. Neighbours share an edge, and the
        // row ends at 499 + 7n, here 520.
        r.left = 499 - 45 * n + 52 * (k - 1);
        r.right = r.left + 52;
        r.top = 0;
        r.bottom = 48;
    }
}

void ViewFollow() {
    ShowVisZone(VisZoneOf(FollowActor));
    CutToFollowedCamera();
    SetDoingVariable();
}

// Goes back to the object that was followed when the tour began; the actor index is looked up from
// it again.
void RestoreView() {
    FollowObject = TourSavedObject;
    FollowActor = ActorIndexOf(FollowObject);
    CamMode = 0;
    ViewFollow();
}

void IdleAndTour(unsigned now) {
    if (RunMode == RM_INTERACTIVE && !HuntRunning()) {
        if ((now - LastInputTime) / kHudIdleMs >= 1) {
            HudIdle = true;
            EmptyTextSlot(0);
        }
        if ((now - LastTypeTime) / kHudIdleMs >= 1) {
            InputLine[0] = '\0';
            InputLen = 0;
        }
        // Two whole spans of 300000 ms without input, ten minutes, start the tour. Clearing
        // ViewRestored here is what makes the next block return to the saved character once
        // RunMode is interactive again.
        if ((now - LastInputTime) / 300000 >= 2) {
            TourSavedObject = FollowObject;
            RunMode = RM_TOUR;
            ViewRestored = false;
            EmptyTextSlot(0);
            CloseBook();
            CamMode = 0;
            ViewFollow();
        }
    }
    if (RunMode == RM_INTERACTIVE && !ViewRestored) {
        RestoreView();
        ViewRestored = true;
    }
    // A tour started above can switch in this same call if TourDelay seconds have already passed
    // since TourSwitchTime. The count check keeps an index from being drawn for an empty list.
    if ((RunMode == RM_SCREENSAVER || RunMode == RM_TOUR) && SelectableActors.count > 0 &&
        static_cast<long long>((now - TourSwitchTime) / 1000) >= TourDelay) {
        const int i = Rnd(SelectableActors.count);
        FollowActor = SelectableActors.actor[i];
        FollowObject = Actor[FollowActor].Object;
        BuildSelectableActors();
        CamMode = 0;
        ViewFollow();
        TourDelay = Rnd(110) + 10;
        TourSwitchTime = now;
    }
}

void FrameUpdate() {
    if (Config.Windowed) win::SetCursorVisible(false);
    MessagePump();
    CameraInput();
    Drawing().UpdatePickedObject();
    Drawing().HandlePickedClick();
    CheckSceneTriggers();
    UpdateWalkAreas();
    UpdateOmniTriggers();
    UpdateLookTargets();
    UpdateVisZones();
    if (HuntRunning()) HuntUpdate();
    ConversationLookAt();
    // A quit question or an open menu holds back the animation, actors, effects and conversation
    // in this block, while the scripts and pending actions further down are still run.
    if (!QuitConfirm && MenuMode == 0) {
        if (BookIsOpen()) BookInput();
        if (ComputerIsOpen()) ComputerInput();
        AnimateModelsFrame();
        AnimateBkgSprites();
        // The other steps here run once a frame, this one once per logic tick: not at all on a
        // very short frame, up to five times after a long one.
        for (int t = 0; t < LogicTicks; ++t) AnimateModelsTick();
        FaceAnimationStep();
        UpdateActors();
        EffectParticlesStep();
        RoomLightEasingStep();
        WaterFadeStep();
        ConversationUpdate();
        if (DecorationLightsOn()) DecorationLightStep();
    }
    if (MenuMode == 1)
        OptionsMenuStep();
    else if (MenuMode == 2)
        HelpStep();
    if (RunMode != RM_SCREENSAVER) HotKeys();
    TickSceneScripts();
    if (!ObjectScriptsSuspended()) TickObjectScripts();
    DispatchPendingActions();
    ProcessTypedLine();
    // Cleared last, so a typed character is there for the whole frame but not for the next one.
    TypedChar = 0;
}

void MainLoopPass() {
    const unsigned now = win::timeGetTime();
    const FrameTiming t = ComputeFrameTiming(now, LastFrameTime, TickRemainder);
    LogicTicks = t.ticks;
    TickRemainder = t.remainder;
    FrameMs = t.frameMs;
    FrameFactor = t.factor;
    LastFrameTime = now;

    FrameUpdate();
    if (NewRoom) {
        PrepareRoomChange();
    } else if (FollowedInOtherRoom()) {
        // The view switched to a character in the other room: its room is
        // loaded at the end of this pass, as after a door passage.
        NewRoom = true;
    }
    UpdateCharacterCameras();
    if (CamMode == 1) FreeCameraMove();
    SmoothCamera();
    CountDownActorTimers();
    FrameDrawing& drawing = Drawing();
    drawing.DrawFrame();
    if (Config.Music) MusicKeepAlive();
    if (RunMode == RM_INTERACTIVE && !HuntRunning()) drawing.DrawPointerLabel();
    if (!NewRoom) drawing.ShotBeforeFlip();
    drawing.PageFlip();
    // The frame just flipped was drawn before the load. Drawing and flipping again shows the new
    // room within this pass, and since the shot was skipped above, the pass still takes just one.
    if (NewRoom) {
        Trace("NewRoom - LoadNewRoom()");
        LoadNewRoom();
        drawing.DrawFrame();
        drawing.ShotBeforeFlip();
        drawing.PageFlip();
    }
    IdleAndTour(now);
    if ((now - RefreshTime) / 60000 >= 10) {
        UpdateTimeVariables();
        ColorStageStep();
        RefreshTime = now;
    }
    drawing.ResetShadowSpriteCount();
}

}  // namespace kelvo
