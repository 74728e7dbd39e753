// Turns fatal signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) into the
// program's crash path: the handler is called once, then the process ends.
#pragma once

namespace kelvo::win {

using CrashHandler = void (*)(const char* what);

void InstallCrashGuard(CrashHandler handler);
void RemoveCrashGuard();

}  // namespace kelvo::win
