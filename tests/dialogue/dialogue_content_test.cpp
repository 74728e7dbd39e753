// The island's dialogue file (content/text/kelvo.dog) as the program loads it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "conversation/dialogue_file.h"

namespace kelvo {
namespace {

using ::testing::IsEmpty;

// Values of variables that the sentence rewriting turns back into variable
// names before matching ("pibbs" becomes "_PETNAME"): a pattern that spells
// them out can never fit.
const std::set<std::string> kRecognisedWords = {"kelvo", "morv",        "visitor", "working", "observer", "pibbs",
                                                "skiv",  "plodderhorn", "noma",    "veltis",  "skelling", "rollo",
                                                "dalmo", "blue",        "fido",    "18",      "20"};
const std::vector<std::string> kRecognisedPhrases = {"star wars", "cinder flats", "talking to you"};

std::vector<std::string> WordsOf(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '\'') {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

class ShippedDialogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::filesystem::path path = std::filesystem::path(KELVO_SOURCE_DIR) / "content" / "text" / "kelvo.dog";
        loaded = LoadDialogueFile(path.string().c_str(), db, &issues);
    }
    static inline DialogueData db;
    static inline DialogueIssues issues;
    static inline bool loaded = false;
};

TEST_F(ShippedDialogue, LoadsWithoutIssues) {
    ASSERT_TRUE(loaded);
    for (const DialogueIssue& issue : issues) ADD_FAILURE() << "line " << issue.Line << ": " << issue.Text;
}

TEST_F(ShippedDialogue, EveryCharacterHasEntriesAndAFallback) {
    for (int actor = 1; actor <= 6; ++actor) {
        int entries = 0;
        bool fallback = false;
        for (const DialogueEntry& entry : db.Entries) {
            if (entry.Actor != actor) continue;
            ++entries;
            for (int i = 0; i < entry.PatternCount; ++i) fallback = fallback || entry.Pattern[i] == "+++";
        }
        EXPECT_GE(entries, 10) << "actor " << actor;
        EXPECT_TRUE(fallback) << "actor " << actor;
    }
}

// The numbers of the scenes the island's world sources define.
std::set<int> WorldScenes() {
    const std::filesystem::path path =
        std::filesystem::path(KELVO_SOURCE_DIR) / "content" / "world" / "life" / "scenes.kws";
    std::ifstream in(path);
    std::set<int> scenes;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("SceneScript ", 0) == 0) scenes.insert(std::stoi(line.substr(12)));
    return scenes;
}

TEST_F(ShippedDialogue, EveryEntryHasPatternsAndSomethingToSay) {
    const std::set<int> scenes = WorldScenes();
    ASSERT_FALSE(scenes.empty());
    for (int e = 0; e <= db.LastEntry(); ++e) {
        const DialogueEntry& entry = db.Entries[e];
        EXPECT_GT(entry.PatternCount, 0) << "entry " << e;
        // An entry says something, or starts one of the island's scenes (the
        // crystal hunt, a book handed over), which must be one the world defines.
        if (entry.Scene != 0)
            EXPECT_TRUE(scenes.count(entry.Scene)) << "entry " << e << " starts scene " << entry.Scene;
        else
            EXPECT_GT(entry.ReplyCount, 0) << "entry " << e;
        // The island's game states are numbered elsewhere; the dialogue does
        // not depend on them.
        EXPECT_EQ(entry.GS, 0) << "entry " << e;
        for (int r = 0; r < entry.ReplyCount; ++r) EXPECT_FALSE(db.ReplyLines[entry.Reply[r]].Text.empty());
    }
}

