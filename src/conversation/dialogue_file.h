// Reading the dialogue file "kelvo.dog" into the dialogue database, and the
// line scrambling the file may be stored in.
//
// The file is line oriented: first the entries (">" patterns, "*" replies, "-"
// further lines of a reply, keyword lines such as "ACTOR = drone"), then word
// lists under section headers ("SYNONYM LIST", ...), up to a line ".end".
// Every line is scrambled unless a line "NODECRYPT" has switched that off.
// docs/dialogue.md describes the format in full.
#pragma once
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "conversation/dialogue_db.h"

namespace kelvo {

inline constexpr const char* kDialogueFileName = "kelvo.dog";
// Longest line, line end not counted; the rest of a longer line is dropped.
inline constexpr int C_DIALOGUELINEMAX = 254;
// A line of exactly this text switches descrambling off for the rest of the file.
inline constexpr const char* kNoDecryptMarker = "NODECRYPT";

// Scrambling adds byte (i mod 9) to character i of a line; reading subtracts
// it. Every byte is at least 5 so that a tab or a printable character never
// turns into a line end.
inline constexpr std::array<unsigned char, 9> DialogueKey = {23, 61, 7, 88, 42, 15, 70, 33, 9};

std::string ScrambleDialogueLine(std::string_view plain);
std::string DescrambleDialogueLine(std::string_view scrambled);

// Something the loader noticed. Warnings mean a line (or part of it) was
// dropped or means something other than it probably should; errors mean the
// file could not be read as a dialogue file at all. Line 0 is the file itself.
enum class DialogueIssueLevel { Warning, Error };
struct DialogueIssue {
    int Line = 0;
    DialogueIssueLevel Level = DialogueIssueLevel::Warning;
    std::string Text;
};
using DialogueIssues = std::vector<DialogueIssue>;

bool HasDialogueErrors(const DialogueIssues& issues);

// Fills db from the whole text of a dialogue file. The lists of db are
// emptied first; the matcher state in it is left alone. Issues go to the list
// when one is given.
void ParseDialogueText(std::string_view text, DialogueData& db, DialogueIssues* issues = nullptr);
// The same for an open file, read from its current position to its end.
void ParseDialogue(std::FILE* file, DialogueData& db, DialogueIssues* issues = nullptr);

// Reads the file at path (as it is, no bank lookup). A file that cannot be
// opened leaves db empty, adds an error and gives false.
bool LoadDialogueFile(const char* path, DialogueData& db, DialogueIssues* issues = nullptr);

// Loads DialogueDb at start-up: with fromBank the name is looked up like every
// other content file (loose file, "kelvo2.bnk", "kelvo.bnk"). In debug mode
// the issues go to "log.txt". False when the file cannot be opened.
bool LoadDialogue(const char* fileName, bool fromBank);

// Whole-file scrambling for the dialogue tool. Line ends are kept as they are.
// Scrambling treats the input as plain text and leaves out a "NODECRYPT" line;
// unscrambling descrambles up to such a line (copying the rest as it is) and
// puts the marker in front, so that both results load like their input. A
// line that would turn into something else when read back is an error; the
// output is then incomplete.
bool ScrambleDialogueText(std::string_view plain, std::string& out, DialogueIssues& issues);
bool UnscrambleDialogueText(std::string_view scrambled, std::string& out, DialogueIssues& issues);

}  // namespace kelvo
