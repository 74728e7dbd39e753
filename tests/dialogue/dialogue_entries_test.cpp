// Entry lines of the dialogue file: patterns, replies, actors and keywords.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "conversation/dialogue_file.h"
#include "dialogue_text.h"

namespace kelvo {
namespace {

using test::ParsePlain;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The texts of a reply, following its chain from the first line.
std::vector<std::string> ReplyTexts(const DialogueData& db, int first) {
    // Line number 0 ends a chain, so a reply that was never set gives an empty list. The size
    // check stops a chain that runs in a circle: it ends with one text more than there are lines,
    // which fails the comparison instead of hanging the test.
    std::vector<std::string> texts;
    for (int line = first; line != 0 && texts.size() <= db.ReplyLines.size(); line = db.ReplyLines[line].Next)
        texts.push_back(db.ReplyLines[line].Text);
    return texts;
}

TEST(DialogueEntries, TypicalEntryFillsTheFirstEntry) {
    DialogueIssues issues;
    const DialogueData db =
        ParsePlain({"ACTOR = drone", ">what is your name", ">who are you", "*I am _DRONENAME.", "-Pleased to meet you.",
                    "*My name is _DRONENAME.", "SEQUENCE = LOOP", "SUBJECT HIM = rollo"},
                   &issues);
    EXPECT_THAT(issues, IsEmpty());
    // Entries count from 0, so a last entry of 0 means that there is exactly one. Reply lines and
    // subject names count from 1, because 0 stands for "none" in the fields that refer to them.
    ASSERT_EQ(db.LastEntry(), 0);
    const DialogueEntry& e = db.Entries[0];
    EXPECT_EQ(e.Actor, 3);
    ASSERT_EQ(e.PatternCount, 2);
    EXPECT_EQ(e.Pattern[0], "what is your name");
    EXPECT_EQ(e.Pattern[1], "who are you");
    ASSERT_EQ(e.ReplyCount, 2);
    EXPECT_EQ(ReplyTexts(db, e.Reply[0]), (std::vector<std::string>{"I am _DRONENAME.", "Pleased to meet you."}));
    EXPECT_EQ(ReplyTexts(db, e.Reply[1]), (std::vector<std::string>{"My name is _DRONENAME."}));
    // The speaker is stored with the reply line and uses other numbers than the entry's actor: the
    // drone is actor 3 but speaker 35.
    EXPECT_EQ(db.ReplyLines[e.Reply[0]].Speaker, 35);
    EXPECT_EQ(e.Sequence, SEQUENCE_LOOP);
    // The field holds a position in SubjectNames, not the name itself.
    ASSERT_EQ(e.SubjectHim, 1);
    EXPECT_EQ(db.SubjectNames[1], "rollo");
    // Untouched fields keep their defaults.
    EXPECT_EQ(e.Match, MATCH_WORDS);
    EXPECT_EQ(e.SubjectDuration, 3);
    EXPECT_EQ(e.Pause, 1);
    EXPECT_EQ(e.CaptureMode, CAPTURE_NONE);
}

// A reply is stored as the number of its first line, and each "-" line is linked on through Next.
// The ">next" line opens a second entry because the first already has replies.
TEST(DialogueEntries, StarAndTwoDashesAreOneReplyAndTheNextStarAnAlternative) {
    const DialogueData db = ParsePlain({">hello", "*one", "-two", "-three", "*other", ">next", "*fine"});
    ASSERT_EQ(db.LastEntry(), 1);
    const DialogueEntry& e = db.Entries[0];
    ASSERT_EQ(e.ReplyCount, 2);
    EXPECT_EQ(ReplyTexts(db, e.Reply[0]), (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_EQ(ReplyTexts(db, e.Reply[1]), (std::vector<std::string>{"other"}));
    EXPECT_EQ(ReplyTexts(db, db.Entries[1].Reply[0]), (std::vector<std::string>{"fine"}));
}

TEST(DialogueEntries, AnyOtherLineEndsTheReplyChain) {
    // The keyword line between them ends the first reply; the "-" line below
    // it belongs to no reply and is dropped rather than chained to a stranger.
    DialogueIssues issues;
    const DialogueData db = ParsePlain({">hello", "*one", "NO PAUSE", "-lost", "*two"}, &issues);
    const DialogueEntry& e = db.Entries[0];
    EXPECT_EQ(ReplyTexts(db, e.Reply[0]), (std::vector<std::string>{"one"}));
    EXPECT_EQ(ReplyTexts(db, e.Reply[1]), (std::vector<std::string>{"two"}));
    // The dropped line takes no number: only "one" and "two" are stored.
    EXPECT_EQ(db.LastReplyLine(), 2);
    ASSERT_THAT(issues, SizeIs(1));
    EXPECT_EQ(issues[0].Line, 5);
}

// The last line of a reply must have Next at 0 however the entries end: by the heading of another
// section, by ".end" or by the text simply running out. Otherwise a reader following the chain
// would go on past the reply.
TEST(DialogueEntries, ReplyChainClosesAtTheEndOfTheEntryRegion) {
    for (const char* end : {"SYNONYM LIST", ".end"}) {
        const DialogueData db = ParsePlain({">hello", "*one", "-two", end});
        ASSERT_EQ(db.LastReplyLine(), 2) << end;
        EXPECT_EQ(db.ReplyLines[2].Next, 0) << end;
    }
    const DialogueData unended = ParsePlain({">hello", "*one", "-two"});
    EXPECT_EQ(unended.ReplyLines[2].Next, 0);
}

// The entry has only a pattern so far and is still open, so the ACTOR line changes its actor
// instead of starting another entry. The reply comes later and takes the new speaker, 36.
TEST(DialogueEntries, ActorLineBetweenPatternsRelabelsTheEntry) {
    const DialogueData db = ParsePlain({">hello", "ACTOR = grampa", ">hi there", "*Hello, young one."});
    ASSERT_EQ(db.LastEntry(), 0);
    EXPECT_EQ(db.Entries[0].Actor, 4);
    EXPECT_EQ(db.Entries[0].PatternCount, 2);
    EXPECT_EQ(db.ReplyLines[1].Speaker, 36);
}

// An entry is complete once it has a reply or a scene, but it closes only when the next pattern or
// ACTOR line arrives. Keyword lines in between still go to the old entry, which is why a MATCH
// line written above a pattern does not apply to that pattern.
TEST(DialogueEntries, NewEntryStartsAtTheFirstPatternOrActorAfterAReplyOrScene) {
    const DialogueData db = ParsePlain({
        ">a", "*reply a",                   // entry 0, actor 1
        ">b", "SCENE = 7",                  // entry 1, a scene
        "ACTOR = dalmo", ">c", "*reply c",  // entry 2, started by the ACTOR line
        "MATCH = EXACT", ">d", "*reply d",  // the MATCH line still belongs to entry 2
    });
    ASSERT_EQ(db.LastEntry(), 3);
    EXPECT_EQ(db.Entries[0].Actor, 1);
    EXPECT_EQ(db.Entries[1].Scene, 7);
    EXPECT_EQ(db.Entries[1].ReplyCount, 0);
    EXPECT_EQ(db.Entries[2].Actor, 5);
    EXPECT_EQ(db.Entries[2].Pattern[0], "c");
    EXPECT_EQ(db.Entries[2].Match, MATCH_EXACT);
    EXPECT_EQ(db.Entries[3].Pattern[0], "d");
    // The actor carries over from entry to entry until another ACTOR line, while Match goes back
    // to its default for each new entry.
    EXPECT_EQ(db.Entries[3].Actor, 5);
    EXPECT_EQ(db.Entries[3].Match, MATCH_WORDS);
    EXPECT_EQ(db.ReplyLines[db.Entries[3].Reply[0]].Speaker, 43);
}

// Nothing is trimmed or lower-cased when a pattern is stored, so the blank after ">" becomes part
// of it.
TEST(DialogueEntries, PatternKeepsItsTextAfterTheMark) {
    const DialogueData db = ParsePlain({"> leading blank", ">UPPER and lower"});
    EXPECT_EQ(db.Entries[0].Pattern[0], " leading blank");
    EXPECT_EQ(db.Entries[0].Pattern[1], "UPPER and lower");
}

// The text after "ACTOR = " with the two numbers it must give: the actor of the entry and the
// speaker of its reply lines.
struct ActorCase {
    const char* operand;
    int actor;
    int speaker;
};

// GoogleTest finds this function by the type of its argument and prints the operand for a case
// instead of the bytes of the struct.
void PrintTo(const ActorCase& c, std::ostream* os) {
    *os << c.operand;
}

class DialogueActorNames : public ::testing::TestWithParam<ActorCase> {};

TEST_P(DialogueActorNames, ActorNameGivesCodeAndSpeaker) {
    const std::string line = std::string("ACTOR = ") + GetParam().operand;
    DialogueIssues issues;
    const DialogueData db = ParsePlain({line, ">hello", "*hi"}, &issues);
    EXPECT_EQ(db.Entries[0].Actor, GetParam().actor);
    EXPECT_EQ(db.ReplyLines[1].Speaker, GetParam().speaker);
    EXPECT_THAT(issues, IsEmpty());
}

// Names are compared without regard to case, and several may mean one character: "Pibbs" and
// "skiv" both give actor 2. The last case makes the line "ACTOR =   = kelvo", which shows that
// blanks and a further equals sign before the name are skipped.
INSTANTIATE_TEST_SUITE_P(Table, DialogueActorNames,
                         ::testing::Values(ActorCase{"kelvo", 1, 1}, ActorCase{"Pibbs", 2, 6}, ActorCase{"skiv", 2, 6},
                                           ActorCase{"DRONE", 3, 35}, ActorCase{"rollo the drone", 3, 35},
                                           ActorCase{"grampa", 4, 36}, ActorCase{"dalmo", 5, 43},
                                           ActorCase{"plodderhorn", 6, 45}, ActorCase{"  = kelvo", 1, 1}));

// An unknown name, a number and an empty operand are treated alike: the line has no effect beyond
// one warning, and the drone set by the line before goes on as actor 3 with speaker 35.
TEST(DialogueEntries, UnknownActorKeepsTheActorInEffectAndIsReported) {
    for (const char* line : {"ACTOR = nobody", "ACTOR = 7", "ACTOR ="}) {
        DialogueIssues issues;
        const DialogueData db = ParsePlain({"ACTOR = rollo", line, ">hello", "*beep"}, &issues);
        EXPECT_EQ(db.Entries[0].Actor, 3) << line;
        EXPECT_EQ(db.ReplyLines[1].Speaker, 35) << line;
        ASSERT_THAT(issues, SizeIs(1)) << line;
        EXPECT_EQ(issues[0].Line, 3) << line;
        EXPECT_EQ(issues[0].Level, DialogueIssueLevel::Warning);
    }
}

// One keyword line after ">x" and the field it sets.
struct KeywordCase {
    const char* line;
    // A pointer to a member lets one table check many different fields. It works for int fields
    // only, so SetVar, which holds text, has a test of its own.
    int DialogueEntry::*field;
    int expected;
};

void PrintTo(const KeywordCase& c, std::ostream* os) {
    *os << c.line;
}

class DialogueKeywords : public ::testing::TestWithParam<KeywordCase> {};

// The issue list must stay empty too, so odd operands such as the one in "SCENE =" count as
// accepted and not as mistakes.
TEST_P(DialogueKeywords, KeywordSetsItsField) {
    DialogueIssues issues;
    const DialogueData db = ParsePlain({">x", GetParam().line}, &issues);
    EXPECT_EQ(db.Entries[0].*GetParam().field, GetParam().expected);
    EXPECT_THAT(issues, IsEmpty());
}

// A number is the first run of digits in the operand: "#12 extra" gives 12 and "-5" gives 5, as
// the sign is passed over. No digits give 0, and a number too large for an int stops at
// 2147483647. "REQUIRES YESNO ANSWER" appears twice because it sets two fields.
INSTANTIATE_TEST_SUITE_P(
    Table, DialogueKeywords,
    ::testing::Values(KeywordCase{"SCENE = 12", &DialogueEntry::Scene, 12},
                      KeywordCase{"SCENE =#12 extra", &DialogueEntry::Scene, 12},
                      KeywordCase{"SCENE = -5", &DialogueEntry::Scene, 5},
                      KeywordCase{"SCENE =", &DialogueEntry::Scene, 0},
                      KeywordCase{"SCENE = 99999999999", &DialogueEntry::Scene, 2147483647},
                      KeywordCase{"GS = 4", &DialogueEntry::GS, 4},
                      KeywordCase{"SETVARWORDNR = 2", &DialogueEntry::SetVarWordNr, 2},
                      KeywordCase{"SUBJECT DURATION = 0", &DialogueEntry::SubjectDuration, 0},
                      KeywordCase{"SEQUENCE = RND", &DialogueEntry::Sequence, SEQUENCE_RND},
                      KeywordCase{"SEQUENCE = SEQUENTIAL", &DialogueEntry::Sequence, SEQUENCE_SEQUENTIAL},
                      KeywordCase{"sequence = loop", &DialogueEntry::Sequence, SEQUENCE_LOOP},
                      KeywordCase{"SEQUENCE = LOOPNOTFIRST", &DialogueEntry::Sequence, SEQUENCE_LOOPNOTFIRST},
                      KeywordCase{"SETVARFORMAT = CAPITALIZEFIRST", &DialogueEntry::SetVarFormat, 1},
                      KeywordCase{"SETVARFORMAT = CAPITALIZEALL", &DialogueEntry::SetVarFormat, 2},
                      KeywordCase{"SETVARFORMAT = UPPERCASE", &DialogueEntry::SetVarFormat, 3},
                      KeywordCase{"REQUIRES ANSWER", &DialogueEntry::RequiresAnswer, 1},
                      KeywordCase{"REQUIRES YESNO ANSWER", &DialogueEntry::RequiresAnswer, 1},
                      KeywordCase{"REQUIRES YESNO ANSWER", &DialogueEntry::RequiresYesNo, 1},
                      KeywordCase{"REQUIRES ANSWER", &DialogueEntry::RequiresYesNo, 0},
                      KeywordCase{"NO PAUSE", &DialogueEntry::Pause, 0},
                      KeywordCase{"MATCH = STARTSWITH", &DialogueEntry::Match, MATCH_STARTSWITH},
                      KeywordCase{"MATCH = ENDSWITH", &DialogueEntry::Match, MATCH_ENDSWITH},
                      KeywordCase{"Match = Contains", &DialogueEntry::Match, MATCH_CONTAINS},
                      KeywordCase{"MATCH = EXACT", &DialogueEntry::Match, MATCH_EXACT}));

// These keywords are compared with the complete line, so trailing text, a blank at the end, a
// missing blank before the equals sign or an indent makes the line unknown. It then changes
// nothing and is reported once.
TEST(DialogueEntries, WholeLineKeywordsMustBeTheWholeLine) {
    for (const char* line : {"NO PAUSE please", "MATCH = EXACTLY", "SEQUENCE = LOOP ", "SCENE= 3", "  SCENE = 3"}) {
        DialogueIssues issues;
        const DialogueData db = ParsePlain({">x", line}, &issues);
        // A newly made entry supplies the expected values, so the test still holds when a default
        // is changed.
        const DialogueEntry defaults;
        EXPECT_EQ(db.Entries[0].Pause, defaults.Pause) << line;
        EXPECT_EQ(db.Entries[0].Match, defaults.Match) << line;
        EXPECT_EQ(db.Entries[0].Sequence, defaults.Sequence) << line;
        EXPECT_EQ(db.Entries[0].Scene, 0) << line;
        ASSERT_THAT(issues, SizeIs(1)) << line;
        EXPECT_EQ(issues[0].Line, 3) << line;
    }
}

TEST(DialogueEntries, AnswerKeywordsAddReplyLinesOfTheCurrentSpeaker) {
    const DialogueData db =
        ParsePlain({"ACTOR = grampa", ">story", "*Shall I tell you one?", "IFYES = ...Good!",
                    "IFNO = Another time then.", "IFSETVAR = Noted.", "IFCONTRADICTORY = 'Tis odd."});
    const DialogueEntry& e = db.Entries[0];
    // One line for the question and one for each of the four answers. The answers share the
    // numbering of the ordinary reply lines, but are reached only through their own fields.
    ASSERT_EQ(db.LastReplyLine(), 5);
    EXPECT_EQ(db.ReplyLines[e.IfYes].Text, "Good!");  // the operand starts at the first letter
    EXPECT_EQ(db.ReplyLines[e.IfNo].Text, "Another time then.");
    EXPECT_EQ(db.ReplyLines[e.IfSetVar].Text, "Noted.");
    EXPECT_EQ(db.ReplyLines[e.IfContradictory].Text, "'Tis odd.");
    // Each answer is a chain of its own. If Next were not 0, the answer to "yes" would run on into
    // the one for "no".
    for (int line : {e.IfYes, e.IfNo, e.IfSetVar, e.IfContradictory}) {
        EXPECT_EQ(db.ReplyLines[line].Speaker, 36);
        EXPECT_EQ(db.ReplyLines[line].Next, 0);
    }
    // The question itself stays a reply of one line.
    EXPECT_EQ(ReplyTexts(db, e.Reply[0]), (std::vector<std::string>{"Shall I tell you one?"}));
}

struct CaptureCase {
    std::vector<std::string> lines;
    int captureMode;
    // The pattern as stored, after a "#" at its end has been taken off.
    const char* firstPattern;
};

void PrintTo(const CaptureCase& c, std::ostream* os) {
    for (const std::string& line : c.lines) *os << line << " | ";
}

class DialogueCapture : public ::testing::TestWithParam<CaptureCase> {};

TEST_P(DialogueCapture, HashAndSetVarGiveTheCaptureMode) {
    DialogueData db;
    // The text is put together by hand here, with the NODECRYPT line first and each line ended by
    // CR and LF.
    std::string text = "NODECRYPT\r\n";
    for (const std::string& line : GetParam().lines) text += line + "\r\n";
    ParseDialogueText(text, db);
    EXPECT_EQ(db.Entries[0].CaptureMode, GetParam().captureMode);
    EXPECT_EQ(db.Entries[0].Pattern[0], GetParam().firstPattern);
}

// A "#" at the very end of a pattern asks for the rest of the sentence; elsewhere it is ordinary
// text. The order of lines matters: SETVAR after such a pattern raises CAPTURE_REST to
// CAPTURE_BOTH, but a "#" pattern after SETVAR sets the mode back to CAPTURE_REST. A blank before
// the "#" stays in the pattern.
INSTANTIATE_TEST_SUITE_P(
    Table, DialogueCapture,
    ::testing::Values(CaptureCase{{">my name is#"}, CAPTURE_REST, "my name is"},
                      CaptureCase{{">my name is #", "SETVAR = _YOURNAME"}, CAPTURE_BOTH, "my name is "},
                      CaptureCase{{"SETVAR = _YOURNAME", ">my name is#"}, CAPTURE_REST, "my name is"},
                      CaptureCase{{">call me _YOURNAME", "SETVAR = _YOURNAME"}, CAPTURE_SETVAR, "call me _YOURNAME"},
                      CaptureCase{{">no # here"}, CAPTURE_NONE, "no # here"}));

TEST(DialogueEntries, SetVarKeepsTheVariableName) {
    const DialogueData db = ParsePlain({">my name is#", "SETVAR = _YOURNAME", "SETVARWORDNR = 1"});
    EXPECT_EQ(db.Entries[0].SetVar, "_YOURNAME");
    EXPECT_EQ(db.Entries[0].SetVarWordNr, 1);
}

TEST(DialogueEntries, SubjectNamesAreSharedIgnoringCase) {
    const DialogueData db = ParsePlain({">a", "SUBJECT HIM = rollo", "SUBJECT HE = Rollo", "SUBJECT HER = grampa", "*x",
                                        ">b", "SUBJECT SHE = noma", "SUBJECT THEY = ROLLO", "SUBJECT THEM = pibbs",
                                        "SUBJECT THAT = the island", "SUBJECT IT = pibbs"});
    // Names are listed in order of first use and keep their first spelling, so "Rollo" and "ROLLO"
    // both lead to "rollo" at 1. Position 0 holds an empty text, since 0 means that no subject is
    // set.
    EXPECT_EQ(db.SubjectNames, (std::vector<std::string>{"", "rollo", "grampa", "noma", "pibbs", "the island"}));
    EXPECT_EQ(db.Entries[0].SubjectHim, 1);
    EXPECT_EQ(db.Entries[0].SubjectHer, 2);
    EXPECT_EQ(db.Entries[1].SubjectHer, 3);
    EXPECT_EQ(db.Entries[1].SubjectThey, 4);  // "them" came last
    // THAT and IT set the same field, as THEY and THEM do, and the later line wins: 5 for "the
    // island" is replaced by 4 for "pibbs". The replaced name stays in the list.
    EXPECT_EQ(db.Entries[1].SubjectThat, 4);
    EXPECT_EQ(db.Entries[1].SubjectHim, 0);
}

TEST(DialogueEntries, UnknownLinesAreIgnoredButReportedUnlessComments) {
    DialogueIssues issues;
    const DialogueData db =
        ParsePlain({"// a comment", "", "   ", ">hello", "SEQENCE = LOOP", "*hi", "> # not a comment"}, &issues);
    ASSERT_THAT(issues, SizeIs(1));
    EXPECT_EQ(issues[0].Line, 6);
    EXPECT_EQ(db.Entries[0].Sequence, SEQUENCE_RND);
    // The line "> # not a comment" is a pattern because of its first character, and it opens a
    // second entry after the reply "hi".
    EXPECT_EQ(db.LastEntry(), 1);
}

}  // namespace
}  // namespace kelvo
