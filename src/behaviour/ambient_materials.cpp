/*
 * Animates two engine materials from state kept in TheEffects. A water fade is set up once and
 * then advanced step by step until it ends itself, while the decoration lights chase one target
 * colour after another without end. Both step functions do nothing on a frame without a logic
 * tick, so the animations stand still then.
 */
#include "behaviour/ambient_materials.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "behaviour/effect_state.h"
#include "core/run_state.h"
#include "platform/engine_binding.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

constexpr float kFadeStep = 0.25f;
constexpr int kDecorationVar = 10;
// Each step closes 1/35 of the remaining gap, so the colour slows as it nears the target and a gap
// of 1 needs 80 steps to fall below 0.1. Hence the closeness test in place of equality.
constexpr float kDecorationShare = 1.0f / 35.0f;
constexpr float kDecorationClose = 0.1f;
constexpr std::array<std::array<float, 3>, 4> kDecorationCycle = {{
    {1.0f, 0.0f, 0.0f},
    {0.0f, 1.0f, 0.0f},
    {0.0f, 0.0f, 1.0f},
    {1.0f, 1.0f, 0.0f},
}};

void SetMaterial(const char* name, const char* property) {
    // Without these engine functions nothing is drawn, but the callers' fade and colour state
    // still advances.
    if (!Engine.QX_GetMatNum || !Engine.QX_SetMatProperty) return;
    QX_SetMatProperty(QX_GetMatNum(name), property);
}

void ShowWaterAlpha(float alpha) {
    char property[48];
    std::snprintf(property, sizeof property, "color 1 1 1 %f", static_cast<double>(alpha));
    SetMaterial("water_02", property);
}

}  // namespace

void StartWaterFade(int objnr, bool visible) {
    EffectState& e = TheEffects;
    e.WaterObject = objnr;
    e.WaterFading = true;
    e.WaterFadeIn = visible;
    e.WaterAlpha = visible ? 0.0f : 1.0f;
    // The object must be active from the first frame of a fade in; on a fade out it stays active
    // until alpha reaches 0, or the fade would not be seen.
    if (visible && objnr >= 1 && objnr < static_cast<int>(Object.size()))
        Object[static_cast<size_t>(objnr)].Active = true;
    ShowWaterAlpha(e.WaterAlpha);
}

void WaterFadeStep() {
    EffectState& e = TheEffects;
    if (LogicTicks <= 0 || !e.WaterFading) return;
    if (e.WaterFadeIn) {
        e.WaterAlpha += kFadeStep;
        if (e.WaterAlpha >= 1.0f) {
            e.WaterAlpha = 1.0f;
            e.WaterFading = false;
        }
    } else {
        e.WaterAlpha -= kFadeStep;
        if (e.WaterAlpha <= 0.0f) {
            e.WaterAlpha = 0.0f;
            e.WaterFading = false;
            if (e.WaterObject >= 1 && e.WaterObject < static_cast<int>(Object.size()))
                Object[static_cast<size_t>(e.WaterObject)].Active = false;
        }
    }
    ShowWaterAlpha(e.WaterAlpha);
}

bool DecorationLightsOn() {
    return kDecorationVar < static_cast<int>(GameVar.size()) && GameVar[kDecorationVar].Value != 0;
}

void DecorationLightStep() {
    if (LogicTicks <= 0) return;
    EffectState& e = TheEffects;
    bool arrived = true;
    for (int i = 0; i < 3; ++i)
        if (std::fabs(e.DecorationColour[static_cast<size_t>(i)] - e.DecorationTarget[static_cast<size_t>(i)]) >
            kDecorationClose)
            arrived = false;
    // All three channels must be close. This frame only picks the next target and leaves the
    // colour as it is; the index wraps from 3 to 0.
    if (arrived) {
        e.DecorationTarget = kDecorationCycle[static_cast<size_t>(e.DecorationCycle)];
        e.DecorationCycle = (e.DecorationCycle + 1) % static_cast<int>(kDecorationCycle.size());
        return;
    }
    for (int i = 0; i < 3; ++i) {
        float& c = e.DecorationColour[static_cast<size_t>(i)];
        c += (e.DecorationTarget[static_cast<size_t>(i)] - c) * kDecorationShare;
    }
    char property[64];
    std::snprintf(property, sizeof property, "color %1.3f %1.3f %1.3f", static_cast<double>(e.DecorationColour[0]),
                  static_cast<double>(e.DecorationColour[1]), static_cast<double>(e.DecorationColour[2]));
    SetMaterial("xlights", property);
}

}  // namespace kelvo
