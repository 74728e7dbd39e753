#include <gtest/gtest.h>

#include <ostream>

#include <utility>
#include <vector>

#include "path_world.h"

namespace kelvo {
namespace {

// Search tests work on the touch sets directly: a graph of n areas in room 1
// with the given undirected edges.
void MakeGraph(int areas, const std::vector<std::pair<int, int>>& edges) {
    test::ClearPathWorld();
    AreaBoxMax[1] = areas;
    for (int n = 1; n <= areas; ++n) Area[1][n].Box = n;
    auto set = [](int a, int b) { Area[1][a].AreaConnect[(b - 1) / 32 + 1] |= 1u << (b % 32); };
    for (auto [a, b] : edges) {
        set(a, b);
        set(b, a);
    }
}

using Path = std::vector<int>;

TEST(AreaSearchTest, PlainChoiceTakesTheHighestNeighbourGoalPreferringTakesTheGoal) {
    // Area 1 touches 5 and 9, and 9 touches 5 as well.
    MakeGraph(9, {{1, 5}, {1, 9}, {9, 5}});
    EXPECT_EQ(SearchAreaPath(1, 1, 5), 0);
    EXPECT_EQ(test::AreaPathAreas(), (Path{1, 9, 5}));
    EXPECT_EQ(FindAreaPath(1, 1, 5), 0);
    EXPECT_EQ(test::AreaPathAreas(), (Path{1, 5}));
}

TEST(AreaSearchTest, TwoAreaPathWhenStartAndGoalTouch) {
    MakeGraph(3, {{1, 2}, {2, 3}, {1, 3}});
    EXPECT_EQ(FindAreaPath(1, 3, 1), 0);
    EXPECT_EQ(test::AreaPathAreas(), (Path{3, 1}));
    EXPECT_EQ(AreaPath[3], 0);
}

TEST(AreaSearchTest, SearchBacktracksOutOfDeadEnds) {
    // 1 - 8 is a dead end; 1 - 2 - 3 leads on.
    MakeGraph(8, {{1, 8}, {1, 2}, {2, 3}});
    EXPECT_EQ(SearchAreaPath(1, 1, 3), 0);
    EXPECT_EQ(test::AreaPathAreas(), (Path{1, 2, 3}));
}

TEST(AreaSearchTest, FindAreaPathKeepsTheShortestOfItsRuns) {
    // The first run follows the highest neighbours: 1-9-8-7-6. The second may
    // only use areas the first never entered: 1-2-6.
    MakeGraph(9, {{1, 9}, {9, 8}, {8, 7}, {7, 6}, {1, 2}, {2, 6}});
    EXPECT_EQ(SearchAreaPath(1, 1, 6), 0);
    EXPECT_EQ(test::AreaPathAreas(), (Path{1, 9, 8, 7, 6}));
    EXPECT_EQ(FindAreaPath(1, 1, 6), 0);
    EXPECT_EQ(test::AreaPathAreas(), (Path{1, 2, 6}));
}

TEST(AreaSearchTest, EqualLengthsKeepTheEarlierRun) {
    // Two routes of three areas: over 9 (found first) and over 2.
    MakeGraph(9, {{1, 9}, {9, 5}, {1, 2}, {2, 5}});
    EXPECT_EQ(FindAreaPath(1, 1, 5), 0);
    EXPECT_EQ(test::AreaPathAreas(), (Path{1, 9, 5}));
}

TEST(AreaSearchTest, StartEqualsGoalGivesAnEmptyPath) {
    MakeGraph(2, {{1, 2}});
    AreaPath[1] = 7;
    EXPECT_EQ(SearchAreaPath(1, 2, 2), 0);
    EXPECT_EQ(AreaPath[1], 0);
    AreaPath[1] = 7;
    EXPECT_EQ(FindAreaPath(1, 2, 2), 0);
    EXPECT_EQ(AreaPath[1], 0);
}

struct UnreachableCase {
    int start;
    int goal;
};

std::ostream& operator<<(std::ostream& out, const UnreachableCase& c) {
    return out << c.start << " to " << c.goal;
}

class UnreachableAreaTest : public ::testing::TestWithParam<UnreachableCase> {};

TEST_P(UnreachableAreaTest, BothSearchesMarkFailureInTheFirstSlot) {
    // Two islands: 1-2 and 3-4; area 0 is "outside every area".
    MakeGraph(4, {{1, 2}, {3, 4}});
    const UnreachableCase& c = GetParam();
    EXPECT_EQ(SearchAreaPath(1, c.start, c.goal), -1);
    EXPECT_EQ(AreaPath[1], -1);
    EXPECT_EQ(AreaPath[2], 0);
    EXPECT_EQ(FindAreaPath(1, c.start, c.goal), -1);
    EXPECT_EQ(AreaPath[1], -1);
    EXPECT_EQ(AreaPath[2], 0);
}

INSTANTIATE_TEST_SUITE_P(Islands, UnreachableAreaTest,
                         ::testing::Values(UnreachableCase{1, 3}, UnreachableCase{4, 2}, UnreachableCase{0, 1},
                                           UnreachableCase{1, 0}, UnreachableCase{1, 2000}));

TEST(AreaSearchTest, LongestChainFitsThePath) {
    std::vector<std::pair<int, int>> chain;
    for (int a = 1; a < C_AREALINKMAX; ++a) chain.push_back({a, a + 1});
    MakeGraph(C_AREALINKMAX, chain);
    EXPECT_EQ(SearchAreaPath(1, 1, C_AREALINKMAX), 0);
    EXPECT_EQ(AreaPathLength(), C_AREALINKMAX);
    EXPECT_EQ(AreaPath[C_AREAPATHMAX + 1], 0);
    EXPECT_EQ(FindAreaPath(1, C_AREALINKMAX, 1), 0);
    EXPECT_EQ(AreaPathLength(), C_AREALINKMAX);
}

TEST(AreaReachableTest, ComparesTheAreasOfTwoPoints) {
    test::ClearPathWorld();
    test::AddBox(1, 0, 0, 10, 10);
    test::AddBox(1, 10, 0, 20, 10, 150.0f);  // heights are not looked at
    test::AddBox(1, 50, 0, 60, 10);
    SetupAreas();
    EXPECT_TRUE(AreaReachable(1, 2, 2, 8, 8));    // same area
    EXPECT_TRUE(AreaReachable(1, 2, 2, 15, 5));   // neighbour
    EXPECT_FALSE(AreaReachable(1, 2, 2, 55, 5));  // separate island
    EXPECT_FALSE(AreaReachable(1, 2, 2, 35, 5));  // target outside every area
    EXPECT_TRUE(AreaReachable(1, 30, 5, 35, 5));  // both outside: the same "area" 0
}

}  // namespace
}  // namespace kelvo
