/*
 * Fades the light on screen towards the scene's light. SetSceneLight stores the choice in the room
 * and, for the current room, sets TargetLight; each LightEaseStep then moves CurrentLight closer
 * and hands it to the engine.
 */
#include "behaviour/light_easing.h"

#include <cmath>

#include "core/run_state.h"
#include "platform/engine_binding.h"
#include "world/room_lists.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

constexpr float kEaseShare = 0.02f;
constexpr float kLanded = 0.001f;

void Ease(float& v, float target) {
    // A gap of 1 shrinks to 0.98, then 0.9604, and would linger on by this line alone; the snap
    // below ends it after some 340 calls.
    v += (target - v) * kEaseShare;
    if (std::fabs(target - v) < kLanded) v = target;
}

void ApplyCurrentLight() {
    if (Engine.QX_SetLightVector) QX_SetLightVector(CurrentLight.DirX, CurrentLight.DirY, CurrentLight.DirZ);
    if (Engine.QX_SetAmbientLight) QX_SetAmbientLight(CurrentLight.Ambient);
}

}  // namespace

void LightEaseStep() {
    Ease(CurrentLight.DirX, TargetLight.DirX);
    Ease(CurrentLight.DirY, TargetLight.DirY);
    Ease(CurrentLight.DirZ, TargetLight.DirZ);
    Ease(CurrentLight.Ambient, TargetLight.Ambient);
    ApplyCurrentLight();
}

void SetSceneLight(int light, int room, bool jump) {
    const int roomnr = room != 0 ? room : CurrentRoom;
    if (roomnr < 1 || roomnr > RoomMax || roomnr >= static_cast<int>(Room.size())) return;
    if (light < 1 || light > LightMax || light >= static_cast<int>(Light.size())) return;
    Room[static_cast<size_t>(roomnr)].Light = light;
    // Another room takes its new light when it is loaded.
    if (roomnr != CurrentRoom) return;
    TargetLight = Light[static_cast<size_t>(light)];
    if (!jump) return;
    // With both lights equal, the next ease step finds no gap left to close.
    CurrentLight = TargetLight;
    ApplyCurrentLight();
}

}  // namespace kelvo
