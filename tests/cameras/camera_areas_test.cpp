/*
 * Checks which areas of the ground take effect: walk effects for each character, light triggers
 * for the followed one alone. The helpers add a record to the world's arrays and enter its number
 * in the matching box list. The update functions then write their results into WalkArea or a
 * light's Inside flag. Those results do not follow a character by themselves, so the light tests
 * update again after each move.
 */
#include <gtest/gtest.h>

#include "camera/camera_areas.h"
#include "camera_world.h"

namespace kelvo {
namespace {

class CameraAreas : public test::CameraWorld {
protected:
    // The order of calls matters, because the first listed area that counts wins. Returns the
    // record's number, the value that WalkArea is expected to hold.
    int AddWalkEffect(const QuadCorners& area, bool effect1 = true, float height = test::kAnyHeight) {
        WalkEffectRecord w;
        w.Room = CurrentRoom;
        w.Effect[1] = effect1;
        w.Quad = area;
        w.EffectHeight = height;
        WalkEffect.push_back(w);
        WalkEffectMax = static_cast<int>(WalkEffect.size()) - 1;
        // The count is raised before it is used, so it is also the index of the newest entry.
        WalkEffectBox[++WalkEffectBoxMax] = WalkEffectMax;
        return WalkEffectMax;
    }

    // With circle at 0 the corners bound the area; the circle test passes 3 to have them read as
    // centre and radius.
    int AddTriggeredLight(const QuadCorners& area, int circle = 0, float height = test::kAnyHeight) {
        OmniLightRecord o;
        o.Room = CurrentRoom;
        o.Triggered = true;
        o.TriggerQuad = area;
        o.TriggerCircle = circle;
        o.TriggerHeight = height;
        OmniLight.push_back(o);
        OmniLightMax = static_cast<int>(OmniLight.size()) - 1;
        OmniLightBox[++OmniLightBoxMax] = OmniLightMax;
        return OmniLightMax;
    }
};

TEST_F(CameraAreas, EachCharacterStandsInTheFirstListedCountingWalkEffect) {
    const int a = AddCharacter(50, 0, 50, 40.0f);
    const int b = AddCharacter(500, 0, 500);
    const int c = AddCharacter(50, -150, 50, 40.0f);
    AddWalkEffect(test::Rect(0, 0, 100, 100), false);  // effect 1 off: does not count
    const int puddle = AddWalkEffect(test::Rect(0, 0, 100, 100), true, 80.0f);
    // Accepts any height, so the character at y = -150 falls through to it, while the one at y = 0
    // already stops at the puddle.
    AddWalkEffect(test::Rect(0, 0, 100, 100));
    // This character stands in no area, so the update has to write 0 and not just skip it.
    WalkArea[b] = 99;  // stale from an earlier frame

    UpdateWalkAreas();
    EXPECT_EQ(WalkArea[a], puddle);  // within 90 (not 40) of the effect height
    EXPECT_EQ(WalkArea[b], 0);
    EXPECT_EQ(WalkArea[c], puddle + 1);  // 230 above the puddle: the next box
}

TEST_F(CameraAreas, TriggeredLightsFollowTheFollowedCharacter) {
    const int a = AddCharacter(50, 0, 50);
    AddCharacter(250, 0, 50);
    Follow(a);
    const int lamp = AddTriggeredLight(test::Rect(0, 0, 100, 100));
    const int porch = AddTriggeredLight(test::Rect(200, 0, 300, 100));
    const int plain = AddTriggeredLight(test::Rect(0, 0, 100, 100));
    // It covers the same ground as the lamp, so the cleared flag alone keeps it from being set.
    OmniLight[plain].Triggered = false;

    UpdateOmniTriggers();
    EXPECT_TRUE(OmniLight[lamp].Inside);
    EXPECT_FALSE(OmniLight[porch].Inside);  // another character stands there
    EXPECT_FALSE(OmniLight[plain].Inside);

    // One update must both clear the light that was left and set the new one: x = 250 is outside
    // 0..100 and inside 200..300.
    MoveTo(a, 250, 50);
    UpdateOmniTriggers();
    EXPECT_FALSE(OmniLight[lamp].Inside);
    EXPECT_TRUE(OmniLight[porch].Inside);
}

TEST_F(CameraAreas, AFailedHeightTestKeepsTheLightAsItWas) {
    const int a = AddCharacter(50, 0, 50, 40.0f);
    Follow(a);
    const int lamp = AddTriggeredLight(test::Rect(0, 0, 100, 100), 0, -60.0f);
    OmniLight[lamp].Inside = true;
    MoveTo(a, 500, 500);  // outside, but 60 above: beyond its own height of 40
    UpdateOmniTriggers();
    EXPECT_TRUE(OmniLight[lamp].Inside);
    // Now the difference of 60 equals the character's height and passes. Only then does the
    // position count, and (500, 500) clears the flag.
    Actor[a].Height = 60.0f;
    UpdateOmniTriggers();
    EXPECT_FALSE(OmniLight[lamp].Inside);
}

TEST_F(CameraAreas, CircleTriggersUseTheFirstCornerAndTheXDistanceToTheFourth) {
    // Centre (100, 100), radius |100 - 160| = 60; the other corners play no part.
    const QuadCorners circle = {100, 100, -999, 999, 999, -999, 160, 5000};
    EXPECT_TRUE(PointInTriggerCircle(circle, 100, 100));
    EXPECT_TRUE(PointInTriggerCircle(circle, 100, 160));
    // (140, 140) is about 56.6 from the centre and inside, (145, 145) about 63.6 and outside,
    // though a square of half width 60 would hold both.
    EXPECT_TRUE(PointInTriggerCircle(circle, 140, 140));
    EXPECT_FALSE(PointInTriggerCircle(circle, 145, 145));
    EXPECT_FALSE(PointInTriggerCircle(circle, 161, 100));

    const int a = AddCharacter(140, 0, 140);
    Follow(a);
    const int lamp = AddTriggeredLight(circle, 3);
    UpdateOmniTriggers();
    EXPECT_TRUE(OmniLight[lamp].Inside);
    MoveTo(a, 40, 100);  // 60 away in x: on the edge
    UpdateOmniTriggers();
    EXPECT_TRUE(OmniLight[lamp].Inside);
    // 70 away in both x and z, about 99 in all, so well outside the radius of 60.
    MoveTo(a, 170, 170);
    UpdateOmniTriggers();
    EXPECT_FALSE(OmniLight[lamp].Inside);
}

}  // namespace
}  // namespace kelvo
