/*
 * Forwards the session's drawing interface to the overlay's free functions and to the engine,
 * holding no state of its own.
 */
#include "runtime/overlay_drawing.h"

#include "behaviour/behaviour_hooks.h"
#include "conversation/variables.h"
#include "core/run_state.h"
#include "overlay/frame.h"
#include "overlay/picking.h"
#include "overlay/render_actors.h"
#include "overlay/render_label.h"
#include "overlay/room_frame_hooks.h"
#include "platform/engine_binding.h"
#include "runtime/automated_run.h"

namespace kelvo {

void OverlayDrawing::InstallHooks() {
    InstallRoomHooks();
    BehaviourHooks.ActorDrawn = ActorDrawn;
    BehaviourHooks.ForgetHeadTarget = ForgetHeadTarget;
    LabelVariableText = LabelVariableValue;
}

void OverlayDrawing::CreateFonts() {
    // The qualified name reaches the free function; without it the call would find this method and
    // recurse without end.
    kelvo::CreateFonts();
}

void OverlayDrawing::UpdatePickedObject() {
    kelvo::UpdatePickedObject();
}

void OverlayDrawing::HandlePickedClick() {
    kelvo::HandlePickedClick();
}

void OverlayDrawing::DrawFrame() {
    kelvo::DrawFrame();
}

void OverlayDrawing::DrawPointerLabel() {
    kelvo::DrawPointerLabel();
}

void OverlayDrawing::ShotBeforeFlip() {
    kelvo::ShotBeforeFlip();
}

void OverlayDrawing::PageFlip() {
    QX_PageFlip(MainWindow);
}

void OverlayDrawing::ResetShadowSpriteCount() {
    kelvo::ResetShadowSpriteCount();
}

void InstallOverlayDrawing() {
    // Static, so the drawing outlives this call and can be used for the rest of the run; a
    // repeated call installs the same object.
    static OverlayDrawing drawing;
    InstallDrawing(drawing);
}

}  // namespace kelvo
