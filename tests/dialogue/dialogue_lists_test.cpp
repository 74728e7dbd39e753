// The word-list sections of the dialogue file and the capacities of every list.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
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

// Checks how ParseDialogueText fills the word lists and what it does when a list is full. A header
// line switches to its section, and the lines after it are read by that section's rules: quoted
// pairs, bare words, or a class word with its replacement. Bad or surplus lines are dropped with
// an issue, and the rest of the file is still read. The capacity test is written once and run over
// a table of CapacityCase rows, each of which knows how to write its items and how to count them
// in the database.
TEST(DialogueLists, PairSectionsTakeQuotedLinesInAnyOrder) {
    DialogueIssues issues;
    const DialogueData db =
        ParsePlain({">hello", "*hi", "SYNONYM LIST", "\"grandpa\" \"grampa\"", "\"hi\"=\"hello\"", "contraction list",
                    "\"what's\" \"what is\"", "\"i'm\" \"i am\"", "OWNER CHANGE LIST", "\"my\" \"your\"",
                    "\"your\" \"my\"", "// a note", "SYNONYM LIST", "\"hey\" \"hello\" \"ignored third\""},
                   &issues);
    EXPECT_THAT(issues, IsEmpty());
    // "hey" comes from the second synonym section: a repeated header adds to the list and does not
    // start it afresh. A space or an equals sign may stand between the two texts, and a third text
    // is ignored without an issue.
    EXPECT_EQ(db.Synonyms, (std::vector<WordPair>{{"grandpa", "grampa"}, {"hi", "hello"}, {"hey", "hello"}}));
    EXPECT_EQ(db.Contractions, (std::vector<WordPair>{{"what's", "what is"}, {"i'm", "i am"}}));
    EXPECT_EQ(db.OwnerChanges, (std::vector<WordPair>{{"my", "your"}, {"your", "my"}}));
}

TEST(DialogueLists, YesAndNoWordsSkipTheirHeaderAndBlankLines) {
    const DialogueData db =
        ParsePlain({"YES WORDS LIST", "yes", "", "of course", "NO WORDS LIST", "", "no", "nah", "never"});
    // A word here is the whole line without quotes, so "of course" stays one item.
    EXPECT_EQ(db.YesWords, (std::vector<std::string>{"yes", "of course"}));
    EXPECT_EQ(db.NoWords, (std::vector<std::string>{"no", "nah", "never"}));
}

TEST(DialogueLists, SubjectReplaceReadsTheClassWord) {
    DialogueIssues issues;
    const DialogueData db = ParsePlain({"SUBJECT REPLACE LIST", "\"SR_HIM\" \"him\"", "\"sr_her\" \"she\"",
                                        "\"SR_THEY\" \"them\"", "\"SR_THAT\" \"it\"", "\"SR_WHO\" \"who\""},
                                       &issues);
    ASSERT_THAT(db.SubjectReplace, SizeIs(5));
    // The lower-case "sr_her" is accepted. The unknown SR_WHO still gives an item, with class
    // SR_NONE, so a bad class word costs the class but not the line.
    const int classes[] = {SR_HIM, SR_HER, SR_THEY, SR_THAT, SR_NONE};
    const char* words[] = {"him", "she", "them", "it", "who"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(db.SubjectReplace[i].Class, classes[i]) << i;
        EXPECT_EQ(db.SubjectReplace[i].Word, words[i]) << i;
    }
    ASSERT_THAT(issues, SizeIs(1));
    EXPECT_EQ(issues[0].Line, 7);
}

TEST(DialogueLists, MalformedPairsAreDroppedAndReported) {
    // Line numbers count the marker line as line 1.
    DialogueIssues issues;
    const DialogueData db = ParsePlain({"CONTRACTION LIST",
                                        "\"only one\"",                      // 3: a single quoted text
                                        "\"open \"to",                       // 4: second text unclosed
                                        "\"\" \"empty from\"",               // 5: would be found everywhere
                                        "\"ok\" \"okay\"",                   // 6: expands forever
                                        "\"can't\" \"can not\"",             // 7: fine
                                        "'single' 'quotes'",                 // 8: no double quote at the start
                                        "SYNONYM LIST", "\"please\" \"\""},  // an empty replacement is allowed
                                       &issues);
    EXPECT_EQ(db.Contractions, (std::vector<WordPair>{{"can't", "can not"}}));
    EXPECT_EQ(db.Synonyms, (std::vector<WordPair>{{"please", ""}}));
    std::vector<int> lines;
    for (const DialogueIssue& issue : issues) lines.push_back(issue.Line);
    EXPECT_EQ(lines, (std::vector<int>{3, 4, 5, 6, 8}));
}

