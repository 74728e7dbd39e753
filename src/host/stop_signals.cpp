/*
 * Keeps one process-wide flag, set by the signal handler or RequestStop and read through
 * StopRequested.
 */
#include "host/stop_signals.h"

#include <csignal>

namespace kelvo::win {

namespace {

// The type C++ lets a signal handler write while the main code reads it.
volatile std::sig_atomic_t stopRequested = 0;

void OnStopSignal(int) {
    stopRequested = 1;
}

}  // namespace

void CatchStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool StopRequested() {
    return stopRequested != 0;
}

void RequestStop() {
    stopRequested = 1;
}

void ClearStopRequest() {
    stopRequested = 0;
}

}  // namespace kelvo::win
