// Any bytes must parse as a material file without a crash, and the parse must
// account for every statement line: applied + skipped + material lines never
// exceed the lines of the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "material_file.h"
#include "material_property.h"
#include "material_registry.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    size_t lines = 1;
    for (char c : text) lines += c == '\n' ? 1 : 0;

    const kelvo::qx::MaterialFileSummary summary = kelvo::qx::ApplyMaterialFile(text);
    if (summary.materials < 0 || summary.applied < 0 || summary.skipped < 0) std::abort();
    if (static_cast<size_t>(summary.materials + summary.applied + summary.skipped) > lines) std::abort();

    kelvo::qx::Material material;
    kelvo::qx::ApplyMaterialProperty(material, text);
    // Keep the table from growing over the whole run.
    kelvo::qx::ClearMaterials();
    return 0;
}
