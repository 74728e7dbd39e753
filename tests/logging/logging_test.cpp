/*
 * Checks the text that the logging code leaves behind: the in-memory trace ring and its dumps,
 * log.txt, debug.txt and run.txt. Tests that touch files create a ScratchDir first, because the
 * code under test writes to bare file names and the result is read back through that directory.
 * Pure text builders such as the header and calendar functions get fixed times from MakeTime,
 * while calls that read the clock themselves are mostly checked by pattern or length. The
 * process-wide trace ring and debug file outlive a single test, so the tests using them depend on
 * what ran before.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <sstream>
#include <ostream>
#include <string>
#include <vector>

#include "core/logging.h"
#include "host/clock.h"
#include "support/scratch_dir.h"
#include "world/day_clock.h"

namespace kelvo {
namespace {

using test::ScratchDir;

// getline drops the line feeds, so text ending in one line feed yields no extra entry, while
// "a\n\n" yields "a" and "". Empty text gives an empty vector.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Takes calendar numbers and stores them the way std::tm counts: years from 1900 and months from
// 0, so April 2000 becomes 100 and 3. Nothing is normalised or derived; the caller must pass the
// matching weekday, with 0 for Sunday.
std::tm MakeTime(int year, int month, int day, int hour, int minute, int second, int weekday) {
    std::tm when{};
    when.tm_year = year - 1900;
    when.tm_mon = month - 1;
    when.tm_mday = day;
    when.tm_hour = hour;
    when.tm_min = minute;
    when.tm_sec = second;
    when.tm_wday = weekday;
    return when;
}

// ---- Trace ring ----

struct TraceCase {
    int linesWritten;
    int expectedWriteIndex;
    // Becomes true as soon as the last entry is filled, which is before any line has been lost.
    bool expectedWrapped;
    int firstDumped;  // number of the first line in the dump (1-based), 0 when empty
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TraceCase; without it a failure prints raw bytes.
void PrintTo(const TraceCase& c, std::ostream* os) {
    *os << c.linesWritten << " lines";
}

class TraceRingWrap : public ::testing::TestWithParam<TraceCase> {};

TEST_P(TraceRingWrap, DumpsOldestFirst) {
    const TraceCase& c = GetParam();
    ScratchDir dir;
    auto ring = std::make_unique<TraceRing>();
    for (int i = 1; i <= c.linesWritten; ++i) ring->Add(("step " + std::to_string(i)).c_str());

    EXPECT_EQ(ring->WriteIndex(), c.expectedWriteIndex);
    EXPECT_EQ(ring->Wrapped(), c.expectedWrapped);

    ring->Dump("trace.log");
    std::vector<std::string> expected;
    // The test on firstDumped keeps the empty case empty: with 0 lines written, 0 <= 0 would
    // otherwise expect a "step 0".
    for (int i = c.firstDumped; c.firstDumped > 0 && i <= c.linesWritten; ++i) {
        expected.push_back("step " + std::to_string(i));
    }
    EXPECT_EQ(SplitLines(dir.Read("trace.log")), expected);
}

INSTANTIATE_TEST_SUITE_P(Counts, TraceRingWrap,
                         ::testing::Values(TraceCase{0, 0, false, 0}, TraceCase{3, 3, false, 1},
                                           TraceCase{499, 499, false, 1}, TraceCase{500, 0, true, 1},
                                           TraceCase{501, 1, true, 2}, TraceCase{1250, 250, true, 751}));

TEST(TraceRing, CutsLongTextAt255Characters) {
    auto ring = std::make_unique<TraceRing>();
    const std::string longText(300, 'x');
    ring->Add(longText.c_str());
    ring->Add(std::string(255, 'y').c_str());
    // A null text still takes an entry, stored as an empty string.
    ring->Add(nullptr);
    EXPECT_EQ(std::string(ring->Line(0)), std::string(255, 'x'));
    EXPECT_EQ(std::string(ring->Line(1)), std::string(255, 'y'));
    EXPECT_EQ(std::string(ring->Line(2)), "");
}

TEST(TraceRing, ReusedEntryHoldsOnlyTheNewText) {
    auto ring = std::make_unique<TraceRing>();
    ring->Add("a long first text");
    // Fills the remaining kTraceLines - 1 entries, so the next Add lands on entry 0 again, where
    // the longer text must leave no tail behind.
    for (int i = 1; i < kTraceLines; ++i) ring->Add("x");
    ring->Add("new");
    EXPECT_STREQ(ring->Line(0), "new");
}

TEST(TraceRing, DumpAppendsAndSkipsUnopenableFiles) {
    ScratchDir dir;
    dir.Write("crash.log", "earlier run\n");
    auto ring = std::make_unique<TraceRing>();
    ring->Add("LoadRoom()");
    ring->Dump("crash.log");
    // A dump that cannot open its file returns quietly and must not disturb the one already
    // written.
    ring->Dump("no-such-folder/crash.log");
    EXPECT_EQ(dir.Read("crash.log"), "earlier run\nLoadRoom()\n");
}

TEST(Trace, ProcessRingGoesToTheNamedFile) {
    ScratchDir dir;
    Trace("Initialize() done");
    DumpTrace("tron.log");
    std::vector<std::string> lines = SplitLines(dir.Read("tron.log"));
    ASSERT_FALSE(lines.empty());
    // Other tests in the same process may have added to this ring, so only the newest line is
    // certain.
    EXPECT_EQ(lines.back(), "Initialize() done");
}

// ---- log.txt ----

TEST(LogFile, WritesTextVerbatimAndAppends) {
    ScratchDir dir;
    LogText("Game Started\n");
    LogText("100% %s %n\n");  // outside text is never a format
    // The argument holds conversion signs of its own; they must come out as plain text because
    // only the first string is the format.
    LogPrintf("> cannot load '%s' (%d)\n", "%s%n", 7);
    EXPECT_EQ(dir.Read("log.txt"), "Game Started\n100% %s %n\n> cannot load '%s%n' (7)\n");
}

TEST(LogFile, ClearLogEmptiesTheFile) {
    ScratchDir dir;
    dir.Write("log.txt", "old lines\n");
    ClearLog();
    // Clearing leaves an empty file in place instead of deleting it.
    EXPECT_TRUE(dir.Exists("log.txt"));
    EXPECT_EQ(dir.Read("log.txt"), "");
    LogText("Game Started\n");
    EXPECT_EQ(dir.Read("log.txt"), "Game Started\n");
}

TEST(LogFile, UnopenableFileIsSkipped) {
    ScratchDir dir;
    std::filesystem::create_directory(dir.path() / "log.txt");  // cannot be opened as a file
    LogText("lost\n");
    LogPrintf("%d\n", 1);
    ClearLog();
    // The directory surviving shows that neither writing nor clearing replaced what stood under
    // the name.
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "log.txt"));
}

// ---- debug.txt ----

struct ClockCase {
    int hour;
    int minute;
    const char* expected;
};

void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << c.hour << ":" << c.minute;
}

class DebugHeaderClock : public ::testing::TestWithParam<ClockCase> {};

TEST_P(DebugHeaderClock, TwelveHourClockWithoutLeadingZeros) {
    const ClockCase& c = GetParam();
    EXPECT_EQ(DebugHeaderTimeLine(MakeTime(2000, 4, 14, c.hour, c.minute, 0, 5)), c.expected);
}

// Hours 0 and 12 both print as 12, with am and pm telling them apart; from 13 on, 12 is
// subtracted. Minutes are not padded, so five past reads 12:5.
INSTANTIATE_TEST_SUITE_P(
    Hours, DebugHeaderClock,
    ::testing::Values(ClockCase{12, 5, "Current Time 12:5 pm\n"}, ClockCase{0, 30, "Current Time 12:30 am\n"},
                      ClockCase{11, 59, "Current Time 11:59 am\n"}, ClockCase{13, 0, "Current Time 1:0 pm\n"},
                      ClockCase{23, 7, "Current Time 11:7 pm\n"}, ClockCase{1, 10, "Current Time 1:10 am\n"}));

TEST(DebugHeader, BuildDateHasTheCompilerDateForm) {
    // "Apr 14 2000  01:08:50": month, day (blank-padded), year, two blanks, time.
    EXPECT_TRUE(
        std::regex_match(BuildDateText(), std::regex("[A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4}  [0-9]{2}:[0-9]{2}:[0-9]{2}")))
        << BuildDateText();
    EXPECT_EQ(DebugHeaderText(MakeTime(2000, 4, 14, 12, 5, 0, 5)),
              std::string("MAIN OUTPUT\nBuild Date : ") + BuildDateText() + "\n\nCurrent Time 12:5 pm\n");
}

// Handed to DebugOutput as its clock, so the header can be compared exactly.
std::tm FixedNoonFive() {
    return MakeTime(2000, 4, 14, 12, 5, 0, 5);
}

TEST(DebugOutput, FirstWriteReplacesOldFileWithHeader) {
    ScratchDir dir;
    dir.Write("debug.txt", "from an earlier run\n");
    DebugOutput output("debug.txt", FixedNoonFive);
    output.Append("scene 4 did not start\n");
    // The second write must only append: the header appears once and the first line survives.
    output.Append("scene 5 did not start\n");
    EXPECT_EQ(dir.Read("debug.txt"),
              DebugHeaderText(FixedNoonFive()) + "scene 4 did not start\nscene 5 did not start\n");
}

// Runs the other logging calls in turn to show that none of them opens debug.txt; its old content
// is replaced only by a first debug write.
TEST(DebugOutput, DebugFileUntouchedWithoutDebugPrintf) {
    ScratchDir dir;
    dir.Write("debug.txt", "kept\n");
    Trace("step");
    DumpTrace("tron.log");
    LogText("line\n");
    ClearLog();
    RunRecordStart();
    RunRecordEnd();
    EXPECT_EQ(dir.Read("debug.txt"), "kept\n");
}

TEST(DebugPrintf, FormatsIntoDebugFileAfterTheHeader) {
    // The only test that uses the process-wide debug file, so its first write
    // happens here.
    ScratchDir dir;
    // This content disappears only if the DebugPrintf below is the first in the process; an
    // earlier call elsewhere would make this one append, and the last check would fail.
    dir.Write("debug.txt", "from an earlier run\n");
    DebugPrintf("scene %d: %s\n", 12, "%s");
    const std::string text = dir.Read("debug.txt");
    EXPECT_THAT(text, ::testing::StartsWith(std::string("MAIN OUTPUT\nBuild Date : ") + BuildDateText() + "\n\n"));
    // The real clock is used here, so only the form is checked: hour 1 to 12, minute 0 to 59,
    // neither with a leading zero.
    EXPECT_TRUE(std::regex_search(text, std::regex("\n\nCurrent Time (1[0-2]|[1-9]):([1-5]?[0-9]) (am|pm)\n")));
    EXPECT_THAT(text, ::testing::EndsWith("scene 12: %s\n"));
    EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("earlier run")));
}

// ---- run.txt ----

TEST(CalendarText, StandardTwentyFourCharacterForm) {
    EXPECT_EQ(CalendarText(MakeTime(1993, 6, 30, 21, 49, 8, 3)), "Wed Jun 30 21:49:08 1993\n");
    // A one-digit day is padded with a blank, which keeps the text at 24 characters plus the line
    // feed, hence the size of 25 below.
    EXPECT_EQ(CalendarText(MakeTime(2000, 4, 2, 1, 8, 50, 0)), "Sun Apr  2 01:08:50 2000\n");
    EXPECT_EQ(CalendarText(MakeTime(2026, 12, 15, 0, 0, 0, 2)).size(), 25u);
}

TEST(RunRecord, StartAndEndLines) {
    const std::tm when = MakeTime(1993, 6, 30, 21, 49, 8, 3);
    EXPECT_EQ(RunRecordStartLine(when), "Start Time: Wed Jun 30 21:49:08 1993\n");
    // The calendar text brings its own line feed, so the end line is followed
    // by an empty line.
    EXPECT_EQ(RunRecordEndLine(when), "End Time: Wed Jun 30 21:49:08 1993\n\n");
}

TEST(RunRecord, AppendsOneLinePerCall) {
    ScratchDir dir;
    dir.Write("run.txt", "Start Time: earlier\n");
    RunRecordStart();
    RunRecordEnd();
    std::vector<std::string> lines = SplitLines(dir.Read("run.txt"));
    // One earlier line, the start line, the end line and the empty line that follows it.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Start Time: earlier");
    EXPECT_THAT(lines[1], ::testing::StartsWith("Start Time: "));
    EXPECT_EQ(lines[1].size(), std::string("Start Time: ").size() + 24);
    EXPECT_THAT(lines[2], ::testing::StartsWith("End Time: "));
    EXPECT_EQ(lines[3], "");
}

// The start line is written before the clock set-up switches to the world's
// time zone; both lines of a record must still read the same clock.
TEST(RunRecord, StartAndEndLinesUseTheSameTimeZone) {
    ScratchDir dir;
    setenv("TZ", "UTC", 1);
    tzset();
    // The clock is fixed before either line is written, so a difference between them can only come
    // from the time zone.
    win::SetVirtualClock(0, 1780329600, 33);  // 2026-06-01 16:00 UTC
    RunRecordStart();
    win::UseWorldTimeZone();  // as the clock set-up does after the start line
    RunRecordEnd();
    // Restored before the assertions, since a failing ASSERT leaves the test at once and would
    // keep the virtual clock for later tests.
    win::UseRealClock();
    const std::vector<std::string> lines = SplitLines(dir.Read("run.txt"));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(std::string("Start Time: ").size()), lines[1].substr(std::string("End Time: ").size()));
}

}  // namespace
}  // namespace kelvo
