#include "file_access.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "qx/qx.h"

namespace kelvo::qx {
namespace {

QX_FileCallback g_callback = nullptr;
// QX_GetFile hands out this buffer, so it must outlive the call.
std::array<char, QX_PATH_MAX> g_lastResolved{};

}  // namespace

std::string ResolveFileName(const char* requested) {
    if (!requested || !*requested) return {};
    if (!g_callback) return requested;
    std::array<char, QX_PATH_MAX> result{};
    g_callback(requested, result.data(), static_cast<int>(result.size()));
    result.back() = '\0';  // a callback that fills the buffer must not run us off its end
    return result.data();
}

SDL_RWops* OpenContent(const char* requested) {
    const std::string name = ResolveFileName(requested);
    if (name.empty()) return nullptr;
    return SDL_RWFromFile(name.c_str(), "rb");
}

std::optional<std::string> ReadContent(const char* requested) {
    const std::string name = ResolveFileName(requested);
    if (name.empty()) return std::nullopt;
    // stdio rather than streams: a directory opens on some systems and must fail
    // at the first read as a value, not as an exception.
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string text;
    char chunk[4096];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return std::nullopt;
    return text;
}

}  // namespace kelvo::qx

using namespace kelvo::qx;

extern "C" {

QX_EXPORT void QX_SetFileCallback(QX_FileCallback callback) {
    g_callback = callback;
}

QX_EXPORT const char* QX_GetFile(const char* name) {
    const std::string resolved = ResolveFileName(name);
    const size_t length = std::min(resolved.size(), g_lastResolved.size() - 1);
    resolved.copy(g_lastResolved.data(), length);
    g_lastResolved[length] = '\0';
    return g_lastResolved.data();
}

}  // extern "C"