// Once a list section has begun, entry syntax has no meaning any more: ">c", "*d" and the ACTOR
// line become yes words. The repeated header is still taken as a header and not stored as a word.
TEST(DialogueLists, NoWayBackToTheEntries) {
    const DialogueData db = ParsePlain({">a", "*b", "YES WORDS LIST", "YES WORDS LIST", ">c", "*d", "ACTOR = grampa"});
    EXPECT_EQ(db.LastEntry(), 0);
    // Actor 1 is what an entry has without an ACTOR line; had the last line been obeyed, it would
    // be 4.
    EXPECT_EQ(db.Entries[0].Actor, 1);
    EXPECT_EQ(db.YesWords, (std::vector<std::string>{">c", "*d", "ACTOR = grampa"}));
}

// Filling a list one past its capacity: the excess is dropped with one
// warning each, and nothing else changes.
struct CapacityCase {
    // Also becomes the end of the test's name, so it must be unique in the table and hold just
    // letters, digits or underscores.
    const char* name;
    std::function<std::string(int)> line;  // the i-th item, 0-based
    const char* header;                    // section header, or "" for entry lines
    int capacity;
    // Number of items of this kind that the parsed database holds.
    std::function<int(const DialogueData&)> count;
};

// GoogleTest finds this through the argument's namespace and prints the row's name in failure
// messages; without it the struct would be shown as raw bytes.
void PrintTo(const CapacityCase& c, std::ostream* os) {
    *os << c.name;
}

class DialogueCapacity : public ::testing::TestWithParam<CapacityCase> {};

TEST_P(DialogueCapacity, ExcessItemsAreDroppedAndReported) {
    const CapacityCase& c = GetParam();
    // Section cases put an entry in front so that a stray list line turning
    // into an entry line would show.
    std::string text = "NODECRYPT\r\n";
    // The entry cases get no ">first", as it would take one of the pattern slots being counted.
    if (*c.header) text += ">first\r\n" + std::string(c.header) + "\r\n";
    // Two items too many, so a warning given once per list would be told apart from one per
    // dropped item. For a capacity of 10 the items run from 0 to 11, and 10 and 11 are dropped.
    for (int i = 0; i < c.capacity + 2; ++i) text += c.line(i) + "\r\n";
    DialogueData db;
    DialogueIssues issues;
    ParseDialogueText(text, db, &issues);
    EXPECT_EQ(c.count(db), c.capacity);
    EXPECT_THAT(issues, SizeIs(2));
    for (const DialogueIssue& issue : issues) EXPECT_EQ(issue.Level, DialogueIssueLevel::Warning);
    // Surplus items must not spill into a new entry.
    EXPECT_EQ(db.LastEntry(), 0);
    if (*c.header) {
        EXPECT_EQ(db.Entries[0].Pattern[0], "first");
    }
}

// The number keeps the items distinct. The subject case needs this, since a name already known is
// found again and takes no new slot.
std::string Numbered(const char* prefix, int i) {
    return prefix + std::to_string(i);
}

