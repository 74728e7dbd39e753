/*
 * Checks the rules that decide whether a condition holds, which speech line comes next and whether
 * a date lies in a window. Conditions and speech groups are read from the shared world tables, so
 * SetCondition and SetSpeechGroup clear them and fill in just what a case needs. ConditionApply
 * and PickSpeech change those tables, which makes the order of calls matter, while InDateWindow is
 * given all its numbers as arguments.
 */
#include <gtest/gtest.h>

#include <vector>

#include "world/conditions.h"
#include "world/date_window.h"
#include "world/game_data.h"
#include "world/speech.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

// Game variables 1 and 2, and condition 1 made of the given tests.
void SetCondition(std::vector<ConditionTestRecord> tests) {
    ClearHabiData();
    GameVarMax = 2;
    GameVar.assign(3, {});
    GameVar[1].Value = 5;
    GameVar[2].Value = 0;
    ConditionMax = 1;
    Condition.assign(2, {});
    Condition[1].TestMax = static_cast<int>(tests.size());
    // Slot 0 is a filler because tests are numbered from 1; TestMax does not count it.
    Condition[1].Test.assign(1, {});
    Condition[1].Test.insert(Condition[1].Test.end(), tests.begin(), tests.end());
}

TEST(Conditions, TestsAndAssignments) {
    struct Case {
        const char* name;
        std::vector<ConditionTestRecord> tests;
        bool holds;
        int var2AfterApply;
    };
    // Each test reads as variable, operator, a field left at 0 here, and value. Operator 0
    // assigns, 1 to 4 compare for equal, not equal, less and greater. So {1, 3, 0, 5} asks whether
    // variable 1, which holds 5, is below 5, and fails.
    const Case cases[] = {
        {"no tests", {}, true, 0},
        {"equal holds", {{1, 1, 0, 5}, {2, 0, 0, 9}}, true, 9},
        {"equal fails", {{1, 1, 0, 4}, {2, 0, 0, 9}}, false, 0},
        {"not equal", {{1, 2, 0, 4}, {2, 0, 0, 9}}, true, 9},
        {"less than is strict", {{1, 3, 0, 5}, {2, 0, 0, 9}}, false, 0},
        {"greater than", {{1, 4, 0, 4}, {2, 0, 0, 9}}, true, 9},
        {"only an assignment", {{2, 0, 0, -3}}, true, -3},
        {"operator 5 fails and blocks assignments", {{2, 0, 0, 9}, {1, 5, 0, 5}}, false, 0},
        {"assignment before a failing test", {{2, 0, 0, 9}, {1, 1, 0, 6}}, false, 0},
        {"unknown variable fails", {{7, 1, 0, 0}}, false, 0},
    };
    for (const Case& c : cases) {
        SetCondition(c.tests);
        EXPECT_EQ(ConditionTrue(1), c.holds) << c.name;
        // Called even when the condition fails: a failing test anywhere in the list must hold back
        // every assignment, including those placed before it.
        ConditionApply(1);
        EXPECT_EQ(GameVar[2].Value, c.var2AfterApply) << c.name;
        EXPECT_EQ(GameVar[1].Value, 5) << c.name;
    }
}

TEST(Conditions, NumberZeroAlwaysHoldsAndUnknownNumbersNever) {
    // Condition 1 fails here, as 5 is not 99, so the result for number 0 cannot come from it.
    SetCondition({{1, 1, 0, 99}});
    EXPECT_TRUE(ConditionTrue(0));
    EXPECT_FALSE(ConditionTrue(2));
    EXPECT_FALSE(ConditionTrue(-1));
    ConditionApply(0);
    ConditionApply(7);
    EXPECT_EQ(GameVar[1].Value, 5);
}

