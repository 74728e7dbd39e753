// Books: the file a series opens on a given day, pages split at ".pb" lines,
// colours set by ".color" lines, and the reader turning pages with their
// sounds, the book buttons' commands and the variables of the text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/book_files.h"
#include "activities/book_reader.h"
#include "activity_world.h"
#include "conversation/variables.h"
#include "core/input_state.h"
#include "core/run_state.h"
#include "scratch_dir.h"
#include "world/day_clock.h"
#include "world/world_records.h"

namespace kelvo {
namespace {

using test::ActivityTest;

// A name ending in '#' runs through 51 issues and one ending in '@' through 5: the issue is the
// day modulo that number, plus 1. Day 52 gives 52 % 51 + 1 = 2 and 52 % 5 + 1 = 3. Days 50 and 51
// show the last issue and the return to the first. A negative day gives issue 1, and a name
// without a mark is used unchanged.
TEST(BookFiles, SeriesOpenTheIssueOfTheDay) {
    struct Case {
        const char* name;
        int day;
        const char* file;
    } const cases[] = {
        {"gazette#", 52, "gazette2.boo"}, {"courier@", 52, "courier3.boo"},  {"gazette#", 0, "gazette1.boo"},
        {"courier@", 0, "courier1.boo"},  {"gazette#", 50, "gazette51.boo"}, {"gazette#", 51, "gazette1.boo"},
        {"courier@", 4, "courier5.boo"},  {"courier@", 5, "courier1.boo"},   {"island.boo", 52, "island.boo"},
        {"gazette#", -3, "gazette1.boo"},
    };
    for (const Case& c : cases) EXPECT_EQ(BookFileName(c.name, c.day), c.file) << c.name << " on day " << c.day;
}

// The colour before the line is chosen to differ from the expected one, so that a line without
// effect is noticed; this is why white starts from red. The teal case is the opposite: there the
// colour must stay. The last case shows that ".color" counts anywhere in a line, not just at its
// start.
TEST(BookFiles, AColourLineTakesTheLastColourWordInTheTestedOrder) {
    struct Case {
        const char* line;
        int before, after;
    } const cases[] = {
        {".color blue", BOOK_WHITE, BOOK_CYAN},
        {".color red", BOOK_WHITE, BOOK_RED},
        {".color green", BOOK_WHITE, BOOK_GREEN},
        {".color yellow", BOOK_WHITE, BOOK_YELLOW},
        {".color purple", BOOK_WHITE, BOOK_PURPLE},
        {".color white", BOOK_RED, BOOK_WHITE},
        {".color blue then red", BOOK_WHITE, BOOK_CYAN},  // blue is tested after red
        {".color white or red", BOOK_GREEN, BOOK_WHITE},
        {".color teal", BOOK_YELLOW, BOOK_YELLOW},  // no colour word keeps the colour
        {"  the .color of the sea: blue", BOOK_WHITE, BOOK_CYAN},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(IsColourLine(c.line)) << c.line;
        EXPECT_EQ(ColourOfLine(c.line, c.before), c.after) << c.line;
    }
}

// Three pages; the second has colours, the third is empty (a trailing ".pb").
const std::vector<std::string> kThreePages = {
    "A Title", "first page", ".pb", ".color blue", "cyan line", "still cyan", ".color", "cyan again", ".pb",
};

// The first line of the file is the title and belongs to no page. On page 2 ".color blue" sets
// cyan for the lines after it, the bare ".color" changes nothing, and neither line is shown, which
// leaves three cyan lines out of five.
TEST(BookFiles, PagesEndAtPageBreaksAndEachStartsWhite) {
    const BookPage first = ReadBookPage(kThreePages, 1);
    EXPECT_EQ(first.Title, "A Title");
    EXPECT_EQ(first.PageCount, 3) << "1 + the page breaks; a trailing break makes an empty last page";
    EXPECT_EQ(first.Lines, std::vector<std::string>{"first page"});
    EXPECT_EQ(first.Colours, std::vector<int>{BOOK_WHITE});

    const BookPage second = ReadBookPage(kThreePages, 2);
    EXPECT_EQ(second.Lines, (std::vector<std::string>{"cyan line", "still cyan", "cyan again"}));
    EXPECT_EQ(second.Colours, (std::vector<int>{BOOK_CYAN, BOOK_CYAN, BOOK_CYAN}));
    EXPECT_TRUE(ReadBookPage(kThreePages, 3).Lines.empty());

    const BookPage single = ReadBookPage({"Title only", "one", "two"}, 1);
    EXPECT_EQ(single.PageCount, 1) << "a file without a page break has one page";
    EXPECT_EQ(single.Lines.size(), 2u);
    EXPECT_EQ(ReadBookPage({}, 1).PageCount, 1) << "nothing read is one empty page";
}

TEST(BookFiles, APageShowsFifteenLinesAndSkipsTheRestUpToTheBreak) {
    std::vector<std::string> lines = {"Long"};
    for (int i = 1; i <= 20; ++i) lines.push_back("line " + std::to_string(i));
    lines.push_back(".pb");
    lines.push_back("next page");
    const BookPage first = ReadBookPage(lines, 1);
    // Has to stop the test on failure, as back() on an empty list is undefined.
    ASSERT_EQ(first.Lines.size(), static_cast<size_t>(C_PAGELINEMAX));
    EXPECT_EQ(first.Lines.back(), "line 15");
    EXPECT_EQ(ReadBookPage(lines, 2).Lines, std::vector<std::string>{"next page"});
}

// The 300 characters become a line of 255 and one of 45, so four lines of text give five entries.
// Both "\r\n" and a plain "\n" end a line, and neither is left in the result.
TEST(BookFiles, LinesAreReadInPiecesOfAtMost255Characters) {
    const std::string longLine(300, 'x');
    const std::vector<std::string> lines = SplitBookLines("Title\r\n" + longLine + "\r\n.pb\nlast");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Title");
    EXPECT_EQ(lines[1].size(), 255u);
    EXPECT_EQ(lines[2].size(), 45u) << "the rest of a long line is a line of its own";
    EXPECT_EQ(lines[3], ".pb");
    EXPECT_EQ(lines[4], "last") << "a last line without a line end counts";
}

// The reader on books written into a scratch folder (no banks: the loose files).
class Reader : public ActivityTest {
protected:
    // The shared set-up runs first because it starts the state afresh; a switch set before it
    // could be lost.
    void SetUp() override {
        ActivityTest::SetUp();
        UseBank = false;
    }
    // The book's `FileName` record.
    int Book(const std::string& name, const std::string& text = "") {
        if (!text.empty()) dir.Write(name, text);
        FileName.push_back(name);
        return FileNameMax = static_cast<int>(FileName.size()) - 1;
    }