TEST_F(ShippedDialogue, PatternsAreWrittenInTheRewrittenForm) {
    std::set<std::string> replaced;
    for (const WordPair& pair : db.Synonyms) replaced.insert(Lower(pair.From));
    for (const DialogueEntry& entry : db.Entries) {
        for (int i = 0; i < entry.PatternCount; ++i) {
            const std::string& pattern = entry.Pattern[i];
            SCOPED_TRACE(pattern);
            // Typed text is lower-cased; only variable names stay upper case.
            for (const std::string& word : WordsOf(pattern)) {
                if (word[0] != '_') {
                    EXPECT_EQ(word, Lower(word));
                }
                EXPECT_EQ(replaced.count(word), 0u) << "a synonym replaces " << word;
                EXPECT_EQ(kRecognisedWords.count(word), 0u) << word << " is read as a variable";
            }
            for (const std::string& phrase : kRecognisedPhrases) EXPECT_EQ(pattern.find(phrase), std::string::npos);
            for (const WordPair& pair : db.Contractions) EXPECT_EQ(pattern.find(pair.From), std::string::npos);
            // Word patterns step over one blank between words; an extra one
            // asks for an empty word that typed text never has.
            EXPECT_EQ(pattern.find("  "), std::string::npos);
            EXPECT_NE(pattern.front(), ' ');
            EXPECT_NE(pattern.back(), ' ');
        }
    }
}

TEST_F(ShippedDialogue, NameCaptureAndYesNoQuestionsAreComplete) {
    int captures = 0;
    int questions = 0;
    for (const DialogueEntry& entry : db.Entries) {
        if (entry.CaptureMode == CAPTURE_REST || entry.CaptureMode == CAPTURE_BOTH) {
            // The captured text is what follows the first pattern in the
            // sentence: it must be the only pattern, and one that fits only
            // where it occurs as written.
            EXPECT_EQ(entry.PatternCount, 1) << entry.Pattern[0];
            EXPECT_NE(entry.Match, MATCH_WORDS) << entry.Pattern[0];
        }
        if (entry.CaptureMode == CAPTURE_BOTH) {
            ++captures;
            EXPECT_EQ(entry.SetVar, "_YOURNAME");
        }
        if (entry.RequiresYesNo) {
            ++questions;
            EXPECT_NE(entry.IfYes, 0);
            EXPECT_NE(entry.IfNo, 0);
        }
    }
    EXPECT_GE(captures, 1);
    EXPECT_GE(questions, 1);
}

TEST_F(ShippedDialogue, WordListsAreFilled) {
    EXPECT_THAT(db.YesWords, ::testing::Contains("yes"));
    EXPECT_THAT(db.NoWords, ::testing::Contains("no"));
    EXPECT_THAT(db.Contractions, ::testing::Not(IsEmpty()));
    EXPECT_THAT(db.Synonyms, ::testing::Not(IsEmpty()));
    EXPECT_THAT(db.OwnerChanges, ::testing::Not(IsEmpty()));
    for (const SubjectReplaceItem& item : db.SubjectReplace) EXPECT_NE(item.Class, SR_NONE) << item.Word;
    // Subject names are matched after the rewriting, so they are lower case.
    for (int i = 1; i <= db.SubjectNameCount(); ++i) EXPECT_EQ(db.SubjectNames[i], Lower(db.SubjectNames[i]));
}

TEST_F(ShippedDialogue, ScrambledCopyLoadsTheSame) {
    const std::filesystem::path path = std::filesystem::path(KELVO_SOURCE_DIR) / "content" / "text" / "kelvo.dog";
    std::ifstream in(path, std::ios::binary);
    const std::string plain(std::istreambuf_iterator<char>(in), {});
    std::string scrambled;
    DialogueIssues scrambleIssues;
    ASSERT_TRUE(ScrambleDialogueText(plain, scrambled, scrambleIssues));
    DialogueData copy;
    DialogueIssues loadIssues;
    ParseDialogueText(scrambled, copy, &loadIssues);
    EXPECT_THAT(loadIssues, IsEmpty());
    ASSERT_EQ(copy.LastEntry(), db.LastEntry());
    ASSERT_EQ(copy.LastReplyLine(), db.LastReplyLine());
    for (int i = 1; i <= db.LastReplyLine(); ++i) EXPECT_EQ(copy.ReplyLines[i].Text, db.ReplyLines[i].Text);
}

}  // namespace
}  // namespace kelvo
