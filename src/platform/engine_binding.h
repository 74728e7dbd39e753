// The table of engine calls. The engine library is loaded by name at start-up
// and every call is bound by its exported name; the rest of the program calls
// the engine through the same-named functions below, which go through the table.
#pragma once
#include <string>
#include "qx/qx.h"

namespace kelvo {

struct EngineTable {
#define QX_FN(ret, name, params, args) ret(*name) params = nullptr;
#include "qx/qx_api.h"
#undef QX_FN
};

extern EngineTable Engine;

// File name of the engine library looked for beside the executable.
inline constexpr const char* kEngineLibraryName = "libqx.so";

enum class BindResult { Ok, NotFound, WrongVersion, MissingCall };

// Loads the library at path and fills Engine. On failure Engine is left empty
// and detail names the missing piece (the dynamic loader's message, the
// reported version or the call that is not exported).
BindResult BindEngine(const std::string& path, std::string& detail);

// Releases the library and empties Engine.
void UnbindEngine();

#define QX_FN(ret, name, params, args) \
    inline ret name params {           \
        return Engine.name args;       \
    }
#include "qx/qx_api.h"
#undef QX_FN

}  // namespace kelvo
