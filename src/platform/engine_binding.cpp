/*
 * Loads the engine library and fills the global call table that the engine wrappers go through. A
 * failed bind leaves the table empty, because the old binding is released first and the new one is
 * published only when complete.
 */
#include "platform/engine_binding.h"

#include <dlfcn.h>

namespace kelvo {

EngineTable Engine;

namespace {
void* g_library = nullptr;
}

BindResult BindEngine(const std::string& path, std::string& detail) {
    UnbindEngine();
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* err = dlerror();
        detail = err ? err : path;
        return BindResult::NotFound;
    }
    auto version = reinterpret_cast<int (*)()>(dlsym(library, "QX_Version"));
    if (!version) {
        detail = "QX_Version";
        dlclose(library);
        return BindResult::MissingCall;
    }
    // Checked before the other calls are looked up, so an incompatible library is reported by
    // version and not as a missing call.
    if (int v = version(); v != QX_ABI_VERSION) {
        detail = "engine reports version " + std::to_string(v) + ", program needs " + std::to_string(QX_ABI_VERSION);
        dlclose(library);
        return BindResult::WrongVersion;
    }
    // Filled locally, so Engine never holds a partly bound table.
    EngineTable table;
#define QX_FN(ret, name, params, args)                                   \
    table.name = reinterpret_cast<ret(*) params>(dlsym(library, #name)); \
    if (!table.name) {                                                   \
        detail = #name;                                                  \
        dlclose(library);                                                \
        return BindResult::MissingCall;                                  \
    }
#include "qx/qx_api.h"
#undef QX_FN
    Engine = table;
    g_library = library;
    return BindResult::Ok;
}

void UnbindEngine() {
    // Emptied before dlclose, so no pointer into the closed library remains in it.
    Engine = EngineTable{};
    if (g_library) {
        dlclose(g_library);
        g_library = nullptr;
    }
}

}  // namespace kelvo
