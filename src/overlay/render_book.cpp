#include "overlay/render_book.h"

#include <cmath>
#include <cstdio>

#include "camera/character_cameras.h"
#include "overlay/render_floor.h"
#include "platform/engine_binding.h"
#include "world/room_lists.h"

namespace kelvo {

namespace {

constexpr float kSwayStep = 0.019634955f;  // pi/160 per frame
constexpr float kTiltSway = 0.1f;
constexpr float kTiltRest = kHalfPi - 0.20943952f;  // leaning back by pi/15
constexpr float kTurnSway = 1.0f / 35.0f;
constexpr float kGlideRate = 0.1f;
constexpr int kFeatureMatrixPlacement = 3;

void SetCoverColor(int material, float r, float g, float b) {
    char text[64];
    std::snprintf(text, sizeof text, "color %2.2f %2.2f %2.2f", r, g, b);
    QX_SetMatProperty(material, text);
}

}  // namespace

BookPlacement PlaceBook(float camX, float camY, float camZ, float pitch, float heading, float distance) {
    const float sh = std::sin(heading), ch = std::cos(heading);
    const float sp = std::sin(pitch), cp = std::cos(pitch);
    return {camX + sh * cp * distance, camY + sp * distance, camZ - ch * cp * distance, kPi - heading, -pitch};
}

void DrawBookObject() {
    const float tilt = std::sin(BookSwayPhase) * kTiltSway + kTiltRest;
    const float turn = std::cos(BookSwayPhase) * kTurnSway + kHalfPi;
    BookSwayPhase += kSwayStep;
    BookObject.Distance -= (BookObject.Distance - BookObject.Target) * kGlideRate;

    // The engine draws the whole frame list from one camera, so rather than
    // moving the camera to the origin for the book, the book is carried into
    // the live camera's frame: placed ahead of the eye and turned with it.
    const BookPlacement at = PlaceBook(LiveCamera.CamX, LiveCamera.CamY, LiveCamera.CamZ, LiveCamera.CamPitch,
                                       LiveCamera.CamHeading, BookObject.Distance);
    QX_Enable(kFeatureMatrixPlacement);
    QX_MatriceClear();
    QX_MatriceRotate(at.turnY, 0.0f, 1.0f, 0.0f);
    QX_MatriceRotate(at.turnX, 1.0f, 0.0f, 0.0f);
    QX_MatriceRotate(tilt, 1.0f, 0.0f, 0.0f);
    QX_MatriceRotate(turn - kHalfPi, 0.0f, -1.0f, 0.0f);
    if (BookObject.Material) SetCoverColor(BookObject.Material, BookObject.R, BookObject.G, BookObject.B);
    QX_AddObject(kBookSlot, at.x, at.y, at.z, 0.0f, 0.0f, 0.0f, 1.0f);
    QX_Disable(kFeatureMatrixPlacement);
    if (BookObject.Material) QX_SetMatProperty(BookObject.Material, "color 1 1 1");
}

}  // namespace kelvo
