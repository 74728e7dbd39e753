#include "alsa_quiet.h"

#include <dlfcn.h>

namespace kelvo::qx {

namespace {

// ALSA's error handler: printf-like, called for each configuration error.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietAlsaErrors() {
    static bool done = false;
    if (done) return;
    done = true;
    // The handle stays open so that SDL's own load finds the same library,
    // with the handler set here.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;  // no ALSA, nothing to quieten
    auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (set) set(&IgnoreAlsaError);
}

}  // namespace kelvo::qx
