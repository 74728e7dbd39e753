// The open book is carried into the live camera's view: wherever the camera
// looks, the book's centre lies straight ahead of the eye at the book's
// distance, as the engine's own projection sees it.
#include <gtest/gtest.h>

#include "frame_fixture.h"
#include "overlay/render_book.h"

namespace kelvo::test {
namespace {

class BookPlacementTest : public FrameTest {};

TEST_F(BookPlacementTest, TheBookLiesAheadOfTheEyeAtEveryHeadingAndPitch) {
    struct Case {
        float heading, pitch;
    } const cases[] = {
        {0.0f, 0.0f},  {kTestPi / 2, 0.0f}, {kTestPi, 0.0f}, {3 * kTestPi / 2, 0.0f},
        {1.0f, 0.0f},  {4.0f, 0.0f},        {0.0f, 0.3f},    {kTestPi, 2 * kTestPi - 0.3f},
        {5.5f, 0.35f}, {2.2f, 5.95f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("heading " + std::to_string(c.heading) + ", pitch " + std::to_string(c.pitch));
        PlaceCamera(120.0f, -130.0f, -40.0f, c.pitch, c.heading);
        for (const float distance : {150.0f, 48.0f}) {
            const BookPlacement at = PlaceBook(120.0f, -130.0f, -40.0f, c.pitch, c.heading, distance);
            float sx = 0.0f, sy = 0.0f, depth = 0.0f;
            ASSERT_EQ(QX_ScreenPoint3D(at.x, at.y, at.z, &sx, &sy, &depth), 1) << "the book is behind the eye";
            EXPECT_NEAR(sx, 320.0f, 0.5f);
            EXPECT_NEAR(sy, 240.0f, 0.5f);
            EXPECT_NEAR(depth, distance, 0.01f);
        }
    }
}

}  // namespace
}  // namespace kelvo::test
