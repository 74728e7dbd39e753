// Book files (".boo"): plain text, the title on the first line, pages ended by
// ".pb" lines, ".color" lines choosing the colour of the lines after them. A
// book name with "#" or "@" stands for a series whose issue changes with the
// day number. These routines read a book's text; the reader (book_reader.h)
// opens the files and keeps the page shown.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kelvo {

// Text lines a page shows; the lines after them up to the next ".pb" are skipped.
inline constexpr int C_PAGELINEMAX = 15;
// Characters of a line as it is read: a longer line goes on as a line of its own.
inline constexpr int kBookLineMax = 255;
// Issues of the two series: "#" a daily paper of 51, "@" a magazine of 5.
inline constexpr int kDailyIssues = 51;
inline constexpr int kWeeklyIssues = 5;

// Colours of the text colour table the page lines use (the overlay's table:
// 1 red, 2 green, 3 yellow, 5 purple, 6 cyan, 7 white).
enum BookColour : int {
    BOOK_RED = 1,
    BOOK_GREEN = 2,
    BOOK_YELLOW = 3,
    BOOK_PURPLE = 5,
    BOOK_CYAN = 6,
    BOOK_WHITE = 7,
};

// The file to open for book name `name` on day `dayNr`: the part before "#"
// followed by (day mod 51) + 1 and ".boo", or the part before "@" followed by
// (day mod 5) + 1 and ".boo"; any other name is the file name itself. A
// negative day counts as day 0.
std::string BookFileName(std::string_view name, int dayNr);

// The lines of a file's bytes as the reader reads them: at most 255
// characters each, the line ends (LF or CR LF) removed.
std::vector<std::string> SplitBookLines(std::string_view bytes);

bool IsPageBreak(std::string_view line);   // contains ".pb"
bool IsColourLine(std::string_view line);  // contains ".color"
// The colour a ".color" line sets: of the words "red", "green", "yellow",
// "purple", "blue" (cyan) and "white", tested in this order, the last one the
// line contains; `current` when it contains none.
int ColourOfLine(std::string_view line, int current);

// One page of a book as its file gives it (variables not yet substituted).
struct BookPage {
    std::string Title;               // the first line of the file
    int PageCount = 1;               // 1 + the ".pb" lines after the title
    std::vector<std::string> Lines;  // at most C_PAGELINEMAX
    std::vector<int> Colours;        // one per line
};

// Page `page` (1-based) of a book's lines. Each page starts white; a page
// beyond the last has no lines.
BookPage ReadBookPage(const std::vector<std::string>& lines, int page);

}  // namespace kelvo
