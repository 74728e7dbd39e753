/*
 * Sets material colours from a text of "material r g b" lines. QX_LoadColorMap reads the file and
 * passes it to ApplyColourMap, which splits each line with Words, checks the numbers with
 * ParseLevel and writes straight into the registered material. The map itself is not kept, so the
 * slot number selects nothing.
 */
#include "colour_map.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine_log.h"
#include "file_access.h"
#include "material_registry.h"
#include "qx/qx.h"

namespace kelvo::qx {
namespace {

inline constexpr int kColourMapSlots = 16;

// Carriage return counts as a separator, so a file with Windows line endings does not leave one
// stuck to the last number.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    size_t at = 0;
    while (at < line.size()) {
        const size_t start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        const size_t end = line.find_first_of(" \t\r", start);
        words.emplace_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        at = end == std::string_view::npos ? line.size() : end;
    }
    return words;
}

// The whole word must be a number: "0.5x" fails, as do negative, infinite and NaN values. There is
// no upper limit, so 1.5 passes.
bool ParseLevel(const std::string& word, float& level) {
    char* end = nullptr;
    errno = 0;
    level = std::strtof(word.c_str(), &end);
    return errno == 0 && end == word.c_str() + word.size() && std::isfinite(level) && level >= 0.0f;
}

}  // namespace

ColourMapSummary ApplyColourMap(std::string_view text) {
    ColourMapSummary summary;
    while (!text.empty()) {
        const size_t newline = text.find('\n');
        const std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);

        const std::vector<std::string> words = Words(line);
        // Comment marks count only at the start of a line; "wall 1 1 1 # x" has six words and is
        // skipped.
        if (words.empty() || words[0][0] == '#' || words[0][0] == ';') continue;
        std::array<float, 3> colour{};
        bool valid = words.size() == 4;
        for (size_t channel = 0; valid && channel < 3; ++channel)
            valid = ParseLevel(words[channel + 1], colour[channel]);
        // The material is written only after all three numbers have parsed, so a bad line never
        // leaves a half-changed colour.
        Material* material = valid ? FindMaterial(MaterialNumber(words[0])) : nullptr;
        if (!material) {
            ++summary.skipped;
            continue;
        }
        material->red = colour[0];
        material->green = colour[1];
        material->blue = colour[2];
        ++summary.applied;
    }
    if (summary.skipped > 0) ReportOnce("colour map: lines that are not \"material r g b\" were skipped");
    return summary;
}

}  // namespace kelvo::qx

using namespace kelvo::qx;

extern "C" {

QX_EXPORT int QX_LoadColorMap(int slot, const char* file) {
    // The program only ever uses slot 0; a map applies at once, so the slot
    // only has to be a sensible number.
    if (slot < 0 || slot >= kColourMapSlots) return 0;
    const std::optional<std::string> text = ReadContent(file);
    if (!text) return 0;
    // One applied line is enough for success, even if others were skipped; a file with only
    // comments returns 0.
    return ApplyColourMap(*text).applied > 0 ? 1 : 0;
}

}  // extern "C"
