// Frame stepping and submission of the background sprites.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "room_world.h"
#include "world/room_bkg_sprites.h"

namespace kelvo {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Works on a copy of the sprite and returns steps + 1 frames, the starting frame first.
std::vector<int> ShownFrames(BkgSpriteEntry sprite, int steps) {
    std::vector<int> frames{sprite.Frame};
    for (int i = 0; i < steps; ++i) {
        StepBkgSpriteFrame(sprite);
        frames.push_back(sprite.Frame);
    }
    return frames;
}

BkgSpriteEntry Frames(int first, int last, int start, int direction) {
    BkgSpriteEntry e;
    e.FirstFrame = first;
    e.LastFrame = last;
    e.Frame = start;
    e.Direction = direction;
    return e;
}

TEST(BkgSpriteFrames, PingPongTurnsBeforeTheEndsAndShowsTheTurningFrameTwice) {
    // Frame 4 is never reached: at 3 the direction flips and that step shows 3 again, then the
    // same happens at 2. Frame 1 appears only as the start.
    EXPECT_THAT(ShownFrames(Frames(1, 4, 1, kSpriteForwards), 12), ElementsAre(1, 2, 3, 3, 2, 2, 3, 3, 2, 2, 3, 3, 2));
}

TEST(BkgSpriteFrames, LoopWrapsFromTheLastFrameToTheFirst) {
    EXPECT_THAT(ShownFrames(Frames(3, 5, 4, kSpriteLoop), 5), ElementsAre(4, 5, 3, 4, 5, 3));
}

TEST(BkgSpriteFrames, PingPongStartingOnItsLastFrameTurnsAtOnce) {
    // The first step only flips the direction, so 4 shows twice; then 3, 2 and the turn at 2.
    EXPECT_THAT(ShownFrames(Frames(1, 4, 4, kSpriteForwards), 4), ElementsAre(4, 4, 3, 2, 2));
}

// Sprite entries as the renderer would take them: every submission recorded.
std::vector<int> Submitted;
// The same record for effects, one number per draw call.
std::vector<int> Effects;

class AnimateSprites : public ::testing::Test {
protected:
    void SetUp() override {
        test::ClearWorld();
        Submitted.clear();
        Effects.clear();
        RoomHooks.SubmitBkgSprite = [](int k) { Submitted.push_back(k); };
        RoomHooks.DrawBkgSpriteEffect = [](int k) { Effects.push_back(k); };
    }
    // The hooks are global, so they are emptied to keep other tests from writing into these lists.
    void TearDown() override { RoomHooks = {}; }

    // Entries are numbered from 1, in the order of the calls, and those numbers are what the hooks
    // record. The countdown starts at the full delay.
    BkgSpriteEntry& Add(int first, int last, int delay) {
        BkgSpriteEntry& e = ScrBkgSprite[++BkgSpriteMax];
        e = Frames(first, last, first, kSpriteLoop);
        e.Visible = true;
        e.Delay = delay;
        e.Countdown = delay;
        return e;
    }
};

TEST_F(AnimateSprites, StepsOncePerDelayAndOnlyWhenTicksHavePassed) {
    BkgSpriteEntry& e = Add(1, 3, 2);
    std::vector<int> frames;
    // With a delay of 2, two frames with ticks run the countdown to 0 and the third steps. The
    // zeros do not count, and the 5 counts as a single frame, so the steps fall on the fifth and
    // eighth entries.
    const int ticks[] = {1, 1, 0, 0, 1, 1, 1, 5, 1};
    for (int t : ticks) {
        LogicTicks = t;
        AnimateBkgSprites();
        frames.push_back(e.Frame);
    }
    // A delay of d steps the frame on every (d + 1)-th frame with ticks.
    EXPECT_THAT(frames, ElementsAre(1, 1, 1, 1, 2, 2, 2, 3, 3));
    EXPECT_EQ(Submitted.size(), std::size(ticks)) << "drawn every frame, stepped or not";
}

TEST_F(AnimateSprites, StillPictureIsDrawnButNeverStepped) {
    // A last frame of 0 marks a still picture.
    BkgSpriteEntry& e = Add(7, 0, 0);
    for (int i = 0; i < 3; ++i) AnimateBkgSprites();
    EXPECT_EQ(e.Frame, 7);
    EXPECT_THAT(Submitted, ElementsAre(1, 1, 1));
}

TEST_F(AnimateSprites, OwnerDecidesVisibilityAndShownHidesEverything) {
    test::Reset(Object, ObjectMax, 2);
    Object[1] = {};
    Object[1].Active = true;
    Object[1].Shown = true;
    Object[2].Active = false;
    Object[2].Shown = true;
    BkgSpriteEntry& own = Add(1, 3, 0);
    own.Visible = false;
    own.Owner = 1;  // active owner: drawn although the entry's own flag is clear
    BkgSpriteEntry& inactive = Add(1, 3, 0);
    // Its own Visible flag is set by Add, yet the inactive owner keeps it from being drawn.
    inactive.Owner = 2;
    BkgSpriteEntry& unseen = Add(1, 3, 0);
    unseen.Owner = 1;
    AnimateBkgSprites();
    EXPECT_THAT(Submitted, ElementsAre(1, 3));
    EXPECT_EQ(inactive.Frame, 1) << "an inactive owner stops the animation";

    Object[1].Shown = false;
    Submitted.clear();
    AnimateBkgSprites();
    EXPECT_TRUE(Submitted.empty());
    // The first call stepped it from 1 to 2; a second step would have given 3.
    EXPECT_EQ(unseen.Frame, 2) << "a sprite whose owner is not shown is skipped entirely";
}

TEST_F(AnimateSprites, EffectsDrawInsteadOfTheSpriteKindThirteenSixteenTimes) {
    Add(1, 0, 0).Effect = 2;
    Add(1, 0, 0).Effect = 13;
    Add(1, 0, 0);
    AnimateBkgSprites();
    EXPECT_THAT(Submitted, ElementsAre(3));
    // Entry 1 draws its effect once and entry 2 sixteen times, 17 calls in all; only entry 3,
    // which has no effect, is submitted as a sprite.
    std::vector<int> expected{1};
    expected.insert(expected.end(), 16, 2);
    EXPECT_THAT(Effects, ElementsAreArray(expected));
}

}  // namespace
}  // namespace kelvo
