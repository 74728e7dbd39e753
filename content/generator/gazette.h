// The daily paper of the demo island, the "Veltis Gazette": 51 issues
// ("gazette1.boo" .. "gazette51.boo"), one for each day of its round, put
// together from the stories, forecasts, notes, small ads and riddles below so
// that no two issues are alike. The world opens it as the book "gazette#".
#pragma once
#include <string>
#include <vector>

namespace kelvo::content {

inline constexpr int kGazetteIssues = 51;

// "gazette1.boo" .. "gazette51.boo".
std::vector<std::string> GazetteFiles();
// The book text of issue n (1..51): the title line, three pages, CR LF line ends.
std::string GazetteIssue(int issue);

}  // namespace kelvo::content
