// Replies: the sequence modes, reply chains, the speech timer, the hold, the
// transcript and the pointer label.
#include <gmock/gmock.h>

#include "conversation/transcript.h"
#include "conversation_world.h"
#include "overlay/render_label.h"

namespace kelvo::test {
namespace {

using Replies = ConversationWorld;

// Each row types the same word again and again in one world, so the entry's place in its sequence
// carries over from one answer to the next. After "Three.", "count" goes back to "Two." and "loop"
// to "One.".
TEST_F(Replies, SequenceModes) {
    struct {
        const char* typed;
        std::vector<std::string> said;
    } const cases[] = {
        {"count", {"One.", "Two.", "Three.", "Two.", "Three.", "Two."}},  // loop, the first only once
        {"loop", {"One.", "Two.", "Three.", "One.", "Two."}},
        {"list", {"One.", "Two.", "Three.", "", ""}},  // then nothing more
    };
    for (const auto& c : cases) {
        std::vector<std::string> said;
        for (size_t i = 0; i < c.said.size(); ++i) said.push_back(Answer(c.typed));
        EXPECT_EQ(said, c.said) << c.typed;
    }
}

// UntilSilent only runs the speech timer down. The next line of the chain appears in the
// ConversationFrame after it, which is why the two calls come in pairs.
TEST_F(Replies, AChainIsSaidLineAfterLine) {
    EXPECT_EQ(Answer("story"), "Once upon a time.");
    ConversationFrame();
    EXPECT_EQ(Shown(1), "Once upon a time.") << "the next line waits for the timer";
    UntilSilent();
    ConversationFrame();
    EXPECT_EQ(Shown(1), "There was a drone.");
    UntilSilent();
    ConversationFrame();
    EXPECT_EQ(Shown(1), "The end.");
    UntilSilent();
    ConversationFrame();
    EXPECT_EQ(Shown(1), "");
}

// The timer is read straight after the answer, before any frame has counted it down.
TEST_F(Replies, TimerByWords) {
    Answer("xyzzy");
    EXPECT_EQ(Shown(1), "Pardon.");
    EXPECT_EQ(SpeechOf(1).SpeakTimer, 60) << "one word, with its full stop";
    Answer("long");
    EXPECT_EQ(SpeechOf(1).SpeakTimer, 300) << "15 words, capped";
}

TEST_F(Replies, TheHoldKeepsTheCharacterUntilItRunsOut) {
    Answer("hello");
    EXPECT_TRUE(ConvHold);
    EXPECT_TRUE(LookAt);
    EXPECT_EQ(HoldTimer, kHoldFrames);
    EXPECT_TRUE(Object[kKelvo].Frozen);
    ConversationLookAt();
    EXPECT_TRUE(Actor[1].Looking) << "the character looks at the viewer";

    // Calls the update directly because ConversationFrame would set LogicTicks to 1.
    LogicTicks = 0;
    ConversationUpdate();
    EXPECT_EQ(HoldTimer, kHoldFrames) << "a pass without a logic tick does not count";
    // One frame short of the full hold, so the checks on either side of the next frame pin the
    // exact moment it ends.
    for (int i = 0; i < kHoldFrames - 1; ++i) ConversationFrame();
    EXPECT_TRUE(ConvHold);
    ConversationFrame();
    EXPECT_FALSE(ConvHold);
    EXPECT_FALSE(LookAt);
    EXPECT_FALSE(Object[kKelvo].Frozen);

    // Both flags are set before the hold begins. When it runs out, Frozen has to stay set, unlike
    // in the first half of the test.
    Object[kKelvo].Frozen = Object[kKelvo].Frozen2 = true;  // an activity holds him
    Answer("hello");
    for (int i = 0; i < kHoldFrames; ++i) ConversationFrame();
    EXPECT_FALSE(ConvHold);
    EXPECT_TRUE(Object[kKelvo].Frozen) << "the end of the hold leaves an activity's freeze";
}

// The sentence is logged as rewritten: "what's 100% of it" becomes "what is 100 of it". The
// speaker changes from VISITOR to ZORBA only because the silence and the frame in between let the
// captured name be stored.
TEST_F(Replies, TheTranscriptLeavesOutTheFirstExchange) {
    RecordScript = true;
    Answer("hello");
    EXPECT_FALSE(scratch.Exists(kTranscriptFile));
    Answer("my name is zorba");
    UntilSilent();
    ConversationFrame();
    Answer("what's 100% of it");
    EXPECT_EQ(ReadWholeFile(kTranscriptFile),
              "\nVISITOR: my name is zorba\nKELVO: Nice to meet you, Zorba\n"
              "\nZORBA: what is 100 of it\nKELVO: Good question\n");

    // The ending is still the old last reply, so nothing was appended after recording was switched
    // off.
    RecordScript = false;
    Answer("hello");
    EXPECT_THAT(ReadWholeFile(kTranscriptFile), ::testing::EndsWith("Good question\n"));
}

// The first hello is the exchange that is left out and the second is written. The line from Pibbs
// would follow it if other speakers were logged.
TEST_F(Replies, OnlyTheFollowedCharactersLinesGoToTheTranscript) {
    RecordScript = true;
    Answer("hello");
    Answer("hello");
    SayText(kPibbs, "woof");
    EXPECT_EQ(ReadWholeFile(kTranscriptFile), "\nVISITOR: hello\nKELVO: Hello there\n");
}

// _NAMES stays as typed, so a variable name is not replaced when it is only the beginning of a
// longer word. Label lookup gives null for unknown names and minds the case.
TEST_F(Replies, ScriptSpeechAndLabelsShowValues) {
    EXPECT_TRUE(SayText(kPibbs, "hi _YOURNAME, i am _NAMES of _TOWN"));
    EXPECT_EQ(Shown(2), "Hi Visitor, i am _NAMES of Cinder Flats.");
    EXPECT_STREQ(LabelVariableValue("_NAME"), "Kelvo");
    EXPECT_EQ(LabelVariableValue("Lamp"), nullptr);
    EXPECT_EQ(LabelVariableValue("_name"), nullptr);
}

TEST_F(Replies, DoingFollowsTheActivity) {
    SetDoingVariable();
    EXPECT_EQ(Variable[VAR_DOING].ReplaceText, "Nothing much");
    // Activities are numbered from 1, so two elements are needed to hold one activity.
    Activity.resize(2);
    ActivityMax = 1;
    Activity[1].DoingText = "Reading a book";
    Object[kKelvo].Activity = 1;
    SetDoingVariable();
    EXPECT_EQ(VariableText(VAR_DOING), "Reading a book");
}

}  // namespace
}  // namespace kelvo::test
