/*
 * Turns a property text into a change to a Material, and provides the C calls for a material's
 * number, properties, colour, frame and id. The text is split into words; the first selects a
 * branch in Apply, and the rest are parsed and checked before any field is written, so a rejected
 * text changes nothing. ApplyMaterialProperty wraps this with the counting and reporting of
 * rejects. The C calls that take a material number look it up first and do nothing, or return 0,
 * when it is unknown.
 */
#include "material_property.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine_log.h"
#include "material_registry.h"
#include "qx/qx.h"

namespace kelvo::qx {
namespace {

int g_rejected = 0;

// The words are views into text and stay valid only as long as its characters do. Runs of
// whitespace give no empty words, and a blank text gives an empty list, which Apply calls
// malformed.
std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
        size_t end = at;
        while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
        if (end > at) words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

std::optional<float> ParseNumber(std::string_view word) {
    // from_chars does not take a leading '+', which hand-written files may carry.
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    float value = 0.0f;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "1.5x" fails; from_chars also accepts "inf" and "nan",
    // which the last test turns away.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Goes through float, so "2.0" counts as 2 while "1.5" fails. The limit of 1e6 keeps the value
// exact in a float and within int for the cast.
std::optional<int> ParseWhole(std::string_view word) {
    std::optional<float> value = ParseNumber(word);
    if (!value || *value != std::floor(*value) || std::fabs(*value) > 1e6f) return std::nullopt;
    return static_cast<int>(*value);
}

// Only word is lowered, so keyword must be passed in lower case.
bool KeywordIs(std::string_view word, std::string_view keyword) {
    return word.size() == keyword.size() && std::equal(word.begin(), word.end(), keyword.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

PropertyResult Apply(Material& material, const std::vector<std::string_view>& words) {
    if (words.empty()) return PropertyResult::Malformed;
    const std::string_view keyword = words[0];
    const size_t values = words.size() - 1;

    // Empty unless there is exactly one value: "blend" and "blend 1 2" are both malformed.
    auto oneWhole = [&]() -> std::optional<int> { return values == 1 ? ParseWhole(words[1]) : std::nullopt; };

    if (KeywordIs(keyword, "blend")) {
        std::optional<int> mode = oneWhole();
        // The range is checked before the cast, so no value outside the enum's modes is stored.
        if (!mode || *mode < 0 || *mode > kLastBlendMode) return PropertyResult::Malformed;
        material.blend = static_cast<BlendMode>(*mode);
        return PropertyResult::Applied;
    }
    if (KeywordIs(keyword, "masked") || KeywordIs(keyword, "noclip")) {
        std::optional<int> flag = oneWhole();
        if (!flag) return PropertyResult::Malformed;
        (KeywordIs(keyword, "masked") ? material.masked : material.noclip) = *flag != 0;
        return PropertyResult::Applied;
    }
    if (KeywordIs(keyword, "ambient") || KeywordIs(keyword, "id")) {
        std::optional<int> value = oneWhole();
        if (!value || *value < 0) return PropertyResult::Malformed;
        (KeywordIs(keyword, "ambient") ? material.ambient : material.id) = *value;
        return PropertyResult::Applied;
    }
    if (KeywordIs(keyword, "color")) {
        if (values != 3 && values != 4) return PropertyResult::Malformed;
        // Values gather here first, so "color 1 0.5 x" fails without a half-changed colour. With
        // three values the fourth channel keeps the material's present alpha.
        float channel[4] = {0.0f, 0.0f, 0.0f, material.alpha};
        for (size_t i = 0; i < values; ++i) {
            std::optional<float> value = ParseNumber(words[i + 1]);
            if (!value || *value < 0.0f) return PropertyResult::Malformed;
            channel[i] = *value;
        }
        material.red = channel[0];
        material.green = channel[1];
        material.blue = channel[2];
        // Colour may exceed 1 but alpha may not: "color 2 1 1 3" stores red 2 and alpha 1.
        material.alpha = std::min(channel[3], 1.0f);
        return PropertyResult::Applied;
    }
    if (KeywordIs(keyword, "scroll")) {
        if (values != 2) return PropertyResult::Malformed;
        std::optional<float> u = ParseNumber(words[1]);
        std::optional<float> v = ParseNumber(words[2]);
        if (!u || !v) return PropertyResult::Malformed;
        // The renderer multiplies this by seconds and keeps the fraction, so 0.25 moves the
        // texture a quarter of its width each second; negative values scroll the other way.
        material.scrollU = *u;
        material.scrollV = *v;
        return PropertyResult::Applied;
    }
    return PropertyResult::Unknown;
}

}  // namespace

PropertyResult ApplyMaterialProperty(Material& material, std::string_view text) {
    const PropertyResult result = Apply(material, SplitWords(text));
    if (result != PropertyResult::Applied) {
        ++g_rejected;
        ReportOnce(std::string(result == PropertyResult::Unknown ? "unknown" : "malformed") +
                   " material property for " + material.name + ": " + std::string(text));
    }
    return result;
}

int RejectedPropertyCount() {
    return g_rejected;
}

}  // namespace kelvo::qx

using namespace kelvo::qx;

extern "C" {

// A name not seen before is registered here, so asking for a number can grow the table.
QX_EXPORT int QX_GetMatNum(const char* name) {
    return name ? MaterialNumber(name) : 0;
}

QX_EXPORT void QX_SetMatProperty(int material, const char* property) {
    Material* target = FindMaterial(material);
    if (target && property) ApplyMaterialProperty(*target, property);
}

// Negative channels become 0 here, where the "color" text would be rejected; alpha is left alone.
QX_EXPORT void QX_SetMatColor(int material, float r, float g, float b) {
    Material* target = FindMaterial(material);
    if (!target) return;
    target->red = std::max(r, 0.0f);
    target->green = std::max(g, 0.0f);
    target->blue = std::max(b, 0.0f);
}

// For material 4, frames 4, 0 and any unknown number all store 0, which the renderer reads as its
// own picture.
QX_EXPORT void QX_SetMatFrame(int material, int frameMaterial) {
    Material* target = FindMaterial(material);
    if (!target) return;
    // Showing its own texture again is spelled either way.
    target->frame = (frameMaterial == material || !FindMaterial(frameMaterial)) ? 0 : frameMaterial;
}

QX_EXPORT int QX_GetMatID(int material) {
    const Material* target = FindMaterial(material);
    return target ? target->id : 0;
}

}  // extern "C"
