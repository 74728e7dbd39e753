// The transcript "record.txt" of conversations (with the "Record Script"
// option on) and "missing.txt", the sentences nobody understood (debug mode).
// Both files are appended to and created when missing.
#pragma once
#include <string_view>

namespace kelvo {

inline constexpr const char* kTranscriptFile = "record.txt";
inline constexpr const char* kMissingFile = "missing.txt";

// Display names by actor code 1..6 ("KELVO" ... "PLODDERHORN"); "" outside.
const char* ActorDisplayName(int actor);

// Whether lines are written now: the option is on and a hold is in force, so
// the sentence that starts a conversation is not recorded.
bool TranscriptWanted();
// "\n<YOURNAME>: <sentence>\n", the user's name in upper case.
void RecordUserLine(std::string_view sentence);
// "<ACTORNAME>: <text>\n".
void RecordCharacterLine(int actor, std::string_view text);
// The sentence and a line end.
void RecordMissingSentence(std::string_view sentence);

}  // namespace kelvo
