// Reading lines: descrambling and its marker, line ends, over-long lines, ".end".
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversation/dialogue_file.h"
#include "dialogue_text.h"

namespace kelvo {
namespace {

using test::DialogueLines;
using test::ParsePlain;
using test::PlainDialogue;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

// Checks how ParseDialogueText turns raw text into lines and what those lines leave in the
// database and the issue list. The input comes in two forms: Scrambled scrambles the text of each
// line but leaves its CR LF readable, while PlainDialogue puts a NODECRYPT line in front. That
// extra line counts in the reported numbers, so the same line sits one higher in a plain file. The
// two key tests come first because the other scrambled cases rest on scrambling being reversible
// and keeping line ends out of the text.
std::string Scrambled(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) text += ScrambleDialogueLine(line) + "\r\n";
    return text;
}

TEST(DialogueKey, ScramblingChangesEveryByteAndDescramblingUndoesIt) {
    std::string all;
    // The counter is an int because a char could not reach 256 to end the loop. The zero byte is
    // included, so the scrambling has to go by length and not stop at a terminator.
    for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
    const std::string scrambled = ScrambleDialogueLine(all);
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_NE(scrambled[i], all[i]) << i;
    EXPECT_EQ(DescrambleDialogueLine(scrambled), all);
    // The key restarts with every line and runs over nine positions.
    EXPECT_EQ(ScrambleDialogueLine("aaaaaaaaaa").substr(9), ScrambleDialogueLine("a"));
}

TEST(DialogueKey, PrintableTextNeverScramblesIntoALineEnd) {
    // Tab plus the codes 32 to 126, the characters an author would type.
    std::string text = "\t";
    for (int c = 32; c < 127; ++c) text += static_cast<char>(c);
    for (std::size_t shift = 0; shift < DialogueKey.size(); ++shift) {
        // The leading spaces push the text along the key: with shift 3 the tab falls under the
        // key's fourth element. Running through all shifts brings every character under every key
        // element, which one pass over the text would not do.
        const std::string scrambled = ScrambleDialogueLine(std::string(shift, ' ') + text);
        EXPECT_EQ(scrambled.find_first_of("\r\n"), std::string::npos) << shift;
    }
}

TEST(DialogueLines, ScrambledFileReadsLikeThePlainOne) {
    // The "-" line continues the "*" line above it, and the synonym section closes the entries.
    const std::initializer_list<std::string_view> lines = {"ACTOR = pibbs", ">hello",           "*Gruff!", "-Mowk!",
                                                           "SYNONYM LIST",  "\"hi\" \"hello\"", ".end",    ">never"};
    DialogueData plain, scrambled;
    DialogueIssues issues;
    ParseDialogueText(PlainDialogue(lines), plain);
    ParseDialogueText(Scrambled(lines), scrambled, &issues);
    EXPECT_THAT(issues, IsEmpty());
    ASSERT_EQ(scrambled.LastEntry(), 0);
    EXPECT_EQ(scrambled.Entries[0].Actor, 2);
    EXPECT_EQ(scrambled.Entries[0].Pattern[0], "hello");
    // Reply lines count from 1, so two of them end at index 2. The continuation is a reply line of
    // its own, reached through Next of the line before it.
    ASSERT_EQ(scrambled.LastReplyLine(), 2);
    EXPECT_EQ(scrambled.ReplyLines[1].Text, "Gruff!");
    EXPECT_EQ(scrambled.ReplyLines[1].Next, 2);
    EXPECT_EQ(scrambled.ReplyLines[2].Text, "Mowk!");
    ASSERT_THAT(scrambled.Synonyms, SizeIs(1));
    EXPECT_EQ(scrambled.Synonyms[0].To, plain.Synonyms[0].To);
    EXPECT_EQ(plain.Entries[0].PatternCount, 1);  // ".end" stopped both before ">never"
}

TEST(DialogueLines, MarkerSwitchesDescramblingOffForTheRest) {
    // The marker stands unscrambled after a scrambled line, so the reader has to recognise it in
    // the raw text. Both patterns land in entry 0 because no reply comes between them.
    const std::string text = Scrambled({">scrambled"}) + "nodecrypt\r\n" + DialogueLines({">plain", "*reply"});
    DialogueData db;
    DialogueIssues issues;
    ParseDialogueText(text, db, &issues);
    EXPECT_THAT(issues, IsEmpty());
    ASSERT_EQ(db.Entries[0].PatternCount, 2);
    EXPECT_EQ(db.Entries[0].Pattern[0], "scrambled");
    EXPECT_EQ(db.Entries[0].Pattern[1], "plain");
}

TEST(DialogueLines, PlainFileWithoutMarkerIsReportedOnce) {
    DialogueData db;
    DialogueIssues issues;
    ParseDialogueText(DialogueLines({">hello", "*hi", ">bye", "*bye"}), db, &issues);
    // Further issues of a lower level are allowed here; just the number of errors is fixed, so a
    // long plain file does not repeat the same error for each line.
    ASSERT_THAT(issues, Not(IsEmpty()));
    EXPECT_EQ(issues[0].Level, DialogueIssueLevel::Error);
    EXPECT_EQ(issues[0].Line, 1);
    int errors = 0;
    for (const DialogueIssue& issue : issues) errors += issue.Level == DialogueIssueLevel::Error;
    EXPECT_EQ(errors, 1);
}

TEST(DialogueLines, EndStopsReadingInAnyLetterCase) {
    for (const char* end : {".end", ".END", ".End"}) {
        DialogueIssues issues;
        const DialogueData db = ParsePlain({">a", "*b", end, ">c", "*d", "not even read"}, &issues);
        EXPECT_EQ(db.LastEntry(), 0) << end;
        EXPECT_EQ(db.LastReplyLine(), 1) << end;
        EXPECT_THAT(issues, IsEmpty()) << end;
    }
}

TEST(DialogueLines, LineEndsMayBeLineFeedsAlone) {
    DialogueData db;
    // The last line ends in CR LF and the others in LF, so one text may mix both. The exact
    // comparisons below would fail if a CR stayed in the text or a letter were cut off in its
    // place.
    ParseDialogueText("NODECRYPT\n>hello\n*hi there\n-and more\r\n", db);
    EXPECT_EQ(db.Entries[0].Pattern[0], "hello");
    EXPECT_EQ(db.ReplyLines[1].Text, "hi there");
    EXPECT_EQ(db.ReplyLines[2].Text, "and more");
}

TEST(DialogueLines, LastLineWithoutLineEndIsNotRead) {
    DialogueData db;
    DialogueIssues issues;
    ParseDialogueText(PlainDialogue({">hello", "*hi"}) + "*unended", db, &issues);
    EXPECT_EQ(db.Entries[0].ReplyCount, 1);
    ASSERT_THAT(issues, SizeIs(1));
    EXPECT_EQ(issues[0].Line, 4);
}

TEST(DialogueLines, OverlongLineIsCutAndItsRestDropped) {
    // The rest of the line must not come back as a line of its own (here it
    // would look like a pattern).
    const std::string reply = "*" + std::string(C_DIALOGUELINEMAX - 1, 'a') + ">rest";
    for (bool scrambled : {false, true}) {
        const std::string text =
            scrambled ? Scrambled({">hello", reply, ">next"}) : PlainDialogue({">hello", reply, ">next"});
        DialogueData db;
        DialogueIssues issues;
        ParseDialogueText(text, db, &issues);
        ASSERT_EQ(db.LastReplyLine(), 1) << scrambled;
        // The star and the a's fill the limit exactly, so the cut falls right before ">rest". The
        // star counts towards the limit but is not part of the stored text.
        EXPECT_EQ(db.ReplyLines[1].Text, std::string(C_DIALOGUELINEMAX - 1, 'a')) << scrambled;
        EXPECT_EQ(db.Entries[0].PatternCount, 1) << scrambled;
        // Entry 1 comes from ">next": reading picks up again at the line after the overlong one.
        EXPECT_EQ(db.LastEntry(), 1) << scrambled;
        ASSERT_THAT(issues, SizeIs(1)) << scrambled;
        EXPECT_EQ(issues[0].Line, scrambled ? 2 : 3);
    }
}

TEST(DialogueLines, LineOfExactlyTheLimitIsKept) {
    // With its ">" this line has exactly C_DIALOGUELINEMAX characters. The line end is not
    // counted, otherwise the text would be cut and reported.
    const std::string pattern = ">" + std::string(C_DIALOGUELINEMAX - 1, 'b');
    DialogueIssues issues;
    DialogueData db;
    ParseDialogueText(PlainDialogue({pattern}), db, &issues);
    EXPECT_THAT(issues, IsEmpty());
    EXPECT_EQ(db.Entries[0].Pattern[0].size(), static_cast<std::size_t>(C_DIALOGUELINEMAX - 1));
}

TEST(DialogueLines, EmptyTextGivesAnEmptyDatabase) {
    DialogueData db;
    // Leftovers of an earlier load, to show that parsing clears the database even when there is
    // nothing to read.
    db.Entries.resize(3);
    db.YesWords.push_back("stale");
    DialogueIssues issues;
    ParseDialogueText("", db, &issues);
    EXPECT_EQ(db.LastEntry(), 0);
    EXPECT_EQ(db.LastReplyLine(), 0);
    EXPECT_THAT(db.YesWords, IsEmpty());
    EXPECT_THAT(issues, IsEmpty());
}

}  // namespace
}  // namespace kelvo
