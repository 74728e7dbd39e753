// Understanding typed sentences: rewriting, the match modes, captures,
// subjects, open questions and the fallback, on the fixture dialogue.
#include <gmock/gmock.h>

#include "behaviour/scene_scripts.h"
#include "conversation/sentence_rewriting.h"
#include "conversation_world.h"
#include "dialogue_text.h"

namespace kelvo::test {
namespace {

// Fixture entries (fixtures/talk.dog).
enum TalkEntry {
    // The values are entry numbers in the fixture, counted from 0, and are compared with what
    // Played returns. Moving an entry in the fixture means changing them here.
    kHello = 0,
    kBye = 1,
    kWhatIs = 2,
    kWeather = 3,
    kGrampa = 4,
    kMyName = 5,
    kILike = 6,
    kAboutRollo = 7,
    kRolloNice = 8,
    kTea = 9,
    kPet = 10,
    kTown = 11,
    // The numbers between kTown and this one belong to entries that have no name here; the scene
    // test uses 16 directly.
    kFallback = 18,
};

using Understanding = ConversationWorld;

// Each row checks the reply shown as well as the entry number, since a sentence can fit several
// entries: "what's the weather" also contains the weather pattern, but the earlier entry takes it.
TEST_F(Understanding, SentencesFindTheirEntry) {
    struct {
        const char* typed;
        int entry;
        const char* shown;
    } const cases[] = {
        {"hello", kHello, "Hello there."},
        {"Hello!!", kHello, "Hello there."},                              // signs other than . , ? vanish
        {"Hello.", kFallback, "Pardon."},                                 // ". " becomes a blank: not exactly "hello"
        {"hi", kHello, "Hello there."},                                   // synonym
        {"ok bye", kBye, "Goodbye."},                                     // ends with
        {"bye now", kFallback, "Pardon."},                                //
        {"what's up?", kWhatIs, "Good question."},                        // contraction, then starts with
        {"what's the weather", kWhatIs, "Good question."},                // the first fitting entry wins
        {"how is the weather today", kWeather, "Sunny."},                 // contains
        {"so where is your dear old grampa today", kGrampa, "Fishing."},  // all words in order
        {"so where is your GRANDPA?", kGrampa, "Fishing."},
        {"your grampa is where", kFallback, "Pardon."},
        {"i live in cinder flats", kTown, "I live in Cinder Flats too."},  // a recognised value
        {"i like my red car", kILike, "So you like your red car."},        // rest captured, owner changed
        {"xyzzy", kFallback, "Pardon."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Variables, subjects and open questions would carry over from the row before, so the
        // world is set up anew for each sentence.
        test::StartFresh();
        SetUp();
        EXPECT_EQ(Answer(c.typed), c.shown);
        EXPECT_EQ(Played(), c.entry);
        // The typed line is used up whether or not an entry fitted.
        EXPECT_EQ(InputText[0], '\0');
        EXPECT_FALSE(LineReady);
    }
}

// The single letter "q" counts as quitting too. It raises QuitConfirm and empties the input line.
TEST_F(Understanding, QuitOnlyAsTheWholeWord) {
    Type("quit.");
    EXPECT_FALSE(QuitConfirm) << "'quit.' is normalised to 'quit ' and is a sentence";
    EXPECT_EQ(Shown(1), "Pardon.");
    Type("q");
    EXPECT_TRUE(QuitConfirm);
    EXPECT_EQ(InputLen, 0);
}

// Only one word is kept from "zorba the greek". The new value is held back while the reply is
// spoken and stored by the first ConversationFrame after the silence.
TEST_F(Understanding, ANameIsCapturedShownAndCommittedAfterTheReply) {
    EXPECT_EQ(Answer("my name is zorba the greek"), "Nice to meet you, Zorba.");
    EXPECT_EQ(Variable[VAR_YOURNAME].ReplaceText, "Visitor") << "the variable changes once the reply is said";
    UntilSilent();
    ConversationFrame();
    EXPECT_EQ(Variable[VAR_YOURNAME].ReplaceText, "Zorba");
    EXPECT_TRUE(Variable[VAR_YOURNAME].UserSet);

    // The name was set by the user by now and differs from the captured one, which selects the
    // other reply.
    EXPECT_EQ(Answer("my name is bob"), "I thought you were Zorba.");
    EXPECT_EQ(Played(), kMyName);
    UntilSilent();
    ConversationFrame();
    EXPECT_EQ(Variable[VAR_YOURNAME].ReplaceText, "Bob") << "remarked on, but taken";
    EXPECT_EQ(Answer("my name is bob"), "Nice to meet you, Bob.") << "the same name again is no contradiction";
    // With nothing after the pattern the capture is empty, so the reply ends at its comma.
    EXPECT_EQ(Answer("my name is"), "Nice to meet you,");
    UntilSilent();
    ConversationFrame();
    EXPECT_EQ(Variable[VAR_YOURNAME].ReplaceText, "Bob") << "nothing captured, nothing stored";
}

// "he" and "him" both stand for Rollo for three sentences after he was mentioned. The capital "HE"
// is made lower case by Type before the conversation sees it.
TEST_F(Understanding, SubjectsLastTheirNumberOfSentences) {
    Answer("tell me about rollo");
    ASSERT_EQ(Played(), kAboutRollo);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Answer(i == 1 ? "is HE nice" : "is him nice"), "Rollo is very nice.") << i;
        EXPECT_EQ(Played(), kRolloNice);
    }
    EXPECT_EQ(Answer("is he nice"), "Pardon.") << "the fourth sentence no longer knows who 'he' is";
}

// A yes, a no and a sentence that fits another entry each lead to a different reply, and all three
// close the question.
TEST_F(Understanding, YesNoQuestions) {
    struct {
        const char* answer;
        const char* shown;
    } const cases[] = {
        {"yes please", "Me too."},
        {"nope", "More for me."},
        {"hello", "Okay then, don't answer my question..."},  // understood, but not an answer
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        test::StartFresh();
        SetUp();
        EXPECT_EQ(Answer("do you like tea"), "Do you like tea?");
        EXPECT_EQ(Answer(c.answer), c.shown);
        // Played reads the pending question, where 0 is also the number of kHello, so the value
        // alone does not tell a closed question from that entry.
        EXPECT_EQ(Played(), 0) << "the question is closed";
    }
}

// "purple" fits no entry, so it brings the complaint first. The question itself comes back only
// once the complaint's timer has run out and a frame has passed.
TEST_F(Understanding, AQuestionNotAnsweredIsAskedAgain) {
    Answer("do you like tea");
    EXPECT_EQ(Answer("purple"), "I asked you a simple yes or no question...");
    UntilSilent();
    ConversationFrame();
    EXPECT_EQ(Shown(1), "Do you like tea?") << "the question follows the complaint";
    EXPECT_EQ(Answer("yeah"), "Me too.") << "and is still open";
}

// Unlike a name given in a statement, the answer to an open question is in the variable as soon as
// the reply begins, without waiting for silence.
TEST_F(Understanding, FreeAnswersAreStoredAtOnce) {
    EXPECT_EQ(Answer("ask about my pet"), "What is your pet called?");
    EXPECT_EQ(Answer("fluffy"), "What a lovely name, Fluffy.");
    EXPECT_EQ(Variable[FindVariable("_YOURPETNAME")].ReplaceText, "Fluffy");

    // The question is open again here, but "hello" fits an entry of its own and so is answered as
    // a sentence instead of being stored as the pet's name.
    Answer("ask about my pet");
    UntilSilent();
    ConversationFrame();
    EXPECT_EQ(Answer("hello"), "Hello there.") << "a sentence the character understands is no answer";
    EXPECT_EQ(Variable[FindVariable("_YOURPETNAME")].ReplaceText, "Fluffy") << "asking keeps the stored value";
}

// The object and the actor number have to be changed together to turn the conversation to Pibbs.
// Answer reads actor 1, so it returns an empty text while the reply stands with actor 2.
TEST_F(Understanding, ACharacterWithoutFallbackFallsToEntryZero) {
    FollowObject = kPibbs;
    FollowActor = 2;
    EXPECT_EQ(Answer("hello"), "");
    EXPECT_EQ(Shown(2), "Woof.");
    Type("meow");
    EXPECT_EQ(Shown(2), "Hello there.") << "entry 0, said by the followed character";
}

// Only the sentence typed in debug mode that found no entry is written. It is noted in its
// rewritten form, where the question mark has become a blank.
TEST_F(Understanding, UnmatchedSentencesAreNotedInDebugMode) {
    Type("xyzzy one");
    EXPECT_FALSE(scratch.Exists("missing.txt"));
    DebugMode = true;
    Type("xyzzy two?");
    Type("hello");
    EXPECT_EQ(ReadWholeFile("missing.txt"), "xyzzy two \n");
}

// A nonzero slot means that the scene is running.
TEST_F(Understanding, AnEntryWithASceneStartsIt) {
    Type("dance");
    EXPECT_NE(SceneSlotOf(kGreet), 0);
    EXPECT_EQ(Played(), 16);
}

TEST(SentenceRewriting, NormaliseAndExpand) {
    EXPECT_EQ(NormaliseInput("it's ok!!"), "it's ok");
    EXPECT_EQ(NormaliseInput("hello."), "hello ");
    // Leading blanks go, and a run of signs and blanks shrinks to one blank; digits are kept.
    EXPECT_EQ(NormaliseInput("  well,,  ok? 42"), "well ok 42");
    const std::vector<WordPair> contractions = {{"what's", "what is"}, {"isn't", "is not"}};
    EXPECT_EQ(ExpandContractions("what's up, isn't it what's", contractions), "what is up, is not it what is");
    // The text is cut at 255 characters even when no contraction applies.
    EXPECT_EQ(ExpandContractions(std::string(300, 'a'), contractions).size(), 255u);
}

// The first list swaps the same two forms for ever. "ok" never settles either, because its
// replacement "okay" still contains "ok".
TEST(SentenceRewriting, ContractionsThatNeverSettleStopAtThePassLimit) {
    const std::vector<WordPair> undoing = {{"cannot", "can not"}, {"can not", "cannot"}};
    EXPECT_FALSE(ContractionsSettle("cannot", undoing));
    EXPECT_FALSE(ContractionsSettle("ok", {{"ok", "okay"}}));
    EXPECT_TRUE(ContractionsSettle("cannot", {{"cannot", "can not"}}));
    // Which of the two forms is left depends on how many passes are made, so either is accepted.
    const std::string out = ExpandContractions("i cannot", undoing);  // returns instead of hanging
    EXPECT_TRUE(out == "i cannot" || out == "i can not") << out;
}

TEST(SentenceRewriting, TheLoaderDropsContractionsThatUndoEachOther) {
    DialogueIssues issues;
    const DialogueData db = ParsePlain({"CONTRACTION LIST",
                                        "\"cannot\" \"can not\"",  // 3
                                        "\"won't\" \"will not\"",  // 4
                                        "\"can not\" \"cannot\"",  // 5: undoes line 3
                                        "\"will not\" \"won't\"",  // 6: undoes line 4
                                        "\"ok\" \"okay\""},        // 7: feeds itself
                                       &issues);
    EXPECT_EQ(db.Contractions, (std::vector<WordPair>{{"cannot", "can not"}, {"won't", "will not"}}));
    ASSERT_EQ(issues.size(), 3u);
    EXPECT_EQ(issues[0].Line, 5);
    EXPECT_THAT(issues[0].Text, ::testing::HasSubstr("line 3"));
    EXPECT_EQ(issues[1].Line, 6);
    EXPECT_EQ(issues[2].Line, 7);
}

// The words after the pattern are taken and the owner words swapped, so "my car" becomes "your
// car". A word count of 0 takes all the rest.
TEST(SentenceRewriting, CapturedWords) {
    const std::vector<WordPair> owners = {{"my", "your"}, {"i", "you"}};
    EXPECT_EQ(CaptureRest("i like my car", "i like", owners), "your car");
    EXPECT_EQ(CaptureRest("i like", "i like", owners), "");
    EXPECT_EQ(CaptureSetVar("call me bob the 2nd", "call me", 1, SETVARFORMAT_CAPITALIZEFIRST, owners), "Bob");
    EXPECT_EQ(CaptureSetVar("call me bob the 2nd", "call me", 0, SETVARFORMAT_CAPITALIZEALL, owners), "Bob The 2nd");
    // "bob  smith" splits into "bob", an empty word and "smith". Taking two words gives "bob" and
    // the empty one, joined by a blank.
    EXPECT_EQ(CaptureSetVar("call me bob  smith", "call me", 2, SETVARFORMAT_UPPERCASE, owners), "BOB ")
        << "an empty word between two blanks counts";
    // Takes words from the start of the text, as there is no pattern to skip. Only the first word
    // gets a capital.
    EXPECT_EQ(TakeWords("fluffy the cat", 2, SETVARFORMAT_CAPITALIZEFIRST), "Fluffy the");
}

// MATCH_WORDS lets other words stand between the pattern's words but wants them whole and in
// order, so "grampas" does not count as "grampa". MATCH_EXACT fails on a single trailing blank.
TEST(SentenceRewriting, MatchModes) {
    struct {
        const char* sentence;
        const char* pattern;
        int match;
        bool fits;
    } const cases[] = {
        {"ok bye", "bye", MATCH_ENDSWITH, true},
        {"bye now", "bye", MATCH_ENDSWITH, false},
        {"hello you", "hello", MATCH_STARTSWITH, true},
        {"oh hello", "hello", MATCH_STARTSWITH, false},
        {"oh hello you", "hello", MATCH_CONTAINS, true},
        {"hello", "hello", MATCH_EXACT, true},
        {"hello ", "hello", MATCH_EXACT, false},
        {"so where is your dear old grampa today", "where is your grampa", MATCH_WORDS, true},
        {"your grampa is where", "where is your grampa", MATCH_WORDS, false},
        {"where is grampas", "where is grampa", MATCH_WORDS, false},
        {"i am 20 years", "i am years", MATCH_WORDS, true},  // digits separate words here
    };
    for (const auto& c : cases)
        EXPECT_EQ(PatternFits(c.sentence, c.pattern, c.match), c.fits) << c.sentence << " / " << c.pattern;
}

}  // namespace
}  // namespace kelvo::test