// One row per limited list. The pairs replace "w0", "w1" and so on by "x", which does not contain
// the word it replaces; a contraction that did would be refused as malformed and spoil the count.
// A new list needs a row here, and its name shows up as in
// Table/DialogueCapacity.ExcessItemsAreDroppedAndReported/Patterns.
INSTANTIATE_TEST_SUITE_P(
    Table, DialogueCapacity,
    ::testing::Values(
        CapacityCase{"Patterns", [](int i) { return Numbered(">p", i); }, "", C_ENTRYPATTERNMAX,
                     [](const DialogueData& db) { return db.Entries[0].PatternCount; }},
        CapacityCase{"Replies", [](int i) { return Numbered("*r", i); }, "", C_ENTRYREPLYMAX,
                     [](const DialogueData& db) { return db.Entries[0].ReplyCount; }},
        CapacityCase{"SubjectNames", [](int i) { return Numbered("SUBJECT HIM = s", i); }, "", C_SUBJECTNAMEMAX,
                     [](const DialogueData& db) { return db.SubjectNameCount(); }},
        CapacityCase{"Synonyms", [](int i) { return "\"" + Numbered("w", i) + "\" \"x\""; }, "SYNONYM LIST",
                     C_WORDPAIRMAX, [](const DialogueData& db) { return static_cast<int>(db.Synonyms.size()); }},
        CapacityCase{"Contractions", [](int i) { return "\"" + Numbered("w", i) + "\" \"x\""; }, "CONTRACTION LIST",
                     C_WORDPAIRMAX, [](const DialogueData& db) { return static_cast<int>(db.Contractions.size()); }},
        CapacityCase{"OwnerChanges", [](int i) { return "\"" + Numbered("w", i) + "\" \"x\""; }, "OWNER CHANGE LIST",
                     C_WORDPAIRMAX, [](const DialogueData& db) { return static_cast<int>(db.OwnerChanges.size()); }},
        CapacityCase{"YesWords", [](int i) { return Numbered("y", i); }, "YES WORDS LIST", C_YESNOWORDMAX,
                     [](const DialogueData& db) { return static_cast<int>(db.YesWords.size()); }},
        CapacityCase{"NoWords", [](int i) { return Numbered("n", i); }, "NO WORDS LIST", C_YESNOWORDMAX,
                     [](const DialogueData& db) { return static_cast<int>(db.NoWords.size()); }},
        CapacityCase{"SubjectReplace", [](int i) { return "\"SR_HIM\" \"" + Numbered("w", i) + "\""; },
                     "SUBJECT REPLACE LIST", C_SUBJECTREPLACEMAX,
                     [](const DialogueData& db) { return static_cast<int>(db.SubjectReplace.size()); }}),
    [](const ::testing::TestParamInfo<CapacityCase>& info) { return std::string(info.param.name); });

TEST(DialogueLists, PatternsPastCapacityKeepTheFirstOnes) {
    std::string text = "NODECRYPT\r\n";
    for (int i = 0; i < C_ENTRYPATTERNMAX; ++i) text += ">p" + std::to_string(i) + "\r\n";
    // The reply after the dropped pattern must still join entry 0, as the reply count below shows.
    text += ">extra#\r\n*reply\r\n";
    DialogueData db;
    ParseDialogueText(text, db);
    // Items count from p0, so p9 in the last slot means a capacity of ten with the first ten
    // patterns kept.
    EXPECT_EQ(db.Entries[0].Pattern[C_ENTRYPATTERNMAX - 1], "p9");
    EXPECT_EQ(db.Entries[0].CaptureMode, CAPTURE_NONE);  // the dropped pattern changes nothing
    EXPECT_EQ(db.Entries[0].ReplyCount, 1);
}

TEST(DialogueLists, SubjectPastCapacityLeavesTheFieldAlone) {
    std::string text = "NODECRYPT\r\n>a\r\n";
    // Every line adds a new name and points the same field at it, so SubjectHer ends up at the
    // last name.
    for (int i = 0; i < C_SUBJECTNAMEMAX; ++i) text += "SUBJECT HER = s" + std::to_string(i) + "\r\n";
    text += "SUBJECT HIM = one too many\r\nSUBJECT THAT = s3\r\n";
    DialogueData db;
    ParseDialogueText(text, db);
    // 0 stands for no subject, and stored names count from 1. That is why the last name gives
    // C_SUBJECTNAMEMAX and s3, the fourth one, gives 4.
    EXPECT_EQ(db.Entries[0].SubjectHim, 0);
    EXPECT_EQ(db.Entries[0].SubjectHer, C_SUBJECTNAMEMAX);
    EXPECT_EQ(db.Entries[0].SubjectThat, 4);  // known names still resolve
}

}  // namespace
}  // namespace kelvo
