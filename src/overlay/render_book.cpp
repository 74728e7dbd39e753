#include "overlay/render_book.h"

#include <cmath>
#include <cstdio>

#include "activities/book_reader.h"
#include "camera/character_cameras.h"
#include "core/input_state.h"
#include "core/run_state.h"
#include "overlay/render_floor.h"
#include "overlay/render_text_slots.h"
#include "overlay/text_overlay.h"
#include "platform/engine_binding.h"

namespace kelvo {

namespace {

constexpr float kSwayStep = 0.019634955f;  // pi/160 per frame
constexpr float kTiltSway = 0.1f;
constexpr float kTiltRest = kHalfPi - 0.20943952f;  // upright, leaning back by pi/15
constexpr float kTurnSway = 1.0f / 35.0f;
constexpr float kGlideRate = 0.1f;
constexpr int kFeatureMatrixPlacement = 3;

// Where the page texture's texts go, in texels of the 256 x 256 page.
constexpr int kTextureTitleX = 60, kTextureTitleY = 5;
constexpr int kTextureLineX = 10, kTextureLineY = 25, kTextureLineStep = 14;
constexpr int kTexturePageX = 30, kTexturePageY = 236;

void SetCoverColor(int material, const float (&c)[3]) {
    char text[64];
    std::snprintf(text, sizeof text, "color %2.2f %2.2f %2.2f", c[0], c[1], c[2]);
    QX_SetMatProperty(material, text);
}

void PageText(char (&text)[32]) {
    std::snprintf(text, sizeof text, "Page %d/%d", TheBook.CurrentPage, TheBook.PageCount);
}

}  // namespace

BookPlacement PlaceBook(float camX, float camY, float camZ, float pitch, float heading, float distance) {
    const float sh = std::sin(heading), ch = std::cos(heading);
    const float sp = std::sin(pitch), cp = std::cos(pitch);
    return {camX + sh * cp * distance, camY + sp * distance, camZ + ch * cp * distance, heading, -pitch};
}

void DrawBookObject() {
    const float tilt = std::sin(BookSwayPhase) * kTiltSway + kTiltRest;
    const float turn = std::cos(BookSwayPhase) * kTurnSway + kHalfPi;
    BookSwayPhase += kSwayStep;
    TheBook.BookDistance -= (TheBook.BookDistance - TheBook.BookTarget) * kGlideRate;
    RenderPageToTexture();

    // The engine draws the whole frame list from one camera, so rather than
    // moving the camera to the origin for the book, the book is carried into
    // the live camera's frame: placed ahead of the eye and turned with it.
    const BookPlacement at = PlaceBook(LiveCamera.CamX, LiveCamera.CamY, LiveCamera.CamZ, LiveCamera.CamPitch,
                                       LiveCamera.CamHeading, TheBook.BookDistance);
    QX_Enable(kFeatureMatrixPlacement);
    QX_MatriceClear();
    QX_MatriceRotate(at.turnY, 0.0f, 1.0f, 0.0f);
    QX_MatriceRotate(at.turnX, 1.0f, 0.0f, 0.0f);
    QX_MatriceRotate(tilt, 1.0f, 0.0f, 0.0f);
    QX_MatriceRotate(turn - kHalfPi, 0.0f, -1.0f, 0.0f);
    if (TheBook.BookMat) SetCoverColor(TheBook.BookMat, TheBook.BookColour);
    QX_AddObject(kBookSlot, at.x, at.y, at.z, 0.0f, 0.0f, 0.0f, 1.0f);
    QX_Disable(kFeatureMatrixPlacement);
    if (TheBook.BookMat) QX_SetMatProperty(TheBook.BookMat, "color 1 1 1");
}

void RenderPageToTexture() {
    if (BookPageWritten == TheBook.PageLoads) return;
    BookPageWritten = TheBook.PageLoads;
    const int page = QX_GetMatNum("book_01");
    const int blank = QX_GetMatNum("blank_01");
    QX_CopyTexture(page, blank);
    // With the subtitles on, the page stays clean and the text is drawn on the screen.
    if (BookSubtitles) return;
    const TextRgb red = TextTableColour(1);
    QX_MatText(page, kTextureTitleX, kTextureTitleY, red.r, red.g, red.b, TheBook.BookTitle.c_str());
    for (int i = 1; i <= TheBook.PageLineCount; ++i) {
        const TextRgb c = TextTableColour(TheBook.LineColour[static_cast<size_t>(i)]);
        QX_MatText(page, kTextureLineX, kTextureLineY + kTextureLineStep * i, c.r, c.g, c.b,
                   TheBook.PageLines[static_cast<size_t>(i)].c_str());
    }
    char text[32];
    PageText(text);
    QX_MatText(page, kTexturePageX, kTexturePageY, red.r, red.g, red.b, text);
}

void DrawBookSubtitles() {
    // The narrow layout of a 320 pixel wide screen spreads the lines wider.
    const bool narrow = ScreenW == 320;
    const float scale = narrow ? 1.0f : 0.7f;
    const TextRgb red = TextTableColour(1);
    SetTextColor(red.r, red.g, red.b);
    DrawShadowText(narrow ? 97.0f : 235.0f, narrow ? 50.0f : 110.0f, scale, TheBook.BookTitle.c_str());
    for (int i = 1; i <= TheBook.PageLineCount; ++i) {
        const TextRgb c = TextTableColour(TheBook.LineColour[static_cast<size_t>(i)]);
        SetTextColor(c.r, c.g, c.b);
        const float y = narrow ? 74.0f + 24.0f * static_cast<float>(i) : 134.0f + 16.0f * static_cast<float>(i);
        const char* line = TheBook.PageLines[static_cast<size_t>(i)].c_str();
        QX_DrawText(0, narrow ? 42.0f : 180.0f, y, scale, scale, line);
    }
    char text[32];
    PageText(text);
    SetTextColor(1.0f, 1.0f, 1.0f);
    DrawShadowText(narrow ? 32.0f : 170.0f, narrow ? 400.0f : 380.0f, scale, text);
}

}  // namespace kelvo
