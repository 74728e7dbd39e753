// Selecting and stepping animations.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "anim_text.h"
#include "world/anim_defs.h"
#include "world/anim_playback.h"

namespace kelvo {
namespace {

using test::AnimFromText;
using ::testing::ElementsAreArray;

// Holds what a run of steps returned, one entry per step, beside the numbers of the steps after
// which Finished was true.
struct Playback {
    std::vector<int> shown;
    std::vector<int> finished;  // steps (1-based) that reported the end
};

// Finished is asked after every step because it holds only for the step that reached the end;
// asking once after the run would miss it. The set is changed in place, so a second call goes on
// where the first stopped.
Playback Play(AnimSet& set, int steps) {
    Playback p;
    for (int i = 1; i <= steps; ++i) {
        p.shown.push_back(StepAnim(set));
        if (Finished(set)) p.finished.push_back(i);
    }
    return p;
}

// One animation text with the frames and end reports expected from a fresh start. An empty
// finished list demands that no step reports an end.
struct SequenceCase {
    const char* name;
    const char* definition;  // the lines after "anim a"
    int steps;
    std::vector<int> shown;
    std::vector<int> finished;
};

TEST(StepAnim, FrameSequences) {
    // Ping-pong turns the whole entry list round, including the ranges within it. "1-2 5 8-7"
    // plays 1 2 5 8 7, then 7 8 5 2 1, so each end shows twice and a round takes 10 steps. A stop
    // animation reports its end on the step that shows its last frame, then repeats that frame
    // without reporting again.
    const SequenceCase cases[] = {
        {"loop", "1-3", 8, {1, 2, 3, 1, 2, 3, 1, 2}, {}},
        {"loop over entries", "1-2 5 9-7", 9, {1, 2, 5, 9, 8, 7, 1, 2, 5}, {}},
        {"descending range", "12-9,3", 5, {12, 11, 10, 9, 12}, {}},
        {"stop ends once and stays", "cycle stop\n1-3", 6, {1, 2, 3, 3, 3, 3}, {3}},
        {"stop on a single frame", "cycle stop\n7", 3, {7, 7, 7}, {1}},
        {"stop over entries", "cycle stop\n4 1-2", 5, {4, 1, 2, 2, 2}, {3}},
        {"ping-pong shows both ends twice", "cycle ping-pong\n1-4", 14, {1, 2, 3, 4, 4, 3, 2, 1, 1, 2, 3, 4, 4, 3}, {}},
        {"rebound is ping-pong", "cycle rebound\n1-4", 14, {1, 2, 3, 4, 4, 3, 2, 1, 1, 2, 3, 4, 4, 3}, {}},
        {"ping-pong over entries",
         "cycle pingpong\n1-2 5 8-7",
         16,
         {1, 2, 5, 8, 7, 7, 8, 5, 2, 1, 1, 2, 5, 8, 7, 7},
         {}},
        {"ping-pong through frame 0", "cycle ping pong\n0-3", 10, {0, 1, 2, 3, 3, 2, 1, 0, 0, 1}, {}},
        {"equal ends", "5-5 6", 4, {5, 6, 5, 6}, {}},
    };
    for (const SequenceCase& c : cases) {
        AnimSet set = AnimFromText(std::string("anim a\n") + c.definition + "\n");
        // Reading selects nothing, and without a selection StepAnim would return 0 at each step.
        SelectAnim(set, 1);
        const Playback p = Play(set, c.steps);
        EXPECT_THAT(p.shown, ElementsAreArray(c.shown)) << c.name;
        EXPECT_THAT(p.finished, ElementsAreArray(c.finished)) << c.name;
    }
}

TEST(StepAnim, LoopNeverReportsFinished) {
    AnimSet set = AnimFromText("anim a\n1-3 7 9-8\n");
    SelectAnim(set, 1);
    EXPECT_TRUE(Play(set, 500).finished.empty());
}

TEST(StepAnim, DelayFollowsTheEntryNowPlaying) {
    AnimSet set = AnimFromText("anim a\nspeed 2\n1-2,5 3 4,9\n");
    SelectAnim(set, 1);
    EXPECT_EQ(CurrentDelay(set), 5);
    // StepAnim returns the frame it leaves and moves on, so CurrentDelay already belongs to the
    // next one. Leaving 1 still gives 5, since 2 is in the same entry; leaving 4 wraps to frame 1
    // and its 5.
    const int expected[] = {5, 2, 9, 5};  // after the steps from 1, 2, 3 and 4
    for (int delay : expected) {
        StepAnim(set);
        EXPECT_EQ(CurrentDelay(set), delay);
    }
}

TEST(StepAnim, EmptyAnimationStaysOnFrameZero) {
    // Neither animation has a frame list. The stop one still has to report its end on the first
    // step, while the loop one must not report any.
    AnimSet set = AnimFromText("anim stop_empty\ncycle stop\nanim loop_empty\n");
    SelectAnim(set, 1);
    const Playback stop = Play(set, 3);
    EXPECT_THAT(stop.shown, ElementsAreArray({0, 0, 0}));
    EXPECT_THAT(stop.finished, ElementsAreArray({1})) << "a waiting script is released once";
    SelectAnim(set, 2);
    EXPECT_TRUE(Play(set, 3).finished.empty());
    EXPECT_EQ(CurrentDelay(set), 0);
}

TEST(StepAnim, WithoutSelectionNothingMoves) {
    AnimSet set = AnimFromText("anim a\n1-3\n");
    EXPECT_EQ(StepAnim(set), 0);
    EXPECT_FALSE(Finished(set));
    EXPECT_EQ(CurrentFrame(set), 0);
}

TEST(SelectAnim, RewindsAndClearsFinished) {
    AnimSet set = AnimFromText("anim a\ncycle stop\n3-5,2\nanim b\ncycle ping pong\n1-4\n");
    SelectAnim(set, 2);
    // The six steps show 1, 2, 3, 4, 4, 3, which leaves the animation on its way back.
    Play(set, 6);  // running backwards now
    SelectAnim(set, 1);
    Play(set, 3);
    ASSERT_TRUE(Finished(set));

    // Selecting the animation that is already current is not skipped: it goes back to frame 3 and
    // can finish again.
    SelectAnim(set, 1);
    EXPECT_FALSE(Finished(set));
    EXPECT_EQ(CurrentFrame(set), 3);
    EXPECT_EQ(CurrentDelay(set), 2);
    EXPECT_THAT(Play(set, 4).finished, ElementsAreArray({3})) << "the end is reported again after a rewind";

    SelectAnim(set, 2);
    EXPECT_THAT(Play(set, 5).shown, ElementsAreArray({1, 2, 3, 4, 4})) << "ping-pong restarts forwards";
}

TEST(SelectAnim, UnknownAnimationKeepsTheCurrentOne) {
    AnimSet set = AnimFromText("anim idle\ncycle stop\n1-2\nanim walk\n10-20\n");
    SelectAnimByName(set, "WALK");
    EXPECT_EQ(set.CurrentAnim, 2);
    EXPECT_EQ(CurrentAnimName(set), "walk");
    // Shows 10, 11 and 12 and leaves 13 current, so a rewind by the failed selection below would
    // be noticed.
    Play(set, 3);

    SelectAnimByName(set, "run");
    EXPECT_EQ(set.CurrentAnim, 2);
    EXPECT_EQ(CurrentFrame(set), 13) << "not rewound";

    SelectAnim(set, 1);
    Play(set, 2);
    ASSERT_TRUE(Finished(set));
    // All three numbers lie outside the two animations of the set. The selection stays at 1, but
    // the finished report is cleared even so.
    for (int n : {0, 3, -1}) {
        SelectAnim(set, n);
        EXPECT_EQ(set.CurrentAnim, 1) << n;
        EXPECT_FALSE(Finished(set)) << n;
    }
    SelectAnimByName(set, "nothing");
    EXPECT_FALSE(Finished(set));
}

TEST(FirstLastFrame, ComeFromTheFirstAndLastEntries) {
    struct Case {
        const char* frames;
        int first;
        int last;
    };
    // The values follow playing order, not size: "15-11 2,4" starts at 15 and ends at 2. The last
    // frame is the end of the last entry's range, or its only frame if it has no range.
    const Case cases[] = {{"3-9 12", 3, 12}, {"3-9 12-10", 3, 10}, {"8", 8, 8}, {"15-11 2,4", 15, 2}};
    for (const Case& c : cases) {
        AnimSet set = AnimFromText(std::string("anim a\n") + c.frames + "\n");
        EXPECT_EQ(FirstFrame(set), 0) << "nothing selected";
        SelectAnim(set, 1);
        EXPECT_EQ(FirstFrame(set), c.first) << c.frames;
        EXPECT_EQ(LastFrame(set), c.last) << c.frames;
    }
}

}  // namespace
}  // namespace kelvo
