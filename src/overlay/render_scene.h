// The 3D room of one frame: every visible thing handed to the engine in a
// fixed order, drawn, and the text overlay written on top.
#pragma once

namespace kelvo {

void RenderScene();

// Whether the heads-up icons and the pointer are drawn: only in interactive
// mode, outside the hunt and while the heads-up display is awake.
bool HudVisible();

// Whether the viewer stands outdoors: the free camera's flag while it is on,
// otherwise the followed character's.
bool ViewerOutdoors();
// The fog (and the sky cleared to it) in the colour of the time of day and
// the weather, from the followed character's camera set-up.
void ApplyDayFog();

}  // namespace kelvo
