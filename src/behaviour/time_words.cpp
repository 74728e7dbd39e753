/*
 * Turns a calendar time into English words through constant tables: the time as a phrase around an
 * hour word, the date with an ordinal day, and the weekday and month names. Minutes, weekdays and
 * months out of range give the "o'clock" phrase or an empty string instead of reading past a
 * table.
 */
#include "behaviour/time_words.h"

#include <array>
#include <cstdio>

namespace kelvo {
namespace {

// Index 0 serves midnight and noon, since TimeInWords reduces the hour to 0..11.
constexpr std::array<const char*, 13> kHourWords = {"twelve", "one",   "two",  "three", "four",   "five",  "six",
                                                    "seven",  "eight", "nine", "ten",   "eleven", "twelve"};
// By minute / 5; "%s" is the hour word.
constexpr std::array<const char*, 12> kPhrases = {"%s o'clock",      "five past %s",   "ten past %s",
                                                  "quarter past %s", "twenty past %s", "twenty five past %s",
                                                  "half past %s",    "%s thirty five", "forty minutes past %s",
                                                  "%s forty five",   "%s fifty",       "%s fifty five"};
constexpr std::array<const char*, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};

const char* OrdinalSuffix(int day) {
    switch (day) {
        case 1:
        case 21:
        case 31:
            return "st";
        case 2:
        case 22:
            return "nd";
        case 3:
        case 23:
            return "rd";
        // Also takes 11, 12 and 13, which end in 1, 2 and 3 but need "th".
        default:
            return "th";
    }
}

// Fills the one "%s" of a fixed phrase without handing the phrase to printf.
std::string FillPhrase(const char* phrase, const char* word) {
    std::string text(phrase);
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, word);
    return text;
}

}  // namespace

std::string TimeInWords(const std::tm& tm) {
    // The second modulo keeps the index from going negative: hour 20 gives 8, and -1 would give
    // 11.
    const int hour = ((tm.tm_hour % 12) + 12) % 12;
    // Integer division picks the phrase: minute 38 gives step 7, so 20:38 reads "eight thirty
    // five".
    const int step = tm.tm_min >= 0 && tm.tm_min < 60 ? tm.tm_min / 5 : 0;
    return FillPhrase(kPhrases[static_cast<size_t>(step)], kHourWords[static_cast<size_t>(hour)]);
}

std::string DatePhrase(const std::tm& tm, const std::string& month, const std::string& year) {
    // Room for the longest int (11 characters), the suffix and the terminator.
    char day[16];
    std::snprintf(day, sizeof day, "%d%s", tm.tm_mday, OrdinalSuffix(tm.tm_mday));
    return std::string(day) + " of " + month + ", " + year;
}

const char* WeekdayName(int wday) {
    return wday >= 0 && wday < 7 ? kWeekdays[static_cast<size_t>(wday)] : "";
}

const char* MonthName(int mon) {
    return mon >= 0 && mon < 12 ? kMonths[static_cast<size_t>(mon)] : "";
}

}  // namespace kelvo
