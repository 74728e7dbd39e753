// Random bytes as a configuration file.
#include <cstdint>
#include <cstdio>

#include "core/config.h"
#include "platform/engine_binding.h"

namespace kelvo {
// The reader applies settings through the engine; the fuzz target has none.
EngineTable Engine;
}  // namespace kelvo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* f = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
    if (!f) return 0;
    const kelvo::Settings s = kelvo::ParseConfig(f);
    std::fclose(f);
    if (s.Width < 0 || s.Height < 0 || s.SoundDevice < 0 || s.Hardware < 0) __builtin_trap();
    return 0;
}
