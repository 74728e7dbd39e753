/*
 * Advances a speech group to its next item and returns the number stored there; the group's
 * Current carries the sequence from one call to the next.
 */
#include "world/speech.h"

#include <cstdlib>

#include "world/world_records.h"

namespace kelvo {

int PickSpeech(int group, const std::function<int(int)>& rnd) {
    if (group < 1 || group > SpeechGroupMax || group >= static_cast<int>(SpeechGroup.size())) return 0;
    SpeechGroupRecord& g = SpeechGroup[group];
    // Items count from 1, so a vector of 4 entries holds at most 3 usable ones, whatever ItemMax
    // says.
    const int n = g.ItemMax < static_cast<int>(g.Item.size()) ? g.ItemMax : static_cast<int>(g.Item.size()) - 1;
    if (n < 1) return 0;
    auto draw = [&](int count) {
        const int value = rnd ? rnd(count) : 1 + std::rand() % count;
        return value < 1 ? 1 : (value > count ? count : value);
    };
    int pick;
    switch (g.Mode) {
        case 1:
            // With 3 items, starting from 0, mode 1 gives 1, 2, 3, 3 and mode 2 gives 1, 2, 3, 1.
            pick = g.Current < n ? g.Current + 1 : n;
            break;
        case 2:
            pick = g.Current < n ? g.Current + 1 : 1;
            break;
        default:
            pick = draw(n);
            while (n > 1 && pick == g.Current) pick = draw(n);
            break;
    }
    g.Current = pick;
    return g.Item[pick];
}

}  // namespace kelvo
