/*
 * Remembers reported texts in a set kept for the whole process; a text whose insert finds it
 * already there is dropped before anything is printed.
 */
#include "engine_log.h"

#include <cstdio>
#include <set>

namespace kelvo::qx {
namespace {

std::set<std::string>& Reported() {
    static std::set<std::string> reported;
    return reported;
}

}  // namespace

void ReportOnce(const std::string& message) {
#ifndef NDEBUG
    if (!Reported().insert(message).second) return;
    std::fputs("qx: ", stderr);
    std::fputs(message.c_str(), stderr);
    std::fputc('\n', stderr);
#else
    (void)message;
#endif
}

void ResetReports() {
    Reported().clear();
}

}  // namespace kelvo::qx
