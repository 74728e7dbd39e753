/*
 * Picks what one frame shows and issues the drawing for it. DrawFrame tests its modes in a fixed
 * order and stops at the first that applies: full-screen picture, options, help, computer, and
 * otherwise the room. Apart from the picture, each of these is drawn over the background that
 * DrawBehindRoom lays down first. CreateFonts has to fill FontMaterial before text drawing can use
 * the numbers.
 */
#include "overlay/frame.h"

#include "camera/character_cameras.h"
#include "core/environment.h"
#include "core/render_state.h"
#include "core/run_state.h"
#include "overlay/effects_hooks.h"
#include "overlay/pointer.h"
#include "overlay/render_computer.h"
#include "overlay/render_label.h"
#include "overlay/render_scene.h"
#include "overlay/render_sprites.h"
#include "overlay/text_overlay.h"
#include "platform/engine_binding.h"
#include "world/day_clock.h"
#include "world/day_fog.h"
#include "world/room_lists.h"

namespace kelvo {

namespace {

constexpr int kBkgRoomPicture = 0;
constexpr int kBkgFogColour = 1;

void DrawBehindRoom() {
    if (BkgMode == kBkgRoomPicture) {
        QX_DrawBkg(CurrentBkgSlot, 0, 0);
    } else if (BkgMode == kBkgFogColour) {
        // An index outside ViewSetup gives a null view, and then no clear is issued at all.
        const CameraSetup* view =
            FollowActor >= 0 && FollowActor < static_cast<int>(ViewSetup.size()) ? &ViewSetup[FollowActor] : nullptr;
        if (view) {
            const auto fog = DayFogColour(view->FogR, view->FogG, view->FogB, DayPhase, Raining && ViewerOutdoors());
            QX_ClearRGB(fog[0], fog[1], fog[2]);
        }
    }
}

void DrawComputerScreen() {
    QX_DrawBkg(0, 0, 0);
    // The object list is emptied before the pointer adds its sprites and submitted last, so
    // nothing queued earlier shows here.
    QX_ClearObjects();
    DrawPointer();
    DrawComputer();
    QX_DrawObjects();
}

}  // namespace

void CreateFonts() {
    QX_CreateFont(0, "bgfont");
    FontMaterial[0] = QX_GetMatNum("bgfont");
    QX_SetMatProperty(FontMaterial[0], "blend 1");
    QX_CreateFont(1, "bgfont2");
    FontMaterial[1] = QX_GetMatNum("bgfont2");
    QX_SetMatProperty(FontMaterial[1], "blend 2");
    // Index 2 is skipped, so FontMaterial[2] keeps its initial 0.
    QX_CreateFont(3, "basefont");
    FontMaterial[3] = QX_GetMatNum("basefont");
}

void DrawFrame() {
    if (PictureMode) {
        QX_DrawBkg(0, 0, 0);
        return;
    }
    DrawBehindRoom();
    if (MenuMode == 1) {
        DrawOptions();
        return;
    }
    if (MenuMode == 2) {
        DrawHelp();
        return;
    }
    if (ComputerIsOpen()) {
        DrawComputerScreen();
        return;
    }
    RenderScene();
}

void DrawPointerLabel() {
    UpdatePointerLabel(kPointerLabelColour);
}

void HandlePickedClick() {}

void ResetShadowSpriteCount() {
    FrameSpriteCount = 0;
}

}  // namespace kelvo
