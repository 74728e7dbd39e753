/*
 * Puts the hunt on screen in two independent parts, the crystals as objects and the scores as
 * shadowed text. DrawCrystals turns all crystals by one shared angle, picks the spots by activity
 * and room, and sets the colour before adding each one. DrawHuntScore only reads TheHunt and
 * formats both score lines in one local buffer.
 */
#include "overlay/render_hunt.h"

#include <cstdio>
#include <string>

#include "activities/crystal_hunt.h"
#include "conversation/variables.h"
#include "core/run_state.h"
#include "overlay/text_overlay.h"
#include "platform/engine_binding.h"
#include "world/world_records.h"

namespace kelvo {

namespace {

constexpr float kSpinStep = 0.08975979f;  // 2 pi / 70
constexpr float kFullTurn = 6.28318531f;
constexpr const char* kCrystalMaterials[] = {"crystal_01", "light_01", "light_02", "light_03"};

void ColourCrystal(bool blue) {
    for (const char* name : kCrystalMaterials)
        QX_SetMatProperty(QX_GetMatNum(name), blue ? "color 0.5 0.5 1.5" : "color 1.5 0.5 0.5");
}

}  // namespace

void DrawCrystals() {
    if (LogicTicks > 0) {
        CrystalSpin += kSpinStep;
        // Subtracting the full turn keeps the overshoot, so the spin does not jump when it wraps.
        if (CrystalSpin >= kFullTurn) CrystalSpin -= kFullTurn;
    }
    // Record 0 is not used, so the last index is the size minus one; an empty table gives -1 and
    // the loop does not run.
    const int spots = std::min(HuntCrystalMax, static_cast<int>(HuntCrystal.size()) - 1);
    for (int i = 1; i <= spots; ++i) {
        const HuntCrystalRecord& spot = HuntCrystal[static_cast<size_t>(i)];
        // A spot with Room 0 is drawn in whichever room is current.
        if (!spot.Active || (spot.Room != 0 && spot.Room != CurrentRoom)) continue;
        // The crystals share one mesh slot and the same four materials, so the colour has to be
        // set again for each spot.
        ColourCrystal(spot.Blue);
        QX_AddObject(kCrystalSlot, spot.X, spot.Y, spot.Z, 0.0f, CrystalSpin, 0.0f, HuntCrystalScale);
    }
}

void DrawHuntScore() {
    const HuntState& hunt = TheHunt;
    char text[300];
    SetTextColor(0.0f, 1.0f, 0.0f);
    DrawShadowText(1.0f, 2.0f, 1.0f, "Pelto Hunt!");
    // The user's name is text, never a format.
    const std::string name = SubstituteVariables("_YOURNAME");
    std::snprintf(text, sizeof text, "%s: %d/%d", name.c_str(), hunt.UserFound, hunt.UserTarget);
    SetTextColor(0.0f, 0.0f, 1.0f);
    DrawShadowText(1.0f, 35.0f, 0.75f, text);
    std::snprintf(text, sizeof text, "Kelvo: %d/%d", hunt.HeroFound, hunt.HeroTarget);
    SetTextColor(1.0f, 0.0f, 0.0f);
    DrawShadowText(1.0f, 55.0f, 0.75f, text);
}

}  // namespace kelvo
