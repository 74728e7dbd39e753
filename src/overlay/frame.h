// Drawing of each frame and picking of the object under the pointer.
#pragma once

namespace kelvo {

// Font material numbers for text drawing, remembered at start-up.
inline int FontMaterial[4] = {};

void DrawFrame();
void DrawPointerLabel();
void UpdatePickedObject();
void HandlePickedClick();
void ResetShadowSpriteCount();

}  // namespace kelvo