    test::ScratchDir dir;
};

// TheBook counts its lines from 1, unlike the lists of a BookPage, so the only line is at index 1.
// The ".color" line sets its colour but is not counted. No update has run yet, so the page is
// still at its starting distance of 150, on its way to 48.
TEST_F(Reader, OpeningShowsTheFirstPageGlidingInWithThePageSound) {
    const int book = Book("guide.boo", "Field Guide\r\n.color green\r\nCrabs\r\n.pb\r\nBirds\r\n");
    OpenBook(book);
    EXPECT_TRUE(BookIsOpen());
    EXPECT_EQ(TheBook.CurrentPage, 1);
    EXPECT_EQ(TheBook.PageCount, 2);
    EXPECT_EQ(TheBook.BookTitle, "Field Guide");
    ASSERT_EQ(TheBook.PageLineCount, 1);
    EXPECT_EQ(TheBook.PageLines[1], "Crabs");
    EXPECT_EQ(TheBook.LineColour[1], BOOK_GREEN);
    EXPECT_EQ(TheBook.BookDistance, 150.0f);
    EXPECT_EQ(TheBook.BookTarget, 48.0f);
    EXPECT_EQ(sounds.played, std::vector<std::string>{"bookpage.wav"});
}

TEST_F(Reader, NoPageBeforeTheFirstOrAfterTheLastAndNoSoundForIt) {
    OpenBook(Book("two.boo", "Two\n1\n.pb\n2\n"));
    // Drops the sound of opening, so that only the page turns are counted below.
    sounds.played.clear();
    activities::PreviousPage();
    EXPECT_EQ(TheBook.CurrentPage, 1);
    activities::NextPage();
    EXPECT_EQ(TheBook.CurrentPage, 2);
    EXPECT_EQ(TheBook.PageLines[1], "2");
    activities::NextPage();
    EXPECT_EQ(TheBook.CurrentPage, 2);
    EXPECT_EQ(sounds.played, std::vector<std::string>{"bookpage.wav"}) << "only the one page turned sounds";
    activities::PreviousPage();
    EXPECT_EQ(TheBook.PageLines[1], "1");
}

// Command 2 turns forward, 1 turns back, 3 closes and 0 does nothing. From page 1 the steps lead
// to 2, 2, 3 and 2, and closing leaves the page number at 2: three page sounds and one closing
// sound.
TEST_F(Reader, TheBookButtonsTurnAndCloseOncePerClick) {
    OpenBook(Book("three.boo", "Three\na\n.pb\nb\n.pb\nc\n"));
    sounds.played.clear();
    struct Step {
        int command;
        int page;
        bool open;
    } const steps[] = {{2, 2, true}, {0, 2, true}, {2, 3, true}, {1, 2, true}, {3, 2, false}};
    for (const Step& s : steps) {
        BookCommand = s.command;
        BookInput();
        // A command left standing would be carried out again at the next call, turning several
        // pages for one click.
        EXPECT_EQ(BookCommand, 0) << "the reader takes the command";
        EXPECT_EQ(TheBook.CurrentPage, s.page) << "command " << s.command;
        EXPECT_EQ(BookIsOpen(), s.open) << "command " << s.command;
    }
    EXPECT_EQ(sounds.played,
              (std::vector<std::string>{"bookpage.wav", "bookpage.wav", "bookpage.wav", "bookclose.wav"}));
    CloseBook();
    EXPECT_EQ(sounds.played.size(), 4u) << "closing a closed book makes no sound";
}

// The title is replaced as well as the page lines, and the "!" directly after the name shows that
// no blank has to follow a variable.
TEST_F(Reader, VariablesInTheTextShowTheirValues) {
    SetupSubstituteVars();
    SetReplaceText(VAR_YOURNAME, "Zorba");
    OpenBook(Book("diary.boo", "Dear _YOURNAME\nHello, _YOURNAME!\n"));
    EXPECT_EQ(TheBook.BookTitle, "Dear Zorba");
    EXPECT_EQ(TheBook.PageLines[1], "Hello, Zorba!");
}

TEST_F(Reader, ASeriesOpensTheIssueOfTheDay) {
    for (int issue = 1; issue <= 5; ++issue)
        dir.Write("paper" + std::to_string(issue) + ".boo", "Issue " + std::to_string(issue) + "\n");
    for (int issue = 1; issue <= 3; ++issue)
        dir.Write("mag" + std::to_string(issue) + ".boo", "Issue " + std::to_string(issue) + "\n");
    // Only the issues exist as files; the two records hold the bare series names, without a text
    // of their own.
    const int daily = Book("paper#");
    const int weekly = Book("mag@");
    // Day 52 is issue 52 % 51 + 1 = 2 of the '#' series and issue 52 % 5 + 1 = 3 of the '@'
    // series. Each issue has its own title, which tells which file was opened.
    DayNr = 52;
    OpenBook(daily);
    EXPECT_EQ(TheBook.BookTitle, "Issue 2");
    CloseBook();
    OpenBook(weekly);
    EXPECT_EQ(TheBook.BookTitle, "Issue 3");
}

TEST_F(Reader, ABookThatCannotBeReadIsOneEmptyPageAndStillSounds) {
    OpenBook(Book("missing.boo"));
    EXPECT_TRUE(BookIsOpen());
    EXPECT_EQ(TheBook.PageCount, 1);
    EXPECT_EQ(TheBook.PageLineCount, 0);
    EXPECT_EQ(TheBook.BookTitle, "");
    EXPECT_EQ(sounds.played, std::vector<std::string>{"bookpage.wav"});
    // Opened while the missing book is still open, so it also covers opening one book over
    // another.
    OpenBook(0);
    EXPECT_EQ(TheBook.PageCount, 1) << "no book record at all reads as a missing file";
}

}  // namespace
}  // namespace kelvo
