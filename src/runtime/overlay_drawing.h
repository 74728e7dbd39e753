// The program's drawing: the overlay draws each frame, picks the object under
// the pointer and fills its entries of the lower layers' hook tables; an
// automated run saves its last frame; the engine shows the frame in the
// window.
#pragma once
#include "session/frame_drawing.h"

namespace kelvo {

class OverlayDrawing final : public FrameDrawing {
public:
    void InstallHooks() override;
    void CreateFonts() override;
    void UpdatePickedObject() override;
    void HandlePickedClick() override;
    void DrawFrame() override;
    void DrawPointerLabel() override;
    void ShotBeforeFlip() override;
    void PageFlip() override;
    void ResetShadowSpriteCount() override;
};

// Installs the program's drawing in place of the null one: the program does
// it before the start-up, tests that check the program's own wiring before
// `InstallLayerHooks`.
void InstallOverlayDrawing();

}  // namespace kelvo
