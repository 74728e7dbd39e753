// The clock in words, for the time variables and the refresh trace:
// "quarter past two", "14th of April, 2000".
#pragma once
#include <ctime>
#include <string>

namespace kelvo {

// The hour word of the 12-hour clock with a phrase by the minute's five-minute
// step; the hour word is always the current hour (14:47 gives "two forty five").
std::string TimeInWords(const std::tm& tm);
// "%d%s of %s, %s": the day with its ordinal suffix, the month and the year texts.
std::string DatePhrase(const std::tm& tm, const std::string& month, const std::string& year);
const char* WeekdayName(int wday);  // 0 = Sunday
const char* MonthName(int mon);     // 0 = January

}  // namespace kelvo
