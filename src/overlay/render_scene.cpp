/*
 * Assembles and draws one frame from the current world state. RenderScene sets fog and camera,
 * queues room, models, sprites, effects and characters, renders them with a single QX_DrawObjects,
 * and then writes the texts over the result. HudVisible and ViewerOutdoors decide from shared run
 * state which parts take part. The frame sprites are used up here, so they must be filled again
 * before the next call.
 */
#include "overlay/render_scene.h"

#include "camera/character_cameras.h"
#include "core/environment.h"
#include "core/input_state.h"
#include "core/render_state.h"
#include "core/run_state.h"
#include "overlay/effects_hooks.h"
#include "overlay/hud_icons.h"
#include "overlay/pointer.h"
#include "overlay/render_actors.h"
#include "overlay/render_book.h"
#include "overlay/render_hunt.h"
#include "overlay/render_models.h"
#include "overlay/render_sprites.h"
#include "overlay/render_text_slots.h"
#include "overlay/text_overlay.h"
#include "platform/engine_binding.h"
#include "world/day_clock.h"
#include "world/day_fog.h"
#include "world/world_records.h"

namespace kelvo {

namespace {

// A walk-effect box with this effect on leaves footprints.
constexpr int kFootprintEffect = 3;

// WalkArea holds the number of the walk-effect box a character stands in. A value below 1 or past
// the table counts as no box, so no prints are drawn for it.
bool WalksOnPrints(int a) {
    if (a >= static_cast<int>(WalkArea.size())) return false;
    const int w = WalkArea[static_cast<std::size_t>(a)];
    return w >= 1 && w < static_cast<int>(WalkEffect.size()) && WalkEffect[w].Effect[kFootprintEffect];
}

}  // namespace

bool HudVisible() {
    return RunMode == RM_INTERACTIVE && !HuntRunning() && !HudIdle;
}

bool ViewerOutdoors() {
    if (CamMode == 1) return CameraOutdoors;
    return FollowActor >= 1 && FollowActor < static_cast<int>(Actor.size()) && Actor[FollowActor].Outdoors;
}

void ApplyDayFog() {
    // Without a valid followed character the fog keeps the colour it had.
    if (FollowActor < 1 || FollowActor >= static_cast<int>(ViewSetup.size())) return;
    const CameraSetup& view = ViewSetup[static_cast<size_t>(FollowActor)];
    // Rain counts only for a viewer outdoors, the same condition under which RenderScene draws the
    // rain.
    const auto fog = DayFogColour(view.FogR, view.FogG, view.FogB, DayPhase, Raining && ViewerOutdoors());
    QX_SetFogColor(fog[0], fog[1], fog[2]);
}

void RenderScene() {
    ApplyDayFog();
    QX_ClearObjects();
    QX_SetCamera(LiveCamera.CamX, LiveCamera.CamY, LiveCamera.CamZ, LiveCamera.CamPitch, LiveCamera.CamHeading);
    QX_AddObject(0, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f);
    DrawModels();
    // DrawModels can leave the light at a day-phase colour after its last model, so it goes back
    // to white before the sprites are queued.
    QX_SetLightColor(1.0f, 1.0f, 1.0f);
    DrawFrameSprites();
    DrawEffectParticles();
    if (Raining && ViewerOutdoors()) DrawRain();
    if (HuntRunning()) DrawCrystals();
    DrawOmniLights();
    // Each character on a footprint floor draws the room's prints once more.
    for (int a = 1; a <= ActorMax; ++a)
        if (WalksOnPrints(a)) DrawFootprints();
    DrawWetPrints();
    for (int a = 1; a <= ActorMax; ++a) DrawWaterEffects(a);
    DrawActors();
    if (BookIsOpen()) DrawBookObject();
    // Asked once, so that the icons and the pointer cannot disagree within a frame.
    const bool hud = HudVisible();
    if (hud) DrawHudIcons();
    ClearFrameSprites();
    if (hud) DrawPointer();
    QX_DrawObjects();

    if (!(BookIsOpen() && ComputerIsOpen())) DrawTextSlots();
    if (BookIsOpen() && BookSubtitles) DrawBookSubtitles();
    // DrawTextSlots returns at once under the same flag, so speech, typed line and heads-up
    // message do not mix with the question.
    if (QuitConfirm) DrawQuitQuestion();
}

}  // namespace kelvo
