// Loading the dialogue file from disk or from a bank, and whole-file scrambling.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "conversation/dialogue_file.h"
#include "dialogue_text.h"
#include "platform/bank.h"
#include "scratch_dir.h"

namespace kelvo {
namespace {

using test::DialogueLines;
using test::PlainDialogue;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Checks the ways a whole dialogue file gets into memory and the conversion of its text between
// plain and scrambled. LoadDialogueFile fills a database handed to it, while LoadDialogue fills
// the global DialogueDb from a loose file or from FirstBank and SecondBank. Those globals outlive
// a test, so tests touching them use a fixture that resets them. The scrambling tests work on
// strings alone and compare the converted text, or the databases parsed from it.
const std::string kSmallDialogue =
    PlainDialogue({"ACTOR = grampa", ">hello", "*Hello there.", "YES WORDS LIST", "yes"});

TEST(DialogueLoad, MissingFileLeavesTheDatabaseEmpty) {
    // Gives the test an empty folder to look in, so no kelvo.dog can be found by chance.
    test::ScratchDir dir;
    DialogueData db;
    // Fills the database first, so that the checks below show the failed load clearing it.
    ParseDialogueText(kSmallDialogue, db);
    DialogueIssues issues;
    EXPECT_FALSE(LoadDialogueFile("kelvo.dog", db, &issues));
    EXPECT_EQ(db.LastEntry(), 0);
    EXPECT_EQ(db.Entries[0].PatternCount, 0);
    EXPECT_EQ(db.LastReplyLine(), 0);
    EXPECT_THAT(db.YesWords, IsEmpty());
    ASSERT_THAT(issues, SizeIs(1));
    EXPECT_EQ(issues[0].Level, DialogueIssueLevel::Error);
    // A null name is refused like a missing file, and the issue list may be left out.
    EXPECT_FALSE(LoadDialogueFile(nullptr, db));
}

class DialogueStartUp : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the banks are given up while the scratch
    // folder still exists.
    void TearDown() override {
        DialogueDb = DialogueData{};
        FirstBank = Bank{};
        SecondBank = Bank{};
    }
    test::ScratchDir dir;
};

TEST_F(DialogueStartUp, LoadsTheLooseFile) {
    dir.Write("kelvo.dog", kSmallDialogue);
    ASSERT_TRUE(LoadDialogue("kelvo.dog", false));
    EXPECT_EQ(DialogueDb.Entries[0].Actor, 4);
    EXPECT_EQ(DialogueDb.ReplyLines[1].Text, "Hello there.");
}

TEST_F(DialogueStartUp, LoadsFromTheBankAndPrefersTheSecondBank) {
    // The entry is stored in upper case and asked for in lower case: bank names are matched
    // without regard to case.
    ASSERT_EQ(BankWrite("kelvo.bnk", {{"KELVO.DOG", kSmallDialogue}}), BankWriteResult::Ok);
    ASSERT_EQ(BankWrite("kelvo2.bnk", {{"kelvo.dog", PlainDialogue({"ACTOR = dalmo", ">hi", "*Hey!"})}}),
              BankWriteResult::Ok);
    BankOpen(FirstBank, "kelvo.bnk");
    ASSERT_TRUE(LoadDialogue("kelvo.dog", true));
    EXPECT_EQ(DialogueDb.Entries[0].Actor, 4);

    // FirstBank stays open and still holds the file, so actor 5 in place of 4 can come from
    // nowhere but SecondBank.
    BankOpen(SecondBank, "kelvo2.bnk");
    ASSERT_TRUE(LoadDialogue("kelvo.dog", true));
    EXPECT_EQ(DialogueDb.Entries[0].Actor, 5);
    EXPECT_THAT(DialogueDb.YesWords, IsEmpty());  // nothing left from the first load
}

TEST_F(DialogueStartUp, UnopenableFileGivesFalseAndAnEmptyDatabase) {
    // Stale entries, which both failed loads below must not leave behind.
    DialogueDb.Entries.resize(4);
    EXPECT_FALSE(LoadDialogue("kelvo.dog", false));
    EXPECT_FALSE(LoadDialogue("kelvo.dog", true));  // banks without the entry
    EXPECT_EQ(DialogueDb.LastEntry(), 0);
}

TEST(DialogueScrambling, RoundTripGivesThePlainFileBack) {
    const std::string plain = PlainDialogue(
        {"ACTOR = rollo", ">status", "*_DRONESTATUS", "", "// note", "SYNONYM LIST", "\"robot\" \"drone\"", ".end"});
    std::string scrambled, back;
    DialogueIssues issues;
    ASSERT_TRUE(ScrambleDialogueText(plain, scrambled, issues));
    ASSERT_TRUE(UnscrambleDialogueText(scrambled, back, issues));
    EXPECT_THAT(issues, IsEmpty());
    // The comparison covers the blank line and the note too: the conversion works on text lines,
    // not on parsed data. The marker is dropped when scrambling and put back in front when
    // unscrambling.
    EXPECT_EQ(back, plain);
    EXPECT_EQ(scrambled.find("NODECRYPT"), std::string::npos);
    EXPECT_EQ(scrambled.find("status"), std::string::npos);
    // Line ends survive as they are, also a last line without one.
    ASSERT_TRUE(ScrambleDialogueText("NODECRYPT\n>a\r\n>b", scrambled, issues));
    ASSERT_TRUE(UnscrambleDialogueText(scrambled, back, issues));
    // The marker's own LF comes back as CR LF, because that line is written anew; the ends of the
    // other lines are carried over.
    EXPECT_EQ(back, "NODECRYPT\r\n>a\r\n>b");
}

TEST(DialogueScrambling, ScrambledFileLoadsLikeItsPlainSource) {
    const std::string plain = PlainDialogue({"ACTOR = dalmo", ">where do you fly", "*Anywhere!", "-Wanna come?",
                                             "REQUIRES YESNO ANSWER", "IFYES = Great.", "NO WORDS LIST", "no"});
    std::string scrambled;
    DialogueIssues issues;
    ASSERT_TRUE(ScrambleDialogueText(plain, scrambled, issues));
    DialogueData a, b;
    ParseDialogueText(plain, a);
    ParseDialogueText(scrambled, b, &issues);
    EXPECT_THAT(issues, IsEmpty());
    // Must hold before the loop, which uses a's count to index b. Reply lines start at 1.
    ASSERT_EQ(b.LastReplyLine(), a.LastReplyLine());
    for (int i = 1; i <= a.LastReplyLine(); ++i) {
        EXPECT_EQ(b.ReplyLines[i].Text, a.ReplyLines[i].Text);
        EXPECT_EQ(b.ReplyLines[i].Next, a.ReplyLines[i].Next);
    }
    EXPECT_EQ(b.Entries[0].IfYes, a.Entries[0].IfYes);
    EXPECT_EQ(b.Entries[0].RequiresYesNo, 1);
    EXPECT_EQ(b.NoWords, a.NoWords);
}

TEST(DialogueScrambling, UnscramblingAPlainFileChangesNothing) {
    std::string out;
    DialogueIssues issues;
    // The text already begins with the marker, so it is passed through and gets no second one.
    ASSERT_TRUE(UnscrambleDialogueText(kSmallDialogue, out, issues));
    EXPECT_EQ(out, kSmallDialogue);
}

TEST(DialogueScrambling, LineThatWouldBreakIsRefused) {
    // A byte that turns into a line feed would split the line when read back.
    std::string line = "ok ";
    // "ok " fills positions 0 to 2, so this byte meets DialogueKey[3]. Scrambling adds the key
    // modulo 256: for a key value of 20 the byte would be 246, and 246 + 20 = 266 wraps to 10, a
    // line feed.
    line += static_cast<char>(10 - DialogueKey[3] + 256);
    std::string out;
    DialogueIssues issues;
    EXPECT_FALSE(ScrambleDialogueText(DialogueLines({">fine", line, ">fine too"}), out, issues));
    ASSERT_THAT(issues, SizeIs(1));
    // The source has no marker here, so the faulty line is the second. One bad line makes the
    // whole conversion fail.
    EXPECT_EQ(issues[0].Line, 2);
    EXPECT_EQ(issues[0].Level, DialogueIssueLevel::Error);
}

}  // namespace
}  // namespace kelvo
