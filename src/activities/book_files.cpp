/*
 * Turns a book name into a file name, the file's bytes into lines, and the lines into one page.
 * The functions keep no state, so each page is found by walking the lines from the top again.
 * ReadBookPage relies on IsPageBreak for both counting and finding pages, which keeps the two in
 * step.
 */
#include "activities/book_files.h"

#include <algorithm>

namespace kelvo {

namespace {

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The issue number of a series: (day mod issues) + 1.
int IssueOf(int dayNr, int issues) {
    // Day 50 gives issue 51 of 51, and day 51 starts again at 1.
    return std::max(dayNr, 0) % issues + 1;
}

}  // namespace

std::string BookFileName(std::string_view name, int dayNr) {
    // "#" is looked for first, so it wins in a name holding both marks. Whatever follows the mark
    // is dropped.
    if (const size_t hash = name.find('#'); hash != std::string_view::npos)
        return std::string(name.substr(0, hash)) + std::to_string(IssueOf(dayNr, kDailyIssues)) + ".boo";
    if (const size_t at = name.find('@'); at != std::string_view::npos)
        return std::string(name.substr(0, at)) + std::to_string(IssueOf(dayNr, kWeeklyIssues)) + ".boo";
    return std::string(name);
}

std::vector<std::string> SplitBookLines(std::string_view bytes) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < bytes.size()) {
        // A piece ends after its line feed or after 255 characters, whichever comes first.
        const size_t feed = bytes.find('\n', at);
        // A line of 600 characters becomes pieces of 255, 255 and 90.
        const size_t end = std::min(feed == std::string_view::npos ? bytes.size() : feed + 1, at + kBookLineMax);
        std::string line(bytes.substr(at, end - at));
        at = end;
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

bool IsPageBreak(std::string_view line) {
    return Contains(line, ".pb");
}

bool IsColourLine(std::string_view line) {
    return Contains(line, ".color");
}

int ColourOfLine(std::string_view line, int current) {
    static constexpr struct {
        const char* word;
        int colour;
    } kWords[] = {{"red", BOOK_RED},       {"green", BOOK_GREEN}, {"yellow", BOOK_YELLOW},
                  {"purple", BOOK_PURPLE}, {"blue", BOOK_CYAN},   {"white", BOOK_WHITE}};
    int colour = current;
    for (const auto& w : kWords)
        if (Contains(line, w.word)) colour = w.colour;
    return colour;
}

BookPage ReadBookPage(const std::vector<std::string>& lines, int page) {
    BookPage out;
    if (lines.empty()) return out;
    out.Title = lines[0];
    out.PageCount = 1 + static_cast<int>(std::count_if(lines.begin() + 1, lines.end(),
                                                       [](const std::string& l) { return IsPageBreak(l); }));
    size_t i = 1;
    // For page 3 this stops just past the second break; with too few breaks, i reaches the end and
    // the page stays empty.
    for (int breaks = 0; breaks < page - 1 && i < lines.size(); ++i)
        if (IsPageBreak(lines[i])) ++breaks;
    // Page 0 serves callers that want only the title and page count.
    if (page < 1) return out;
    int colour = BOOK_WHITE;
    for (; i < lines.size() && static_cast<int>(out.Lines.size()) < C_PAGELINEMAX; ++i) {
        const std::string& line = lines[i];
        if (IsPageBreak(line)) break;
        if (IsColourLine(line)) {
            colour = ColourOfLine(line, colour);
            // Colour lines are not shown and do not count towards the page's line limit.
            continue;
        }
        out.Lines.push_back(line);
        out.Colours.push_back(colour);
    }
    return out;
}

}  // namespace kelvo
