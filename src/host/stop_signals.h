// SIGTERM and SIGINT as a request to end in order: a screen-saver daemon ends
// its hack with SIGTERM, a terminal with Ctrl+C. The handler only sets a flag;
// the main loop sees it and ends the session (saving) on its own thread.
#pragma once

namespace kelvo::win {

// Installs the handlers (without SA_RESTART, so a sleep ends at once).
void CatchStopSignals();

// True once SIGTERM or SIGINT has arrived.
bool StopRequested();

// The same request from inside the program (the window it draws into is gone).
void RequestStop();

// Test hook: forgets an earlier request.
void ClearStopRequest();

}  // namespace kelvo::win
