// Reading the day-phase table "data.val".
#include <gtest/gtest.h>

#include <string>

#include "core/run_state.h"
#include "platform/bank.h"
#include "scratch_dir.h"
#include "world/day_clock.h"

namespace kelvo {
namespace {

// A complete table with CR LF line ends, as the content tools write it.
const char kFullTable[] =
    "sunrise start = 6\r\nsunrise end = 8\r\nsunrise r = 1.0\r\nsunrise g = 0.8\r\nsunrise b = 0.6\r\n"
    "day start = 8\r\nday end = 18\r\nday r = 1.0\r\nday g = 1.0\r\nday b = 1.0\r\n"
    "sunset start = 18\r\nsunset end = 20\r\nsunset r = 1.0\r\nsunset g = 0.6\r\nsunset b = 0.4\r\n"
    "night start = 20\r\nnight end = 6\r\nnight r = 0.3\r\nnight g = 0.3\r\nnight b = 0.5\r\n";

// LoadDataVal fills a global table that outlives a test, so SetUp empties it. With UseBank off the
// loader reads the loose data.val that a test writes through dir; TearDown turns the flag back on
// for the tests that follow.
class DataValTest : public ::testing::Test {
protected:
    void SetUp() override {
        UseBank = false;
        DayPhaseTable = {};
    }
    void TearDown() override { UseBank = true; }
    test::ScratchDir dir;
};

// The colours are compared exactly, which works when the text 0.8 is parsed to the same float as
// the literal 0.8f. The night hours stay as written, 20 to 6, although the end is smaller than the
// start: the range runs over midnight.
TEST_F(DataValTest, FullTableFillsEveryPhase) {
    dir.Write("data.val", kFullTable);
    LoadDataVal();
    const DayPhaseEntry& sunrise = DayPhaseTable[PHASE_SUNRISE];
    EXPECT_EQ(sunrise.Start, 6);
    EXPECT_EQ(sunrise.End, 8);
    EXPECT_EQ(sunrise.R, 1.0f);
    EXPECT_EQ(sunrise.G, 0.8f);
    EXPECT_EQ(sunrise.B, 0.6f);
    EXPECT_EQ(DayPhaseTable[PHASE_DAY].Start, 8);
    EXPECT_EQ(DayPhaseTable[PHASE_DAY].End, 18);
    EXPECT_EQ(DayPhaseTable[PHASE_SUNSET].B, 0.4f);
    const DayPhaseEntry& night = DayPhaseTable[PHASE_NIGHT];
    EXPECT_EQ(night.Start, 20);
    EXPECT_EQ(night.End, 6);
    EXPECT_EQ(night.B, 0.5f);
}

// The row planted first is what gives this test its force. SetUp has already zeroed the table, so
// without it a loader that returned early and touched nothing would pass too.
TEST_F(DataValTest, MissingFileLeavesEveryValueZero) {
    DayPhaseTable[PHASE_DAY] = {8, 18, 1.0f, 1.0f, 1.0f};  // left over from an earlier load
    LoadDataVal();
    for (int phase = PHASE_SUNRISE; phase <= PHASE_NIGHT; ++phase) {
        EXPECT_EQ(DayPhaseTable[phase].Start, 0) << phase;
        EXPECT_EQ(DayPhaseTable[phase].End, 0) << phase;
        EXPECT_EQ(DayPhaseTable[phase].R, 0.0f) << phase;
    }
}

TEST_F(DataValTest, MissingLinesKeepTheirValuesAtZero) {
    dir.Write("data.val", "day start = 8\r\nday end = 18\r\n");
    LoadDataVal();
    EXPECT_EQ(DayPhaseTable[PHASE_DAY].Start, 8);
    EXPECT_EQ(DayPhaseTable[PHASE_DAY].End, 18);
    EXPECT_EQ(DayPhaseTable[PHASE_DAY].R, 0.0f);
    EXPECT_EQ(DayPhaseTable[PHASE_SUNRISE].Start, 0);
    EXPECT_EQ(DayPhaseTable[PHASE_NIGHT].End, 0);
}

// The loader of cfile.val differs here: it drops a last line that has no line end.
TEST_F(DataValTest, LastLineWithoutLineEndIsRead) {
    dir.Write("data.val", "day start = 8\r\nnight end = 5");
    LoadDataVal();
    EXPECT_EQ(DayPhaseTable[PHASE_NIGHT].End, 5);
}

// How the text after a key is read: from the first letter or digit on.
struct ValueCase {
    const char* line;
    float dayR;    // value of "day r =" after the line, 0 when untouched
    int dayStart;  // value of "day start =" after the line, -1 when untouched
};

// Reading begins at the first letter or digit, and then an ordinary number is taken as far as it
// goes. For ".5" that start is the 5, giving 5.0, while "2.5e-1" keeps its exponent and gives
// 0.25. Whole numbers stop at the first character that doesn't fit, so 7.9 gives 7, and a huge one
// is held at 1000000000.
TEST_F(DataValTest, ValueIsReadFromTheFirstLetterOrDigit) {
    const ValueCase cases[] = {
        {"day r = 0.75", 0.75f, -1},
        {"day r =0.5", 0.5f, -1},
        {"day r = - 0.5", 0.5f, -1},  // the sign is passed over
        {"day r = .5", 5.0f, -1},     // so is a leading decimal point
        {"day r = 2.5e-1", 0.25f, -1},
        {"day r = x1", 0.0f, -1},   // a letter reads as 0
        {"day r = nan", 0.0f, -1},  // no special values either
        {"day r = 0.5 # comment", 0.5f, -1},
        {"day start = 12abc", 0.0f, 12},
        {"day start = 7.9", 0.0f, 7},
        {"day start = -3", 0.0f, 3},
        {"day start =", 0.0f, 0},  // nothing readable: 0
        {"day start = 99999999999999", 0.0f, 1000000000},
    };
    for (const ValueCase& c : cases) {
        DayPhaseTable = {};
        // A key with nothing readable after it stores 0, so 0 can't also stand for "untouched".
        // Starting from -1 tells the two apart.
        DayPhaseTable[PHASE_DAY].Start = -1;
        ApplyDataValLine(c.line);
        EXPECT_EQ(DayPhaseTable[PHASE_DAY].R, c.dayR) << c.line;
        EXPECT_EQ(DayPhaseTable[PHASE_DAY].Start, c.dayStart) << c.line;
    }
}

TEST_F(DataValTest, LinesThatDoNotStartWithAKeyAreIgnored) {
    const char* const lines[] = {
        "day start=8",     // the key includes " ="
        "Day start = 8",   // keys are case-sensitive
        " day start = 8",  // keys start the line
        "# day start = 8", "", "daystart = 8",
    };
    for (const char* line : lines) {
        // Cleared for each line, so that a wrongly accepted one is reported under its own text and
        // not under the lines after it.
        DayPhaseTable = {};
        ApplyDataValLine(line);
        EXPECT_EQ(DayPhaseTable[PHASE_DAY].Start, 0) << line;
    }
}

// The line "day start=9" would turn the 8 into 9 if the key were matched loosely. The 400 x's
// check that an over-long line doesn't swallow or garble the "day end" line behind it.
TEST_F(DataValTest, MalformedLinesAmongGoodOnesDoNotDisturbThem) {
    dir.Write("data.val", "; phase table\r\n\r\nday start = 8\r\ngarbage line\r\nday start=9\r\n" +
                              std::string(400, 'x') + "\r\nday end = 18\r\n\r\n");
    LoadDataVal();
    EXPECT_EQ(DayPhaseTable[PHASE_DAY].Start, 8);
    EXPECT_EQ(DayPhaseTable[PHASE_DAY].End, 18);
}

// Lines take effect in file order, with no check for a key already seen, so 22 replaces 21.
TEST_F(DataValTest, LaterLineForTheSameKeyWins) {
    dir.Write("data.val", "night start = 21\r\nnight start = 22\r\n");
    LoadDataVal();
    EXPECT_EQ(DayPhaseTable[PHASE_NIGHT].Start, 22);
}

// The two banks hold different hours, 7 and 9, so the result shows which one was read. The order
// is the reverse of the one for cfile.val, where the second bank is asked first.
TEST_F(DataValTest, WithBanksTheTableComesFromTheFirstBank) {
    ASSERT_EQ(BankWrite("kelvo.bnk", {{"data.val", "day start = 7\r\n"}}), BankWriteResult::Ok);
    ASSERT_EQ(BankWrite("kelvo2.bnk", {{"data.val", "day start = 9\r\n"}}), BankWriteResult::Ok);
    BankOpen(FirstBank, "kelvo.bnk");
    BankOpen(SecondBank, "kelvo2.bnk");
    UseBank = true;
    LoadDataVal();
    EXPECT_EQ(DayPhaseTable[PHASE_DAY].Start, 7);
    // The banks are globals and TearDown resets just the flag, so they are replaced with empty
    // ones here.
    FirstBank = Bank{};
    SecondBank = Bank{};
}

}  // namespace
}  // namespace kelvo
