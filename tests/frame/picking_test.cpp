// Which object lies under the pointer: the pick circle of characters and
// objects, the 800-unit limit, list order, and what is never picked.
#include <gtest/gtest.h>

#include "frame_fixture.h"
#include "overlay/picking.h"

namespace kelvo::test {
namespace {

class PickingTest : public FrameTest {
protected:
    // The layout point the engine projects (x, y, z) to, and its depth.
    static void Project(float x, float y, float z, float& sx, float& sy, float& depth) {
        ASSERT_EQ(QX_ScreenPoint3D(x, y, z, &sx, &sy, &depth), 1);
    }
};

// A character 300 units ahead: its pick point is its middle, its radius half
// its height, projected as 640 x radius / depth layout pixels.
TEST_F(PickingTest, ACharacterIsPickedWithinHalfItsHeightOfItsMiddle) {
    const int a = AddActor(0.0f, 0.0f, 300.0f, 100.0f);
    const int objnr = Actor[a].Object;
    float sx, sy, depth;
    Project(0.0f, -50.0f, 300.0f, sx, sy, depth);
    const int cx = static_cast<int>(sx), cy = static_cast<int>(sy);
    const int r = static_cast<int>(640.0f * 50.0f / depth);
    ASSERT_GT(r, 10);

    struct Case {
        int dx, dy;
        int expected;
    };
    const Case cases[] = {{0, 0, objnr}, {r - 1, 0, objnr}, {0, -(r - 1), objnr}, {r + 2, 0, 0}, {0, r + 2, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(PickObject(cx + c.dx, cy + c.dy), c.expected) << "offset " << c.dx << ", " << c.dy;
}

// A plain object is picked around the first corner of its box at walking
// height, with the box's width along x as radius.
TEST_F(PickingTest, AnObjectIsPickedAroundTheFirstCornerOfItsBox) {
    const int objnr = AddObject(30.0f, -100.0f, 400.0f);
    Object[objnr].WalkY = -80.0f;
    ObjectBox[1].Quad = {30.0f, 400.0f, 50.0f, 400.0f, 30.0f, 440.0f, 40.0f, 440.0f};  // |x1 - x4| = 10
    float sx, sy, depth;
    Project(30.0f, -80.0f, 400.0f, sx, sy, depth);
    const int r = static_cast<int>(640.0f * 10.0f / depth);
    EXPECT_EQ(PickObject(static_cast<int>(sx), static_cast<int>(sy)), objnr);
    EXPECT_EQ(PickObject(static_cast<int>(sx), static_cast<int>(sy) + r - 1), objnr);
    EXPECT_EQ(PickObject(static_cast<int>(sx), static_cast<int>(sy) + r + 2), 0);
}

// The distance to the camera is measured in 3D from the pick point; 800 and
// beyond is out of reach however large the object looks.
TEST_F(PickingTest, NothingIsPickedFrom800UnitsOn) {
    struct Case {
        float distance;
        bool picked;
    };
    for (const Case c : {Case{799.0f, true}, Case{800.0f, false}, Case{1200.0f, false}}) {
        ClearObjects();
        const int objnr = AddObject(0.0f, -100.0f, c.distance);
        ObjectBox[1].Quad = {0.0f, c.distance, 0.0f, 0.0f, 0.0f, 0.0f, 400.0f, 0.0f};  // a huge pick circle
        EXPECT_EQ(PickObject(320, 240), c.picked ? objnr : 0) << "at " << c.distance;
    }
}

// The free camera's position counts while it is on, else the followed
// character's own camera set-up, whatever the live camera shows.
TEST_F(PickingTest, TheReachIsMeasuredFromTheCameraInUse) {
    const int objnr = AddObject(0.0f, -100.0f, 700.0f);
    ObjectBox[1].Quad = {0.0f, 700.0f, 0.0f, 0.0f, 0.0f, 0.0f, 200.0f, 0.0f};
    const int a = AddActor(5000.0f, 0.0f, 0.0f);
    FollowActor = a;
    ViewSetup[a].CamZ = -200.0f;  // 900 units away
    EXPECT_EQ(PickObject(320, 240), 0);
    CamMode = 1;  // the free camera stands where the live camera is
    EXPECT_EQ(PickObject(320, 240), objnr);
}

// The first entry of the list that holds the point wins, even when a later one
// is nearer; characters come first in the list.
TEST_F(PickingTest, TheFirstListedHitWinsOverANearerOne) {
    const int a = AddActor(0.0f, 0.0f, 600.0f, 200.0f);
    const int nearer = AddObject(0.0f, -100.0f, 200.0f);
    ObjectBox[2].Quad = {0.0f, 200.0f, 0.0f, 0.0f, 0.0f, 0.0f, 50.0f, 0.0f};
    EXPECT_EQ(PickObject(320, 240), Actor[a].Object);
    Object[Actor[a].Object].Active = false;
    EXPECT_EQ(PickObject(320, 240), nearer);
}

TEST_F(PickingTest, ObjectsThatAreNotPickableOrInactiveAreSkipped) {
    const int hidden = AddObject(0.0f, -100.0f, 300.0f);
    AddObject(0.0f, -100.0f, 300.0f, "wall", false);
    for (int k = 1; k <= 2; ++k) ObjectBox[k].Quad[6] = 50.0f;
    Object[hidden].Active = false;
    EXPECT_EQ(PickObject(320, 240), 0);
    Object[hidden].Active = true;
    EXPECT_EQ(PickObject(320, 240), hidden);
}

// A pick point behind the eye has no place on the screen, however large its circle.
TEST_F(PickingTest, AnObjectBehindTheCameraIsNeverPicked) {
    AddObject(0.0f, -100.0f, -300.0f);
    ObjectBox[1].Quad[6] = 400.0f;
    for (const int x : {0, 320, 639}) EXPECT_EQ(PickObject(x, 240), 0);
}

// UpdatePickedObject keeps a copy of the picked record for the label, and
// record 0 when nothing is under the pointer.
TEST_F(PickingTest, ThePickedRecordIsCopied) {
    const int objnr = AddObject(0.0f, -100.0f, 300.0f, "lamp");
    ObjectBox[1].Quad[6] = 50.0f;
    UpdatePickedObject();
    EXPECT_EQ(PickedObject, objnr);
    EXPECT_EQ(PickedCopy.NameIndex, Object[objnr].NameIndex);
    MouseX = 5;
    MouseY = 5;
    UpdatePickedObject();
    EXPECT_EQ(PickedObject, 0);
    EXPECT_EQ(PickedCopy.NameIndex, 0);
}

}  // namespace
}  // namespace kelvo::test
