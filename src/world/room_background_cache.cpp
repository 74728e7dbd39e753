#include "world/room_background_cache.h"

namespace kelvo {

BkgSlotChoice UseBackground(BkgCache& cache, int room) {
    for (int i = 1; i <= cache.Count; ++i) {
        BkgCacheEntry& hit = cache.Entry[i];
        if (hit.Room != room) continue;
        // Only the entries used after this one move back; the older ones keep
        // their order behind it.
        for (int j = 1; j <= cache.Count; ++j)
            if (cache.Entry[j].Age < hit.Age) ++cache.Entry[j].Age;
        hit.Age = 0;
        return {C_BKGSLOTBASE + i, false};
    }
    int chosen = 0;
    if (cache.Count < C_BKGCACHEMAX) {
        chosen = ++cache.Count;
    } else {
        chosen = 1;
        for (int i = 2; i <= cache.Count; ++i)
            if (cache.Entry[i].Age > cache.Entry[chosen].Age) chosen = i;
    }
    for (int j = 1; j <= cache.Count; ++j) ++cache.Entry[j].Age;
    cache.Entry[chosen] = {room, 0};
    return {C_BKGSLOTBASE + chosen, true};
}

}  // namespace kelvo
