#include <gtest/gtest.h>

#include <vector>

#include "core/input_state.h"
#include "core/run_state.h"
#include "fresh_state.h"
#include "session/icon_bar.h"

namespace kelvo {
namespace {

class IconBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::StartFresh();
        IconBar = IconBarState{};
        SelectableActors.count = 2;
        SelectableActors.actor[1] = 4;
        SelectableActors.actor[2] = 2;
        IconRects[1] = {400, 0, 452, 48};
        IconRects[2] = {452, 0, 504, 48};
        MouseX = 10;
    }
    std::vector<float> Run(int mouseY, int steps) {
        MouseY = mouseY;
        std::vector<float> positions;
        for (int i = 0; i < steps; ++i) {
            IconBarStep();
            positions.push_back(IconBar.position);
        }
        return positions;
    }
};

TEST_F(IconBarTest, OpensOnlyFromTheTopRows) {
    Run(21, 3);
    EXPECT_FALSE(IconBar.shown);
    EXPECT_EQ(IconBar.position, kIconBarClosed);
    Run(20, 1);
    EXPECT_TRUE(IconBar.shown);
}

TEST_F(IconBarTest, SlidesOpenDeceleratingAndStopsAtZero) {
    // The speed drops by 0.5 before each step (9.5, 9, 8.5, 8, 7.5 ...) and
    // its whole part is added, never past 0.
    const std::vector<float> positions = Run(0, 6);
    const std::vector<float> expected = {-31, -22, -14, -6, 0, 0};
    EXPECT_EQ(positions, expected);
    // Staying in the band keeps it open.
    EXPECT_EQ(Run(64, 20).back(), 0.0f);
    EXPECT_TRUE(IconBar.shown);
}

TEST_F(IconBarTest, ClosesOnceThePointerLeavesTheBandAndStaysClosing) {
    Run(0, 10);
    ASSERT_EQ(IconBar.position, 0.0f);
    Run(65, 1);
    EXPECT_FALSE(IconBar.opening);
    // Back in the band it keeps closing until hidden.
    const std::vector<float> positions = Run(30, 10);
    EXPECT_EQ(positions.back(), kIconBarClosed);
    EXPECT_FALSE(IconBar.shown);
}

TEST_F(IconBarTest, HighlightsTheIconUnderThePointerWhileShown) {
    Run(0, 10);
    MouseX = 460;
    MouseY = 48;  // on the edge: inside
    IconBarStep();
    EXPECT_EQ(IconBar.highlighted, 2);
    MouseX = 452;  // shared edge: the first icon wins
    IconBarStep();
    EXPECT_EQ(IconBar.highlighted, 4);
    MouseX = 10;
    IconBarStep();
    EXPECT_EQ(IconBar.highlighted, 0);
}

TEST_F(IconBarTest, AHiddenBarHighlightsNothing) {
    IconBar.highlighted = 4;
    MouseX = 420;
    MouseY = 30;  // over an icon's place but below the opening rows
    IconBarStep();
    EXPECT_EQ(IconBar.highlighted, 0);
}

}  // namespace
}  // namespace kelvo
