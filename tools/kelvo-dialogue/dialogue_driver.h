// The conversation without the island: a dialogue file loaded into the
// program's own conversation code, six characters that exist only as records,
// no engine and no window. A sentence goes through ProcessTypedLine exactly as
// a typed line does, and the reply chain runs through ConversationUpdate with
// the speech timers counted down frame by frame until it has been said.
#pragma once
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "conversation/dialogue_file.h"

namespace kelvo::tool {

// The island time the tool uses when none is given, so that "_TIME", "_DAY"
// and "_DATE" never follow the machine's clock: Tuesday, 14th of April 2026,
// a quarter past ten.
inline constexpr const char* kDefaultDialogueTime = "2026-04-14 10:15";

struct DriverOptions {
    unsigned Seed = 1;
    std::string Time = kDefaultDialogueTime;  // "YYYY-MM-DD HH:MM"
    std::string StateFile;                    // empty: every game state holds
};

struct VariableChange {
    std::string Name;
    std::string Before;
    std::string After;
};

// What one sentence brought about.
struct Exchange {
    bool Quit = false;
    int Question = 0;  // the open question the sentence answered, 0 = none
    int Entry = -1;    // the entry matched or the fallback, -1 = none (a sleeping character)
    bool Fallback = false;
    int Scene = 0;                   // the scene the entry starts, 0 = none
    std::vector<std::string> Lines;  // as shown: substituted, full stop and capital, not wrapped
    std::vector<std::pair<std::string, std::string>> Steps;  // rewriting step, sentence after it
    std::vector<VariableChange> Changes;

    // The entry the output names: the question answered, else the one played.
    int Played() const { return Question != 0 ? Question : Entry; }
};

// Sets up the program's state for the dialogue file: the characters, the
// seeded random source, the variables, the clock variables and the game
// states. On failure `error` says why (and `issues` holds the loader's).
bool StartDialogue(const std::string& path, const DriverOptions& options, DialogueIssues& issues, std::string& error);

// Follows character 1..6 (the one the next sentences are typed to).
bool FollowCharacter(int actor);
int FollowedCharacter();

// Types the sentence, lets the reply chain run to its end and tells what
// happened.
Exchange Say(const std::string& sentence);

// "entry=E | first line / second line", "entry=E | scene=N" or "QUIT".
std::string RunLine(const Exchange& exchange);

// Name of a character 1..6 ("kelvo", "pibbs", ...), "" otherwise.
const char* CharacterName(int actor);

// "YYYY-MM-DD HH:MM" as a broken-down time with its weekday; false when malformed.
bool ParseIslandTime(const std::string& text, std::tm& out);

}  // namespace kelvo::tool
