// The date window of activities and run-time events.
#pragma once

namespace kelvo {

// With fromDay or fromMonth 0 every date matches; otherwise with toDay or
// toMonth 0 only fromDay/fromMonth matches; otherwise the dates from
// (fromMonth, fromDay) to (toMonth, toDay) inclusive match, within one calendar
// year (a window whose end lies before its start matches nothing).
bool InDateWindow(int fromDay, int fromMonth, int toDay, int toMonth, int day, int month);

}  // namespace kelvo
