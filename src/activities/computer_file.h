// The house computer's database: the entries the terminal browses, read once
// at start-up from "cfile.val". Each entry is a name, a category, one line of
// text and the picture shown behind it.
#pragma once
#include <array>
#include <cstdint>

namespace kelvo {

inline constexpr int C_COMPUTERMAX = 100;  // entries 1..100; slot 0 takes lines before the first "name"

enum ComputerCategory : std::int32_t {
    COMPUTER_NONE = 0,
    COMPUTER_PEOPLE = 1,
    COMPUTER_ANIMALS = 2,
    COMPUTER_VEHICLES = 3,
    COMPUTER_MAPS = 4,
};
inline constexpr int kComputerCategoryCount = 4;

inline constexpr int kComputerNameSize = 20;
inline constexpr int kComputerTextSize = 1000;
inline constexpr int kComputerFileSize = 20;

struct ComputerEntry {
    char Name[kComputerNameSize];
    std::int32_t Category;  // a ComputerCategory
    char Text[kComputerTextSize];
    char File[kComputerFileSize];  // the full-screen picture behind the entry
};

inline std::array<ComputerEntry, C_COMPUTERMAX + 1> ComputerEntries = {};
inline int ComputerEntryMax = 0;
// Matched "cat" lines per category, [COMPUTER_PEOPLE..COMPUTER_MAPS]; slot 0 unused.
inline std::array<int, kComputerCategoryCount + 1> ComputerCategoryMax = {};

// Empties the table and fills it from "cfile.val" (a loose file, then the
// second bank, then the first). A missing file leaves the table empty.
void LoadComputerFile();

}  // namespace kelvo
