// The pointer label: the picked object's name (or the text of the variable it
// is named after) in text slot 0, kept inside the screen.
#include <gtest/gtest.h>

#include <cstring>

#include "frame_fixture.h"
#include "overlay/render_label.h"

namespace kelvo::test {
namespace {

class LabelTest : public FrameTest {
protected:
    void Pick(const std::string& name) {
        const int objnr = AddObject(0.0f, -100.0f, 300.0f, name);
        PickedObject = objnr;
        PickedCopy = Object[objnr];
    }
};

TEST(PointerLabelX, StaysBetweenTheLeftEdgeAndFivePixelsBeforeTheRightEdge) {
    struct Case {
        int mouseX, width, expected;
    };
    const Case cases[] = {
        {100, 50, 100},                  // room enough
        {585, 50, 585},                  // ends exactly 5 pixels before 640
        {600, 50, 585},                  // pushed left
        {639, 200, 435}, {0, 50, 1},     // never left of 1
        {-20, 50, 1},    {300, 700, 1},  // wider than the screen: the left edge wins
    };
    for (const Case& c : cases) EXPECT_EQ(PointerLabelX(c.mouseX, c.width), c.expected) << c.mouseX << " / " << c.width;
}

TEST_F(LabelTest, ThePickedNameGoesIntoSlotZeroAbovePointer) {
    Pick("Kettle");
    MouseX = 200;
    MouseY = 300;
    UpdatePointerLabel(7);
    EXPECT_STREQ(TextSlots[0].Text, "Kettle");
    EXPECT_EQ(TextSlots[0].Colour, 7);
    EXPECT_EQ(TextSlots[0].X, 200.0f);
    EXPECT_EQ(TextSlots[0].Y, 250.0f);
}

// The right-edge push uses the width the engine measures for the text.
TEST_F(LabelTest, ALabelAtTheRightEdgeEndsFivePixelsBeforeIt) {
    Pick("A rather long object name");
    const int width = QX_TextLenFont("A rather long object name", 0);
    if (width == 0) GTEST_SKIP() << "no text face on this machine";
    MouseX = 639;
    UpdatePointerLabel(7);
    EXPECT_EQ(TextSlots[0].X, static_cast<float>(640 - (width + 5)));
}

TEST_F(LabelTest, AnObjectNamedLikeAVariableShowsTheVariablesText) {
    LabelVariableText = [](const char* name) -> const char* {
        if (std::strcmp(name, "_NAME") == 0) return "Kelvo";
        if (std::strcmp(name, "_YOURNAME") == 0) return "Visitor";
        return nullptr;
    };
    struct Case {
        const char* name;
        const char* label;
    };
    for (const Case c :
         {Case{"_NAME", "Kelvo"}, Case{"_YOURNAME", "Visitor"}, Case{"_name", "_name"}, Case{"Chair", "Chair"}}) {
        Pick(c.name);
        UpdatePointerLabel(7);
        EXPECT_STREQ(TextSlots[0].Text, c.label) << c.name;
    }
}

TEST_F(LabelTest, TheLabelIsEmptyWithNothingPickedOrWhileTyping) {
    Pick("Kettle");
    InputLen = 1;
    UpdatePointerLabel(7);
    EXPECT_STREQ(TextSlots[0].Text, "");
    InputLen = 0;
    PickedObject = 0;
    UpdatePointerLabel(7);
    EXPECT_STREQ(TextSlots[0].Text, "");
}

TEST_F(LabelTest, ACutSceneLeavesTheLabelAsItWas) {
    Pick("Kettle");
    UpdatePointerLabel(7);
    CutsceneMode = true;
    PickedObject = 0;
    MouseY = 400;
    UpdatePointerLabel(3);
    EXPECT_STREQ(TextSlots[0].Text, "Kettle");
    EXPECT_EQ(TextSlots[0].Colour, 7);
    EXPECT_EQ(TextSlots[0].Y, 190.0f);
}

// The slot holds 255 characters; a longer name is cut, not overrun.
TEST_F(LabelTest, ANameLongerThanTheSlotIsCut) {
    Pick(std::string(300, 'x'));
    UpdatePointerLabel(7);
    EXPECT_EQ(std::strlen(TextSlots[0].Text), 255u);
}

}  // namespace
}  // namespace kelvo::test
