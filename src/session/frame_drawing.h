// What a main-loop pass and the start-up ask of the drawing: the frame, the
// pointer label, the automated shot, the page flip, the frame's sprite list,
// the object under the pointer, the fonts, and the drawing's own entries in
// the hook tables of the lower layers. The session owns this interface so
// that it runs without the drawing: until the program installs its drawing
// (runtime/overlay_drawing.h), NullDrawing answers, which is how kelvo-sim
// and the tests move the world without a window.
#pragma once

namespace kelvo {

class FrameDrawing {
public:
    virtual ~FrameDrawing() = default;
    // `InstallLayerHooks`: the drawing fills its entries of the hook tables
    // (room sprites and materials, who was drawn, head targets, label text).
    virtual void InstallHooks() = 0;
    // Start-up: the fonts of the text overlay and their materials.
    virtual void CreateFonts() = 0;
    // Frame update: the object under the pointer and its copy (`ThePick`),
    // then a click on it.
    virtual void UpdatePickedObject() = 0;
    virtual void HandlePickedClick() = 0;
    // The frame as the screen shows it now.
    virtual void DrawFrame() = 0;
    // The name of the object under the pointer (interactive mode, outside the hunt).
    virtual void DrawPointerLabel() = 0;
    // An automated run saves its last frame before it is shown.
    virtual void ShotBeforeFlip() = 0;
    // Shows the frame drawn.
    virtual void PageFlip() = 0;
    // End of every pass: the frame's sprite list is empty again.
    virtual void ResetShadowSpriteCount() = 0;
};

// Nothing is drawn, nothing is under the pointer, no hook is filled: the
// hook tables' empty entries answer ("nobody was drawn").
class NullDrawing final : public FrameDrawing {
public:
    void InstallHooks() override {}
    void CreateFonts() override {}
    void UpdatePickedObject() override {}
    void HandlePickedClick() override {}
    void DrawFrame() override {}
    void DrawPointerLabel() override {}
    void ShotBeforeFlip() override {}
    void PageFlip() override {}
    void ResetShadowSpriteCount() override {}
};

// The drawing in force; NullDrawing until one is installed.
FrameDrawing& Drawing();
// The program installs its drawing before the start-up; the installed object
// must outlive every pass.
void InstallDrawing(FrameDrawing& drawing);
// NullDrawing again.
void ResetDrawing();

}  // namespace kelvo
