// The background cache: three rooms' pictures stay in background slots 100..102
// and the least recently used one gives way to a fourth room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/room_background_cache.h"

namespace kelvo {
namespace {

struct Visit {
    int room;
    int slot;   // background slot the room's picture is in afterwards
    bool load;  // whether the picture had to be loaded
};

void Replay(const std::vector<Visit>& visits) {
    BkgCache cache;
    for (size_t i = 0; i < visits.size(); ++i) {
        const BkgSlotChoice choice = UseBackground(cache, visits[i].room);
        EXPECT_EQ(choice.Slot, visits[i].slot) << "visit " << i << " (room " << visits[i].room << ")";
        EXPECT_EQ(choice.Load, visits[i].load) << "visit " << i << " (room " << visits[i].room << ")";
    }
}

TEST(BackgroundCache, SameRoomTwiceReusesItsPicture) {
    Replay({{1, 100, true}, {1, 100, false}});
}

TEST(BackgroundCache, FillsTheThreeSlotsInOrder) {
    Replay({{1, 100, true}, {2, 101, true}, {3, 102, true}, {2, 101, false}, {1, 100, false}, {3, 102, false}});
}

TEST(BackgroundCache, FourthRoomReplacesTheLeastRecentlyUsed) {
    struct Case {
        const char* name;
        std::vector<Visit> visits;
    };
    const Case cases[] = {
        {"no revisits: the first room goes",
         {{1, 100, true}, {2, 101, true}, {3, 102, true}, {4, 100, true}, {1, 101, true}}},
        {"a revisit protects the first room: the second goes",
         {{1, 100, true}, {2, 101, true}, {3, 102, true}, {1, 100, false}, {4, 101, true}, {2, 102, true}}},
        // After 1, 2, 1 and a new 3, the order from the most recent is 3, 1, 2:
        // a hit must not age the entries used before it, or room 1 and room 3
        // would tie and the wrong one could go.
        {"hit then miss keeps the order",
         {{1, 100, true},
          {2, 101, true},
          {1, 100, false},
          {3, 102, true},
          {4, 101, true},
          {5, 100, true},
          {3, 102, false}}},
        {"walking back and forth between two rooms never loads again",
         {{1, 100, true}, {2, 101, true}, {1, 100, false}, {2, 101, false}, {1, 100, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Replay(c.visits);
    }
}

TEST(BackgroundCache, AgesStayDistinctAndBounded) {
    BkgCache cache;
    const int rooms[] = {1, 2, 1, 3, 4, 2, 2, 5, 1, 3, 3, 4};
    for (int room : rooms) {
        UseBackground(cache, room);
        ASSERT_LE(cache.Count, C_BKGCACHEMAX);
        std::vector<bool> seen(static_cast<size_t>(cache.Count), false);
        for (int i = 1; i <= cache.Count; ++i) {
            const int age = cache.Entry[i].Age;
            ASSERT_GE(age, 0);
            ASSERT_LT(age, cache.Count) << "after room " << room;
            EXPECT_FALSE(seen[static_cast<size_t>(age)]) << "two entries of age " << age << " after room " << room;
            seen[static_cast<size_t>(age)] = true;
        }
    }
}

}  // namespace
}  // namespace kelvo
