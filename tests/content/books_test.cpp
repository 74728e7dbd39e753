// The books of the demo island: every book a scene opens exists on every day
// of its series, each page fits (at most 15 lines, none skipped, none wider
// than the page once the variables are filled in), and the daily Gazette's 51
// issues differ from one another.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "activities/book_files.h"
#include "conversation/variables.h"
#include "gazette.h"

namespace kelvo {
namespace {

namespace fs = std::filesystem;

const fs::path kText = KELVO_SOURCE_DIR "/content/text";
const fs::path kLife = KELVO_SOURCE_DIR "/content/world/life";
// Characters of a page line, variables filled in: the page picture takes about
// 32 at the book font (and the screen text the same at scale 0.7).
constexpr size_t kPageColumns = 32;
// The title stands right of the close mark.
constexpr size_t kTitleColumns = 26;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every book of the world: the files of content/text and the generated issues.
std::vector<std::pair<std::string, std::string>> ShippedBooks() {
    std::vector<std::pair<std::string, std::string>> books;
    for (const auto& entry : fs::directory_iterator(kText))
        if (entry.path().extension() == ".boo") books.emplace_back(entry.path().filename(), ReadFile(entry.path()));
    for (int issue = 1; issue <= content::kGazetteIssues; ++issue)
        books.emplace_back("gazette" + std::to_string(issue) + ".boo", content::GazetteIssue(issue));
    return books;
}

TEST(ShippedBooks, EveryBookAScenesOpensExistsOnEveryDay) {
    std::set<std::string> files;
    for (const auto& [name, text] : ShippedBooks()) files.insert(name);
    const std::regex opened(R"re(T_BOOK\s+book="([^"]+)")re");
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(kLife)) {
        const std::string text = ReadFile(entry.path());
        for (std::sregex_iterator i(text.begin(), text.end(), opened), end; i != end; ++i) names.insert((*i)[1]);
    }
    ASSERT_GE(names.size(), 7u) << "the guide, the diary, the stories, the island book, the recipes and both series";
    for (const std::string& name : names)
        for (int day = 0; day < kDailyIssues * kWeeklyIssues; ++day)
            EXPECT_TRUE(files.count(BookFileName(name, day))) << name << " on day " << day;
}

TEST(ShippedBooks, EveryPageFitsWithItsVariablesFilledIn) {
    SetupSubstituteVars();
    for (const auto& [name, text] : ShippedBooks()) {
        SCOPED_TRACE(name);
        const std::vector<std::string> lines = SplitBookLines(text);
        const BookPage first = ReadBookPage(lines, 1);
        EXPECT_LE(SubstituteVariables(first.Title).size(), kTitleColumns) << first.Title;
        // The page lines of the whole file, page by page, against what a page shows.
        int page = 1, onPage = 0;
        for (size_t i = 1; i < lines.size(); ++i) {
            if (IsPageBreak(lines[i])) {
                ++page, onPage = 0;
                continue;
            }
            if (IsColourLine(lines[i])) continue;
            EXPECT_LE(++onPage, C_PAGELINEMAX) << "page " << page << " loses \"" << lines[i] << "\"";
            EXPECT_LE(SubstituteVariables(lines[i]).size(), kPageColumns) << lines[i];
        }
        EXPECT_EQ(first.PageCount, page);
    }
}

TEST(ShippedBooks, TheGazettesIssuesAllDiffer) {
    std::set<std::string> pages;
    for (int issue = 1; issue <= content::kGazetteIssues; ++issue) {
        const std::vector<std::string> lines = SplitBookLines(content::GazetteIssue(issue));
        EXPECT_EQ(ReadBookPage(lines, 1).PageCount, 3) << "issue " << issue;
        std::string body;
        for (int page = 1; page <= 3; ++page)
            for (const std::string& line : ReadBookPage(lines, page).Lines) body += line + "\n";
        EXPECT_TRUE(pages.insert(body).second) << "issue " << issue << " repeats an earlier one";
    }
}

}  // namespace
}  // namespace kelvo
