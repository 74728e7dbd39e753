// Readable names for table-driven cases: the case's own words, reduced to
// the letters and digits a test name may hold.
#pragma once
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace kelvo::test {

inline std::string CaseName(const std::string& words, size_t index) {
    std::string name;
    bool gap = false;
    for (unsigned char c : words) {
        if (std::isalnum(c)) {
            if (gap && !name.empty()) name += '_';
            name += static_cast<char>(c);
            gap = false;
        } else {
            gap = true;
        }
    }
    // The index keeps names unique when two cases reduce to the same words.
    return std::to_string(index) + (name.empty() ? "" : "_" + name);
}

// For cases with a `description` field.
struct DescribedCaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return CaseName(info.param.description, info.index);
    }
};

}  // namespace kelvo::test
