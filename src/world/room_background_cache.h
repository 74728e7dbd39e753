// The room backgrounds kept in the engine: up to three rooms' pictures stay
// loaded in background slots 100..102, so walking back and forth between rooms
// does not load a picture again. When a fourth room needs one, the least
// recently used picture gives up its slot.
#pragma once
#include <array>

namespace kelvo {

inline constexpr int C_BKGCACHEMAX = 3;
inline constexpr int C_BKGSLOTBASE = 99;  // cache entry i uses background slot 99 + i

struct BkgCacheEntry {
    int Room = 0;
    int Age = 0;  // 0 = used last; the ages of the entries are always distinct
};

struct BkgCache {
    std::array<BkgCacheEntry, C_BKGCACHEMAX + 1> Entry = {};  // 1..Count
    int Count = 0;
};

inline BkgCache BackgroundCache;

// Where the room's picture goes: its background slot and whether the picture
// has to be loaded into it (the room was not cached).
struct BkgSlotChoice {
    int Slot = 0;
    bool Load = false;
};

// Marks the room's entry as used last, taking a free or the least recently
// used entry when the room has none.
BkgSlotChoice UseBackground(BkgCache& cache, int room);

}  // namespace kelvo
