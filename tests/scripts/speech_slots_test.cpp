// Speech on screen: text preparation, the speech timer, wrapping, placement
// of the bubble and the slot table.
#include <cstring>

#include "behaviour/actor_movement.h"
#include "platform/engine_binding.h"

#include "script_world.h"

namespace kelvo::test {
namespace {

// The times fit 30 frames a word, held between 60 and 300. One word would give 30 and is raised to
// 60, three give 90, and fifteen would give 450 and are cut to 300. The two blanks after "well"
// count as two more words, hence 90.
TEST(SpeechText, FullStopCapitalAndTimerByWords) {
    struct {
        const char* text;
        const char* shown;
        int frames;
    } const cases[] = {
        {"hello", "Hello.", 60},                                                   // one word: the minimum
        {"is it you?", "Is it you?", 90},                                          // '?' (63) keeps no full stop
        {"a b c d e f g h i j k l m n o", "A b c d e f g h i j k l m n o.", 300},  // 15 words, capped
        {"well  ", "Well  ", 90},  // a blank counts, and ends no sentence
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PrepareSpeechText(c.text), c.shown);
        // The timer is taken from the prepared text, the one the player sees, not from the raw
        // line.
        EXPECT_EQ(SpeechFrames(c.shown), c.frames) << c.text;
    }
}

TEST(SpeechText, WrapsPastTwentyColumnsIntoAtMostEightLines) {
    std::string lines[C_SPEECHLINEMAX];
    // A line closes before the word being built, not in the middle of it. "The quick brown fox"
    // would be 19 characters, yet "fox" already opens the second line.
    ASSERT_EQ(WrapSpeech("The quick brown fox jumps over the lazy dog.", lines), 3);
    EXPECT_EQ(lines[0], "The quick brown");
    EXPECT_EQ(lines[1], "fox jumps over");
    EXPECT_EQ(lines[2], "the lazy dog.") << "the word being built when the line closed goes on";

    const std::string longText(400, 'x');
    // The 400 letters go whole into the second line, so a line's length has no upper bound and
    // callers must not size a buffer by the column limit.
    EXPECT_EQ(WrapSpeech("word " + longText, lines), 2) << "a word without blanks is never split";
    std::string many;
    // Eighty words, 400 characters, would need about twenty lines. The count stops at
    // C_SPEECHLINEMAX, which is also the size of the array, so nothing is written past its end.
    for (int i = 0; i < 40; ++i) many += "word word ";
    EXPECT_EQ(WrapSpeech(many, lines), C_SPEECHLINEMAX);
}

// The block is centred on the head: 320 - 100 / 2 = 270. Two more lines raise it by 40, so each
// takes 20. At the top right, 400 - 50 = 350 moves left by the width to 250. The side margin is 4,
// so the right limit is 640 - 4 - 100 = 536.
TEST(SpeechPlacement, BubblesStayOnTheScreen) {
    struct {
        float headX, headY;
        int width, lines;
        float x, y;
    } const cases[] = {
        {320, 240, 100, 1, 270, 200},  // centred above the head
        {320, 240, 100, 3, 270, 160},  // more lines rise higher
        {400, 10, 100, 1, 250, 0},     // top edge on the right half: moved down and left by its width
        {100, 10, 100, 1, 50, 0},      // top edge on the left half: only moved down
        {10, 240, 100, 1, 4, 200},     // left edge
        {630, 240, 100, 1, 536, 200},  // right edge
    };
    for (const auto& c : cases) {
        float x = 0, y = 0;
        PlaceSpeechBlock(c.headX, c.headY, c.width, c.lines, x, y);
        EXPECT_FLOAT_EQ(x, c.x) << c.headX << "," << c.headY;
        EXPECT_FLOAT_EQ(y, c.y) << c.headX << "," << c.headY;
    }
}

TEST(TextSlotTable, AFullTableOverwritesSlotTwoAndZeroPositionsBecomeOne) {
    ClearTextSlots();
    // Fills the speech slots in order. With none free, the next text takes the first speech slot
    // and whatever was there is lost, though its time had not run out.
    for (int s = C_FIRSTSPEECHSLOT; s <= C_TEXTSLOTMAX; ++s) EXPECT_EQ(AddTextSlot(1, 5, 5, 10, "x", 1, 30), s);
    EXPECT_EQ(AddTextSlot(2, 0, 0, 10, "last", 1, 30), C_FIRSTSPEECHSLOT);
    EXPECT_STREQ(TextSlots[C_FIRSTSPEECHSLOT].Text, "last");
    EXPECT_FLOAT_EQ(TextSlots[C_FIRSTSPEECHSLOT].X, 1.0f);
    EXPECT_FLOAT_EQ(TextSlots[C_FIRSTSPEECHSLOT].Y, 1.0f);
    // The first speech slot now belongs to actor 2, so clearing actor 1 empties slot 3 and leaves
    // that one running.
    ClearActorText(1);
    EXPECT_EQ(TextSlots[3].Time, 0);
    EXPECT_EQ(TextSlots[C_FIRSTSPEECHSLOT].Time, 30) << "another actor's slot stays";
    ClearTextSlots();
}

using Speech = ScriptWorld;

TEST_F(Speech, ACharacterShowsOneLineAtATimeAndFallsSilentWhenItsTimerEnds) {
    ASSERT_TRUE(SayText(kKelvo, "first line here"));
    // Three words at 30 frames each. The refused calls that follow must leave this timer as it is,
    // or the count of 89 and one more below would not come out.
    EXPECT_EQ(SpeechOf(1).SpeakTimer, 90);
    EXPECT_FALSE(SayText(kKelvo, "second")) << "dropped while the first is shown";
    EXPECT_FALSE(SayText(kFridge, "fridges do not talk"));
    EXPECT_FALSE(SayText(kPibbs, ""));
    for (int i = 0; i < 89; ++i) CountDownSpeakTimers();
    EXPECT_GT(TextSlots[C_FIRSTSPEECHSLOT].Time, 0);
    CountDownSpeakTimers();
    EXPECT_EQ(SpeechOf(1).SpeakTimer, 0);
    EXPECT_EQ(TextSlots[C_FIRSTSPEECHSLOT].Time, 0) << "the slots are freed with the timer";
}

TEST_F(Speech, EveryWrappedLineGetsASlotOneLineHeightApart) {
    // A fixed 8 pixels a character makes the widths predictable: the longest line has 15
    // characters, so the block is 120 wide. The 14 characters of "fox jumps over" take 112, and
    // half of the difference is the indent of 4.
    MeasureSpeechText = [](const std::string& text) { return 8 * static_cast<int>(text.size()); };
    ASSERT_TRUE(SayText(kKelvo, "The quick brown fox jumps over the lazy dog"));
    // The measuring hook is a global, so it is taken out again as soon as the text has been laid
    // out.
    MeasureSpeechText = nullptr;
    EXPECT_STREQ(TextSlots[2].Text, "The quick brown");
    EXPECT_STREQ(TextSlots[3].Text, "fox jumps over");
    EXPECT_STREQ(TextSlots[4].Text, "the lazy dog.");
    EXPECT_FLOAT_EQ(TextSlots[3].Y - TextSlots[2].Y, kSpeechLineHeight);
    EXPECT_FLOAT_EQ(TextSlots[3].X, TextSlots[2].X + 4.0f) << "lines are centred in the block";
    EXPECT_EQ(TextSlots[2].ActorNr, 1);
    EXPECT_EQ(SpeechOf(1).Lines, 3);
    EXPECT_EQ(SpeechOf(1).Width, 8 * 15);
}

// A walking speaker's bubble moves with its head, line by line in slot order,
// but only on frames that run the logic; another speaker's bubble stays put.
TEST_F(Speech, TheBubbleFollowsTheSpeakersHeadOnLogicFrames) {
    // The whole table is copied, because the test replaces an entry in the global one; the last
    // line puts it back.
    const EngineTable saved = Engine;
    ScreenW = 640;
    ScreenH = 480;
    Engine.QX_ScreenPoint = [](float x, float y, float, float* sx, float* sy) {
        *sx = 320.0f + x;
        *sy = 240.0f + y;
        return 1;
    };
    MeasureSpeechText = [](const std::string& text) { return 8 * static_cast<int>(text.size()); };
    Actor[1].X = 0.0f;
    ASSERT_TRUE(SayText(kKelvo, "The quick brown fox jumps over the lazy dog"));
    // Kelvo's three lines fill slots 2 to 4, so this one lands in slot 5. It shows whether moving
    // one speaker's bubble disturbs another's.
    ASSERT_TRUE(SayText(kPibbs, "woof"));
    MeasureSpeechText = nullptr;
    // Copies, not references: UpdateActors writes new positions into the same slots.
    const TextSlot before[3] = {TextSlots[2], TextSlots[3], TextSlots[4]};
    const TextSlot pibbsBefore = TextSlots[5];
    ASSERT_EQ(pibbsBefore.ActorNr, 2);

    // The actor has already moved, but with no logic tick the bubble must stay. The next
    // UpdateActors, with one tick, then makes up the full 50 at once.
    LogicTicks = 0;
    Actor[1].X = 50.0f;
    UpdateActors();
    EXPECT_FLOAT_EQ(TextSlots[2].X, before[0].X) << "no logic tick: the bubble waits";

    LogicTicks = 1;
    UpdateActors();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(TextSlots[2 + i].X, before[i].X + 50.0f) << "line " << i;
        EXPECT_FLOAT_EQ(TextSlots[2 + i].Y, before[i].Y) << "line " << i;
    }
    EXPECT_FLOAT_EQ(TextSlots[5].X, pibbsBefore.X);

    // The head is now at 320 + 400 = 720. The block, 120 wide, stops at 640 - 4 - 120 = 516. The
    // second line keeps its indent of 4, so the block is held back as a whole and not line by
    // line.
    Actor[1].X = 400.0f;  // head off the right edge: the block is kept inside
    UpdateActors();
    EXPECT_FLOAT_EQ(TextSlots[2].X, 640.0f - 4.0f - 8.0f * 15);
    EXPECT_FLOAT_EQ(TextSlots[3].X, TextSlots[2].X + 4.0f);
    Engine = saved;
}

}  // namespace
}  // namespace kelvo::test
