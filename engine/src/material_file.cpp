/*
 * Applies the text of a material property file to the shared material table, line by line.
 * HeaderName tells whether a line opens a block; if so its material becomes the current one, and
 * the property lines after it go to that material. A line that cannot be used is counted and
 * passed over. QX_LoadMatProperties returns 1 once the file is read, even when lines were skipped.
 */
#include "material_file.h"

#include <optional>
#include <string>

#include "engine_log.h"
#include "file_access.h"
#include "material_property.h"
#include "material_registry.h"
#include "qx/qx.h"

namespace kelvo::qx {
namespace {

// The result is a view into text, not a copy. Dropping '\r' lets files with CRLF line ends work.
std::string_view Trim(std::string_view text) {
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// The material named by a header line, or nullopt when the line is no header.
// An empty view means a header without a usable name.
std::optional<std::string_view> HeaderName(std::string_view line) {
    // front and back need a non-empty line, which the caller ensures.
    if (line.front() == '[') {
        if (line.back() != ']') return std::string_view{};
        return Trim(line.substr(1, line.size() - 2));
    }
    constexpr std::string_view kKeyword = "material";
    // The keyword must end the line or be followed by a blank, so "materials 1" is treated as a
    // property line.
    if (line.size() >= kKeyword.size() && line.substr(0, kKeyword.size()) == kKeyword &&
        (line.size() == kKeyword.size() || line[kKeyword.size()] == ' ' || line[kKeyword.size()] == '\t')) {
        return Trim(line.substr(kKeyword.size()));
    }
    return std::nullopt;
}

}  // namespace

MaterialFileSummary ApplyMaterialFile(std::string_view text) {
    MaterialFileSummary summary;
    int current = 0;
    int lineNumber = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        // Without a final newline the last line takes the rest, and the emptied text ends the
        // loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++lineNumber;

        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#' || line.front() == ';') continue;

        if (std::optional<std::string_view> name = HeaderName(line)) {
            if (name->empty()) {
                ++summary.skipped;
                current = 0;  // the properties below belong to nothing we can name
                ReportOnce("material file line " + std::to_string(lineNumber) + ": material line without a name");
                continue;
            }
            // The number belongs to the name, so a repeated header continues the same material.
            current = MaterialNumber(*name);
            ++summary.materials;
            continue;
        }
        Material* material = FindMaterial(current);
        if (!material) {
            ++summary.skipped;
            ReportOnce("material file line " + std::to_string(lineNumber) + ": property outside a material");
            continue;
        }
        if (ApplyMaterialProperty(*material, line) == PropertyResult::Applied) {
            ++summary.applied;
        } else {
            ++summary.skipped;
        }
    }
    return summary;
}

}  // namespace kelvo::qx

extern "C" QX_EXPORT int QX_LoadMatProperties(const char* file) {
    std::optional<std::string> text = kelvo::qx::ReadContent(file);
    if (!text) return 0;
    kelvo::qx::ApplyMaterialFile(*text);
    return 1;
}
