#include "overlay/render_models.h"
#include "world/room_lists.h"

#include <cstdio>

#include "core/run_state.h"
#include "overlay/render_floor.h"
#include "platform/engine_binding.h"
#include "world/anim_models.h"
#include "world/day_clock.h"
#include "world/world_records.h"

namespace kelvo {

namespace {

// Models sit half a unit lower than their record says, so their base meets the floor.
constexpr float kModelSink = 0.5f;
// The shadow mesh is four times the size a model's shadow size names.
constexpr float kModelShadowScale = 0.25f;
// Engine feature set while a model whose object asks for it (`ModelFeature`) is added.
constexpr int kFeatureObjectModel = 4;
constexpr float kColorFadeRate = 0.01f;

bool ValidObject(int objnr) {
    return objnr >= 1 && objnr <= ObjectMax && objnr < static_cast<int>(Object.size());
}

void SetMaterialColor(int material, float r, float g, float b) {
    char text[64];
    std::snprintf(text, sizeof text, "color %2.2f %2.2f %2.2f", r, g, b);
    QX_SetMatProperty(material, text);
}

// The drawn colour (`R`, `G`, `B`) creeps towards the target the colour stages
// and scene effects set (`CurrentR`, `CurrentG`, `CurrentB`), once per frame
// that ran a logic tick, so a stage change fades in over a few seconds.
void FadeModelColor(ModelRecord& model) {
    if (model.R != model.CurrentR) model.R = FadeColorStep(model.R, model.CurrentR);
    if (model.G != model.CurrentG) model.G = FadeColorStep(model.G, model.CurrentG);
    if (model.B != model.CurrentB) model.B = FadeColorStep(model.B, model.CurrentB);
}

void DrawModelShadow(const ModelRecord& model) {
    const ShadowTilt tilt = ShadowTiltOf(ProbeFloorNormal(model.X, model.Y, model.Z));
    QX_AddObject(1, model.X, model.Y - kShadowLift, model.Z, tilt.aboutX, model.RotY, tilt.aboutZ,
                 model.ShadowSize * kModelShadowScale);
}

void DrawModel(int k, ModelRecord& model) {
    const int slot = kModelSlotBase + k;
    const ObjectRecord* owner = ValidObject(model.Owner) ? &Object[model.Owner] : nullptr;

    QX_Animate(slot, model.ShownFrame);
    QX_SetLightColor(1.0f, 1.0f, 1.0f);
    if (model.CastsShadow) DrawModelShadow(model);
    if (owner && owner->PhaseLit && DayPhase >= PHASE_SUNRISE && DayPhase <= PHASE_NIGHT) {
        const LightColor c = PhaseLightColor(DayPhase);
        QX_SetLightColor(c.R, c.G, c.B);
    }
    int material = 0;
    if (model.HasColor > 0 && model.HasColor < static_cast<int>(FileName.size())) {
        material = QX_GetMatNum(FileName[model.HasColor].c_str());
        if (owner && owner->ColorMode == 1 && LogicTicks > 0) FadeModelColor(model);
        SetMaterialColor(material, model.R, model.G, model.B);
    }
    const bool feature = owner && owner->ModelFeature != 0;
    if (feature) QX_Enable(kFeatureObjectModel);
    QX_AddObject(slot, model.X, model.Y - kModelSink, model.Z, model.RotX, model.RotY, model.RotZ, model.Scale);
    if (feature) QX_Disable(kFeatureObjectModel);
    if (material) QX_SetMatProperty(material, "color 1 1 1");
}

}  // namespace

float FadeColorStep(float current, float target) {
    return current + (target - current) * kColorFadeRate;
}

void DrawModels() {
    for (int k = 1; k <= RoomModelMax && k < static_cast<int>(RoomModel.size()); ++k) {
        const int m = RoomModel[k];
        if (m < 1 || m >= static_cast<int>(Model.size())) continue;
        ModelRecord& model = Model[m];
        if (model.Owner != 0) {
            if (!ValidObject(model.Owner)) continue;
            const ObjectRecord& owner = Object[model.Owner];
            if (!owner.Active || !owner.Shown) continue;
        }
        DrawModel(k, model);
    }
}

}  // namespace kelvo
