/*
 * Drives the idle timers and the camera tour by passing chosen times to IdleAndTour instead of
 * waiting. The fixture makes a cast of five and sets every timer to the same start, so an offset
 * from start is also the idle time. The tests step to one millisecond before a limit and then onto
 * it, and read the result from the global run mode, follow and switch variables.
 */
#include <gtest/gtest.h>

#include "core/input_state.h"
#include "core/run_state.h"
#include "engine_fixture.h"
#include "fresh_state.h"
#include "host/random.h"
#include "session/main_loop.h"
#include "session/window_input.h"
#include "world_fixture.h"

namespace kelvo {
namespace {

class Tour : public testing::Test {
protected:
    void SetUp() override {
        test::StartFresh();
        test::BindHeadlessEngine();
        // A fixed seed makes the random choice of character and delay the same on every run.
        win::SeedRandom(7);
        // Hero (object 1), pet (6), drone (35, inactive), grampa (36, not followable), friend (43).
        test::MakeCast({{1, true, true}, {6, true, true}, {35, false, true}, {36, true, false}, {43, true, true}});
        FollowObject = 1;
        FollowActor = 1;
        TourSavedObject = 1;
        TourDelay = 300;
        TourSwitchTime = LastInputTime = LastTypeTime = start;
        // The list is built from the cast as it is now; a test that makes another cast has to
        // build it again.
        BuildSelectableActors();
    }

    const unsigned start = 1000;
};

TEST_F(Tour, SelectableActorsAndIconRectangles) {
    ASSERT_EQ(SelectableActors.count, 2);  // pet and friend: not the hero, not inactive, not unfollowable
    // These are actor numbers, the position in the cast, not object numbers: the pet is actor 2
    // (object 6), the friend actor 5 (object 43).
    EXPECT_EQ(SelectableActors.actor[1], 2);
    EXPECT_EQ(SelectableActors.actor[2], 5);
    // Icons are 52 wide and stand side by side: the first covers 409 to 461, the second begins at
    // 461.
    EXPECT_EQ(IconRects[1].left, 499 - 90);
    EXPECT_EQ(IconRects[1].right, 499 - 90 + 52);
    EXPECT_EQ(IconRects[2].left, 499 - 90 + 52);
    EXPECT_EQ(IconRects[2].top, 0);
    EXPECT_EQ(IconRects[2].bottom, 48);
}

TEST_F(Tour, IdleTimersHideTheHudAndClearTheLine) {
    InputLen = 2;
    InputLine[0] = 'h';
    InputLine[1] = 'i';
    IdleAndTour(start + 9999);
    EXPECT_FALSE(HudIdle);
    EXPECT_EQ(InputLen, 2);
    IdleAndTour(start + 10000);
    EXPECT_TRUE(HudIdle);
    EXPECT_EQ(InputLen, 0);
    EXPECT_EQ(RunMode, RM_INTERACTIVE);
}

TEST_F(Tour, StartsAfterTenMinutesAndSwitchesInTheSamePass) {
    IdleAndTour(start + 599999);
    EXPECT_EQ(RunMode, RM_INTERACTIVE);
    IdleAndTour(start + 600000);
    EXPECT_EQ(RunMode, RM_TOUR);
    EXPECT_EQ(TourSavedObject, 1);
    // The tour has moved the view away from the hero, and it stays marked so until the tour ends.
    EXPECT_FALSE(ViewRestored);
    // The 600 s since TourSwitchTime already exceed the first delay of 300 s, so the pass that
    // starts the tour also switches.
    EXPECT_TRUE(FollowActor == 2 || FollowActor == 5) << FollowActor;
    EXPECT_EQ(FollowObject, Actor[FollowActor].Object);
    EXPECT_GE(TourDelay, 11);
    EXPECT_LE(TourDelay, 120);
    EXPECT_EQ(TourSwitchTime, start + 600000);
}

TEST_F(Tour, LaterSwitchesComeEvery11To120Seconds) {
    IdleAndTour(start + 600000);
    ASSERT_EQ(RunMode, RM_TOUR);
    for (int round = 0; round < 50; ++round) {
        const unsigned switched = TourSwitchTime;
        const int delay = TourDelay;
        ASSERT_GE(delay, 11);
        ASSERT_LE(delay, 120);
        const int before = FollowActor;
        IdleAndTour(switched + static_cast<unsigned>(delay) * 1000 - 1);
        EXPECT_EQ(FollowActor, before);
        // The switch time, not the actor, tells whether a switch took place.
        EXPECT_EQ(TourSwitchTime, switched);
        IdleAndTour(switched + static_cast<unsigned>(delay) * 1000);
        EXPECT_EQ(TourSwitchTime, switched + static_cast<unsigned>(delay) * 1000);
        EXPECT_NE(FollowActor, 3);  // never the inactive drone
        EXPECT_NE(FollowActor, 4);  // never the unfollowable character
    }
}

TEST_F(Tour, InputEndsTheTourAndTheViewReturns) {
    IdleAndTour(start + 600000);
    ASSERT_EQ(RunMode, RM_TOUR);
    ASSERT_NE(FollowObject, 1);
    WndProc(nullptr, win::WM_MOUSEMOVE, 0, win::MakeLParam(10, 10));
    EXPECT_EQ(RunMode, RM_INTERACTIVE);
    // The message only changes the run mode here; the view is checked after the next pass. Five
    // milliseconds after the last input is far too soon for a new tour to begin.
    IdleAndTour(LastInputTime + 5);
    EXPECT_TRUE(ViewRestored);
    EXPECT_EQ(FollowObject, 1);
    EXPECT_EQ(FollowActor, 1);
    EXPECT_EQ(CamMode, 0);
}

TEST_F(Tour, ScreenSaverFirstSwitchComesAfter300Seconds) {
    // Set directly, so the 600 s idle limit plays no part and only the fixture's delay of 300 s
    // counts.
    RunMode = RM_SCREENSAVER;
    IdleAndTour(start + 299999);
    EXPECT_EQ(FollowActor, 1);
    IdleAndTour(start + 300000);
    EXPECT_NE(FollowActor, 1);
    EXPECT_EQ(RunMode, RM_SCREENSAVER);
}

TEST_F(Tour, NoSelectableCharacterMeansNoSwitch) {
    test::MakeCast({{1, true, true}, {6, false, true}});
    BuildSelectableActors();
    ASSERT_EQ(SelectableActors.count, 0);
    IdleAndTour(start + 600000);
    EXPECT_EQ(RunMode, RM_TOUR);
    // Long past the 300 s delay, yet with an empty list the view must stay on the hero.
    IdleAndTour(start + 2000000);
    EXPECT_EQ(FollowActor, 1);
    EXPECT_EQ(FollowObject, 1);
}

}  // namespace
}  // namespace kelvo
