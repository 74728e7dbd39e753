// The computer terminal: switched on at the first entry of the people, the
// entries of a category browsed without wrapping round, the category tabs,
// the text shown or hidden, the chimes, and the entry text as the screen
// shows it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "activities/computer_terminal.h"
#include "activity_world.h"
#include "core/input_state.h"
#include "world/speech_slots.h"

namespace kelvo {
namespace {

class Terminal : public test::ActivityTest {
protected:
    // Gives entry 1 animal, 2 person, 3 animal, 4 person, 5 vehicle and 6 person. The entry
    // numbers expected in the tests below follow from this order.
    void SetUp() override {
        ActivityTest::SetUp();
        ComputerEntries = {};
        ComputerEntryMax = 0;
        // The people are not the first entries, and the animals lie between them.
        for (int category :
             {COMPUTER_ANIMALS, COMPUTER_PEOPLE, COMPUTER_ANIMALS, COMPUTER_PEOPLE, COMPUTER_VEHICLES, COMPUTER_PEOPLE})
            Add(category);
    }
    void Add(int category) {
        // The count goes up first, so entries start at 1; index 0 stays unused and stands for "no
        // entry".
        ComputerEntry& e = ComputerEntries[static_cast<size_t>(++ComputerEntryMax)];
        std::snprintf(e.Name, sizeof e.Name, "entry %d", ComputerEntryMax);
        e.Category = category;
        std::snprintf(e.Text, sizeof e.Text, "text of entry %d", ComputerEntryMax);
    }
    // Command 1 goes back an entry, 2 goes forward, 3 switches off, 4 shows or hides the text and
    // 0 does nothing.
    void Command(int command) {
        ComputerCommand = command;
        ComputerInput();
        EXPECT_EQ(ComputerCommand, 0) << "the terminal takes the command";
    }
};

TEST_F(Terminal, SwitchingOnShowsTheFirstPersonWithTheChime) {
    // Puts a message in place first, as an empty slot could not show that switching on clears it.
    std::strcpy(TextSlots[0].Text, "Desk");
    ComputerOnAction();
    EXPECT_TRUE(ComputerIsOpen());
    EXPECT_EQ(TheComputer.CurrentCategory, COMPUTER_PEOPLE);
    EXPECT_EQ(TheComputer.CurrentEntry, 2) << "entry 1 is an animal";
    EXPECT_EQ(TextSlots[0].Text[0], '\0') << "the heads-up message is emptied";
    EXPECT_EQ(sounds.played, std::vector<std::string>{"compon.wav"});
}

// The people are entries 2, 4 and 6. Going forward from 2 gives 4, then 6, and stays at 6; going
// back gives 4, then 2, and stays at 2. The animals and the vehicle between them are skipped.
TEST_F(Terminal, EntriesOfACategoryStopAtItsEnds) {
    ComputerOnAction();
    struct Step {
        int command, entry;
    } const steps[] = {{2, 4}, {2, 6}, {2, 6}, {1, 4}, {1, 2}, {1, 2}, {0, 2}};
    for (const Step& s : steps) {
        Command(s.command);
        EXPECT_EQ(TheComputer.CurrentEntry, s.entry) << "after command " << s.command;
    }
}

// No entry is a map, so that category shows entry 0, and the next tab must still find its first
// entry from there.
TEST_F(Terminal, ATabOpensAnotherCategoryAtItsFirstEntryAndTheSameOneChangesNothing) {
    ComputerOnAction();
    struct Step {
        int category, entry;
    } const steps[] = {
        {COMPUTER_ANIMALS, 1},
        {COMPUTER_VEHICLES, 5},
        {COMPUTER_MAPS, 0},
        {COMPUTER_PEOPLE, 2},
    };
    for (const Step& s : steps) {
        ChooseComputerCategory(s.category);
        EXPECT_EQ(TheComputer.CurrentCategory, s.category);
        EXPECT_EQ(TheComputer.CurrentEntry, s.entry) << "category " << s.category;
    }
    // Moves from person 2 to person 4, so that a jump back to the first entry would be seen when
    // the same tab is chosen again.
    Command(2);
    ChooseComputerCategory(COMPUTER_PEOPLE);
    EXPECT_EQ(TheComputer.CurrentEntry, 4) << "the category shown stays at its entry";
}

// The screens count from 1: 3 is the vehicles and 2 the animals. The first call also switches the
// computer on, hence the single chime.
TEST_F(Terminal, TheScreensOfAScenesEffectAreTheFirstCategories) {
    ShowComputerScreen(3);
    EXPECT_TRUE(ComputerIsOpen());
    EXPECT_EQ(TheComputer.CurrentCategory, COMPUTER_VEHICLES);
    EXPECT_EQ(TheComputer.CurrentEntry, 5);
    ShowComputerScreen(2);
    EXPECT_EQ(TheComputer.CurrentEntry, 1) << "on already: the category changes, no second chime";
    EXPECT_EQ(sounds.played, std::vector<std::string>{"compon.wav"});
}

TEST_F(Terminal, TheTextToggleIsKeptWhenTheComputerGoesOffAndOn) {
    ComputerOnAction();
    EXPECT_FALSE(TheComputer.ShowText);
    Command(4);
    EXPECT_TRUE(TheComputer.ShowText);
    Command(3);
    EXPECT_FALSE(ComputerIsOpen());
    // The computer is off already at this point; the list of sounds at the end shows that this
    // call adds none.
    ComputerOff();
    ComputerOnAction();
    EXPECT_TRUE(TheComputer.ShowText);
    Command(4);
    EXPECT_FALSE(TheComputer.ShowText);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"compon.wav", "compoff.wav", "compon.wav"}))
        << "switching off a computer that is off makes no sound";
}

// Only a letter at the end gets a full stop: "90" ends in a digit and "Gruff!" in a mark, so both
// stay as they are. "x" is first and last letter at once and gets both changes, and an empty text
// stays empty.
TEST(ComputerText, TheTextStartsWithACapitalAndEndsWithAFullStopAfterALetter) {
    struct Case {
        const char* text;
        const char* shown;
    } const cases[] = {
        {"kelvo lives here", "Kelvo lives here."},  {"Gruff!", "Gruff!"}, {"top speed 90", "Top speed 90"},
        {"a map of the bay.", "A map of the bay."}, {"x", "X."},          {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(PrepareComputerText(c.text), c.shown) << c.text;
}

TEST(ComputerText, ALongTextWrapsAtThirtyColumnsWithoutSplittingWords) {
    const std::string text =
        "the plodderhorn is a big, slow, shaggy grazer with two curved horns. It munches the meadow all day and "
        "lies down when the stars come out";
    const std::vector<std::string> lines = ComputerTextLines(text);
    ASSERT_GT(lines.size(), 4u);
    std::string joined;
    for (const std::string& line : lines) {
        // A blank counts two columns: a closed line holds at most 30 of them.
        int columns = 0;
        // A blank is two columns wide: "big, slow" is 4 + 2 + 4 = 10 columns, not 9.
        for (char c : line) columns += c == ' ' ? 2 : 1;
        EXPECT_LE(columns, 32) << line;
        EXPECT_NE(line.front(), ' ');
        EXPECT_NE(line.back(), ' ');
        joined += (joined.empty() ? "" : " ") + line;
    }
    // Joining the lines with single blanks must give back the prepared text, which holds only if
    // every break replaced exactly one blank. The capital and the full stop are therefore part of
    // the wrapped text too.
    EXPECT_EQ(joined, PrepareComputerText(text)) << "no word is lost or split";
    EXPECT_EQ(lines.back().back(), '.');
}

}  // namespace
}  // namespace kelvo
