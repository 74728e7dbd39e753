// The character icon bar through the program's own path: the pointer handling
// slides it (IconBarStep) and the frame draws its icons where it stands.
#include <gtest/gtest.h>

#include <vector>

#include "frame_fixture.h"
#include "overlay/hud_icons.h"
#include "session/icon_bar.h"

namespace kelvo::test {
namespace {

constexpr float kIconY = 22.0f;

class IconBarDrawing : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        StartRecording();
    }
    // The y of the bar's icons in the frame just drawn; empty when the bar is
    // not drawn. Both icons of the bar stand at the same height.
    std::vector<float> BarIconYs() {
        std::vector<float> ys;
        for (const EngineCall& call : CallsNamed("AddSprite")) {
            const float x = call.args[2];
            if (x == static_cast<float>(IconBarX(1, 2)) || x == static_cast<float>(IconBarX(2, 2)))
                ys.push_back(call.args[3]);
        }
        return ys;
    }
    // One logic step of the bar, then the heads-up icons of a frame.
    std::vector<float> Step() {
        IconBarStep();
        RecordedCalls.clear();
        DrawHudIcons();
        return BarIconYs();
    }
};

TEST_F(IconBarDrawing, TheIconsSlideDownWithTheBarAndBackUp) {
    SelectableActors.count = 2;
    SelectableActors.actor[1] = 1;
    SelectableActors.actor[2] = 2;
    MouseX = 100;  // over no icon
    MouseY = 5;    // the top edge
    // Opening: the speed starts at 10 and drops by 0.5 a step; the bar stops at 0.
    const float opening[] = {-31, -22, -14, -6, 0, 0};
    for (float offset : opening) {
        const std::vector<float> ys = Step();
        ASSERT_EQ(ys.size(), 2u) << "both icons drawn at offset " << offset;
        EXPECT_EQ(ys[0], kIconY + offset);
        EXPECT_EQ(ys[1], kIconY + offset);
    }
    // Closing once the pointer leaves: the speed grows by 0.5 a step until the
    // bar is above -40 and no longer drawn.
    MouseY = 200;
    float last = kIconY;
    int drawnSteps = 0;
    for (int i = 0; i < 20; ++i) {
        const std::vector<float> ys = Step();
        if (ys.empty()) break;
        ASSERT_EQ(ys.size(), 2u);
        EXPECT_LT(ys[0], last);
        last = ys[0];
        ++drawnSteps;
    }
    EXPECT_GT(drawnSteps, 0) << "the bar is seen closing";
    EXPECT_TRUE(BarIconYs().empty()) << "a closed bar is not drawn";
    EXPECT_FALSE(IconBar.shown);
}

}  // namespace
}  // namespace kelvo::test
