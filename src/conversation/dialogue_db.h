// The dialogue database: what the characters know how to answer, loaded once
// from "kelvo.dog" (dialogue_file.h) and read by the matcher and the replies.
// Numbered lists keep an unused slot 0 so that 0 can mean "none" everywhere.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace kelvo {

// Capacities of the lists. The shipped file stays far below them; the loader
// drops (and reports) anything beyond.
inline constexpr int C_SUBJECTNAMEMAX = 99;
inline constexpr int C_YESNOWORDMAX = 20;
inline constexpr int C_SUBJECTREPLACEMAX = 16;
inline constexpr int C_WORDPAIRMAX = 250;
inline constexpr int C_ENTRYPATTERNMAX = 10;
inline constexpr int C_ENTRYREPLYMAX = 20;

// Pronoun classes of the subject replacement list (Class field, 0 = unknown).
enum SubjectClass { SR_NONE = 0, SR_HIM = 1, SR_HER = 2, SR_THEY = 3, SR_THAT = 4 };
inline constexpr int C_SUBJECTCLASSMAX = 4;

// How an entry's patterns are tested against the rewritten sentence.
enum MatchMode { MATCH_STARTSWITH = 0, MATCH_ENDSWITH = 1, MATCH_CONTAINS = 2, MATCH_EXACT = 3, MATCH_WORDS = 4 };

// How one of an entry's alternative replies is chosen.
enum SequenceMode { SEQUENCE_RND = 0, SEQUENCE_SEQUENTIAL = 1, SEQUENCE_LOOP = 2, SEQUENCE_LOOPNOTFIRST = 3 };

// What part of the sentence an entry stores: a pattern ending in "#" keeps the
// rest of the sentence, SETVAR names a variable to store it in.
enum CaptureModes { CAPTURE_NONE = 0, CAPTURE_REST = 1, CAPTURE_SETVAR = 2, CAPTURE_BOTH = 3 };

enum SetVarFormats {
    SETVARFORMAT_ASTYPED = 0,
    SETVARFORMAT_CAPITALIZEFIRST = 1,
    SETVARFORMAT_CAPITALIZEALL = 2,
    SETVARFORMAT_UPPERCASE = 3
};

struct WordPair {
    std::string From;
    std::string To;
    friend bool operator==(const WordPair&, const WordPair&) = default;
};

struct SubjectReplaceItem {
    int Class = SR_NONE;
    std::string Word;
};

// One spoken line; the lines of a reply are chained through Next.
struct ReplyLine {
    std::string Text;
    int Speaker = 0;   // object number of the character who says it
    int Next = 0;      // following line of the same reply, 0 = last
    int FileLine = 0;  // line of the dialogue file it was read from (for the dialogue tool)
};

struct DialogueEntry {
    int Actor = 1;  // actor code 1..6 of the character that answers
    std::array<std::string, C_ENTRYPATTERNMAX> Pattern{};
    int PatternCount = 0;
    std::array<int, C_ENTRYREPLYMAX> Reply{};  // first ReplyLines index of each alternative
    int ReplyCount = 0;
    int NextReply = 0;  // the only field that changes after loading (reply sequences)
    int GS = 0;         // game-state set tested and applied on a match, 0 = none
    int Match = MATCH_WORDS;
    int Sequence = SEQUENCE_RND;
    int Scene = 0;  // scene played instead of a reply, 0 = none
    int CaptureMode = CAPTURE_NONE;
    std::string SetVar;
    int SetVarWordNr = 0;  // words kept from the captured text, 0 = all
    int SetVarFormat = SETVARFORMAT_ASTYPED;
    int RequiresAnswer = 0;
    int RequiresYesNo = 0;
    int IfContradictory = 0;  // ReplyLines indices, 0 = none
    int IfYes = 0;
    int IfNo = 0;
    int IfSetVar = 0;
    int SubjectHim = 0;  // SubjectNames indices, 0 = unchanged
    int SubjectHer = 0;
    int SubjectThey = 0;
    int SubjectThat = 0;
    int SubjectDuration = 3;  // sentences the subjects stay in force, 0 = for good
    int Pause = 1;            // 1 = replying holds the two characters in conversation
    // Lines of the dialogue file the entry and its patterns were read from,
    // for the dialogue tool's reports; 0 where the entry came from elsewhere.
    int FileLine = 0;
    std::array<int, C_ENTRYPATTERNMAX> PatternLine{};
};

struct DialogueData {
    std::vector<std::string> SubjectNames{std::string()};  // 1..count
    std::vector<std::string> YesWords;
    std::vector<std::string> NoWords;
    std::vector<SubjectReplaceItem> SubjectReplace;
    std::vector<WordPair> Synonyms;
    std::vector<WordPair> Contractions;
    std::vector<WordPair> OwnerChanges;
    std::vector<DialogueEntry> Entries{DialogueEntry{}};  // 0..last; entry 0 always exists
    std::vector<ReplyLine> ReplyLines{ReplyLine{}};       // 1..last; line 0 is "none"

    // Run-time state of the matcher; loading leaves it alone. (The typed
    // sentence itself arrives in InputText of conversation.h.)
    char WorkText[256] = {};
    int FallbackEntry = 0;
    std::array<int, C_SUBJECTCLASSMAX + 1> SubjectSlot{};   // by SubjectClass
    std::array<int, C_SUBJECTCLASSMAX + 1> SubjectTurns{};  // sentences left for each slot

    int SubjectNameCount() const { return static_cast<int>(SubjectNames.size()) - 1; }
    int LastEntry() const { return static_cast<int>(Entries.size()) - 1; }
    int LastReplyLine() const { return static_cast<int>(ReplyLines.size()) - 1; }
};

// The program's dialogue database.
inline DialogueData DialogueDb;

}  // namespace kelvo
