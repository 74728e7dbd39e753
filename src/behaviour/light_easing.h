// The room's light eases towards its target instead of jumping: every frame
// the direction and the ambient level move a fiftieth of the way.
#pragma once

namespace kelvo {

// Each value moves 0.02 of the way to the target, and lands on it once it is
// closer than a thousandth; then the engine gets the light.
void LightEaseStep();

// A scene's light: the room `room` (0: the current one) uses record `light`
// from now on, and the current light goes to it at once (`jump`) or eases
// there. The stored light records are never written.
void SetSceneLight(int light, int room, bool jump);

}  // namespace kelvo
