// Validation of everything the running system trusts in the world data:
// references between tables, script byte code, per-room capacities and the
// object/actor links. Used by `kelvo-world check`.
#pragma once
#include <string>
#include <vector>

namespace kelvo {

inline constexpr int C_SCRBOXMAX = 256;  // entries of a per-room box list
inline constexpr int C_SPRITEMAX = 128;  // background sprites of a room

struct WorldProblem {
    bool error = true;  // false: a warning, the world still runs
    std::string table;  // "" for the world as a whole
    int record = 0;
    std::string name;  // the record's label or name, when it has one
    std::string text;

    // "error: Object 38 (fridge): Room 3 names no room (there are 2)"
    std::string Describe() const;
};

// Checks the world now in the tables.
std::vector<WorldProblem> CheckWorld();

}  // namespace kelvo