void SetSpeechGroup(int mode, int items) {
    ClearHabiData();
    SpeechGroupMax = 1;
    SpeechGroup.assign(2, {});
    SpeechGroup[1].Mode = mode;
    SpeechGroup[1].ItemMax = items;
    // One slot more than the items, as they are numbered from 1; a group without items still has
    // slot 0.
    SpeechGroup[1].Item.assign(static_cast<size_t>(items) + 1, 0);
    for (int k = 1; k <= items; ++k) SpeechGroup[1].Item[k] = 10 * k;  // speech line 10, 20, 30
}

TEST(PickSpeech, OrderedModes) {
    struct Case {
        int mode;
        std::vector<int> expected;
    };
    // With three items, mode 1 stays on the last one once it is reached, while mode 2 starts over
    // from the first.
    const Case cases[] = {
        {1, {10, 20, 30, 30, 30}},
        {2, {10, 20, 30, 10, 20, 30}},
    };
    for (const Case& c : cases) {
        SetSpeechGroup(c.mode, 3);
        std::vector<int> picked;
        for (size_t i = 0; i < c.expected.size(); ++i) picked.push_back(PickSpeech(1));
        EXPECT_EQ(picked, c.expected) << "mode " << c.mode;
    }
}

TEST(PickSpeech, RandomModeNeverRepeatsUnlessThereIsOneItem) {
    SetSpeechGroup(0, 3);
    // The generator offers the current item again first; it must draw again.
    std::vector<int> draws = {2, 2, 2, 3, 3, 1};
    size_t next = 0;
    auto rnd = [&](int n) {
        EXPECT_EQ(n, 3);
        return draws[next++ % draws.size()];
    };
    EXPECT_EQ(PickSpeech(1, rnd), 20);
    EXPECT_EQ(PickSpeech(1, rnd), 30);  // the two 2s are drawn again
    EXPECT_EQ(PickSpeech(1, rnd), 10);
    EXPECT_EQ(SpeechGroup[1].Current, 1);

    SetSpeechGroup(0, 1);
    // This generator can only offer item 1, so a pick that insisted on a different item would
    // never end.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(PickSpeech(1, [](int) { return 1; }), 10);
}

TEST(PickSpeech, UnknownAndEmptyGroupsGiveNoLine) {
    SetSpeechGroup(2, 0);
    EXPECT_EQ(PickSpeech(1), 0);
    EXPECT_EQ(PickSpeech(2), 0);
    EXPECT_EQ(PickSpeech(0), 0);
}

// Months weigh more than days: 1 April lies between 15 March and 10 May although day 1 is below
// 15. For 20 December to 5 January, 31 December is past the end and 2 January is before the start,
// so neither matches.
TEST(DateWindow, LimitsSingleDaysAndRanges) {
    struct Case {
        int fromDay, fromMonth, toDay, toMonth, day, month;
        bool in;
    };
    const Case cases[] = {
        {0, 12, 26, 12, 1, 1, true},   // no from-day: no limit
        {24, 0, 26, 12, 1, 1, true},   // no from-month: no limit
        {24, 12, 0, 0, 24, 12, true},  // a single date
        {24, 12, 0, 0, 25, 12, false},
        {24, 12, 26, 0, 24, 12, true},   // to-month 0 also means a single date
        {24, 12, 26, 12, 24, 12, true},  // range, inclusive at both ends
        {24, 12, 26, 12, 26, 12, true},
        {24, 12, 26, 12, 27, 12, false},
        {24, 12, 26, 12, 23, 12, false},
        {15, 3, 10, 5, 1, 4, true},  // across a month end
        {15, 3, 10, 5, 11, 5, false},
        {20, 12, 5, 1, 31, 12, false},  // within one calendar year: a wrapping window
                                        // matches nothing
        {20, 12, 5, 1, 2, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InDateWindow(c.fromDay, c.fromMonth, c.toDay, c.toMonth, c.day, c.month), c.in)
            << c.fromDay << "/" << c.fromMonth << "-" << c.toDay << "/" << c.toMonth << " on " << c.day << "/"
            << c.month;
}

}  // namespace
}  // namespace kelvo
