// Start and release of the engine's parts, in the order QX_Init and QX_Exit
// run them. GL resources are made only when a context exists; state without
// GL (materials, fonts' metrics, pictures in memory) also lives headless.
#pragma once

namespace kelvo::qx {

// After the context is made: upload what was loaded before (pictures, font atlas).
bool CreateGlResources();
// Before the context goes: delete every texture and buffer.
void DestroyGlResources();
// Forget everything (QX_Exit): materials, pictures, fonts, frame list, scene.
void ForgetEngineState();

// Per part; called by the three functions above.
void UploadBackgrounds();
void ReleaseBackgroundTextures();
void ForgetBackgrounds();
void UploadFontAtlas();
void ReleaseFontTextures();
void ForgetFonts();
void ForgetFrameList();
void ForgetLastSurface();

}  // namespace kelvo::qx
