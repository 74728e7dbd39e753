/*
 * Compares dates as month times 100 plus day, so 30 April (430) sorts before 1 May (501).
 */
#include "world/date_window.h"

namespace kelvo {

bool InDateWindow(int fromDay, int fromMonth, int toDay, int toMonth, int day, int month) {
    if (fromDay == 0 || fromMonth == 0) return true;
    if (toDay == 0 || toMonth == 0) return day == fromDay && month == fromMonth;
    const int date = month * 100 + day;
    return date >= fromMonth * 100 + fromDay && date <= toMonth * 100 + toDay;
}

}  // namespace kelvo
